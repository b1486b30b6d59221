#pragma once
// Builders for the items of the program's dialog templates: each control
// kind with the styles the templates give it, placed by a box in dialog
// units. Texts are UTF-8 here and stored in CP932.
#include <string>
#include <vector>

#include "platform/controls/ControlMessages.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/text/Cp932.h"

namespace res::items {

using platform::ControlKind;
using platform::DialogItem;

// A radio button that starts a group, and the first control of a tab stop.
inline constexpr uint32_t kGroupStart = uint32_t{platform::WS_GROUP} | platform::WS_TABSTOP;

struct Box {
    int x, y, cx, cy;
};

inline DialogItem Item(ControlKind kind, int id, const char* utf8, uint32_t style, Box box) {
    return platform::MakeDialogItem(kind, id, utf8, style, box.x, box.y, box.cx, box.cy);
}

inline DialogItem Text(int id, const char* utf8, Box box) {
    return Item(ControlKind::Static, id, utf8, uint32_t{platform::SS_LEFT} | platform::WS_GROUP, box);
}

inline DialogItem Radio(int id, const char* utf8, uint32_t flags, Box box) {
    return Item(ControlKind::Button, id, utf8, platform::BS_AUTORADIOBUTTON | flags, box);
}

inline DialogItem Check(int id, const char* utf8, uint32_t flags, Box box) {
    return Item(ControlKind::Button, id, utf8, uint32_t{platform::BS_AUTOCHECKBOX} | platform::WS_TABSTOP | flags, box);
}

// A push button of this kind (BS_PUSHBUTTON, BS_DEFPUSHBUTTON ...).
inline DialogItem Button(int id, const char* utf8, uint32_t kind, Box box) {
    return Item(ControlKind::Button, id, utf8, kind | platform::WS_TABSTOP, box);
}

inline DialogItem PushButton(int id, const char* utf8, Box box) {
    return Button(id, utf8, platform::BS_PUSHBUTTON, box);
}

inline DialogItem GroupBox(int id, const char* utf8, Box box) {
    return Item(ControlKind::Button, id, utf8, platform::BS_GROUPBOX, box);
}

inline DialogItem Edit(int id, Box box) {
    return Item(ControlKind::Edit, id, "", uint32_t{platform::ES_AUTOHSCROLL} | platform::WS_BORDER | platform::WS_TABSTOP,
                box);
}

// A picture frame; it does not end a radio group it stands in.
inline DialogItem Frame(int id, Box box) { return Item(ControlKind::Static, id, "", platform::SS_BLACKFRAME, box); }

inline DialogItem Trackbar(int id, uint32_t orientation, Box box) {
    return Item(ControlKind::Trackbar, id, "",
                orientation | uint32_t{platform::TBS_BOTH} | platform::TBS_AUTOTICKS | platform::WS_TABSTOP, box);
}

inline DialogItem Hidden(DialogItem item) {
    item.hidden = true;
    return item;
}

}  // namespace res::items
