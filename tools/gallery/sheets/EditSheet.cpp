// Single-line edits: normal, focused with a selection and the caret,
// scrolled, password, read-only and disabled.
#include <memory>
#include <string>

#include "GalleryWindow.h"
#include "platform/controls/Edit.h"
#include "platform/text/Cp932.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/headless/Headless.h"
#include "sheets/SheetParts.h"

using namespace platform;

namespace gallery {
namespace {

// One picture: the file name to save, the edit's text in UTF-8, its ES_ styles (WS_TABSTOP is
// added at creation), whether it takes focus, whether it stays enabled, and the range sent with
// EM_SETSEL.
struct EditCase {
    const char* name;
    const char* text;
    uint32_t style;
    bool focused;
    bool enabled;
    int selStart;
    int selEnd;
};

void EditSheet(SheetContext& context) {
    // Static, so the font is built once and outlives every edit made with it; the controls are
    // given only its address.
    static Font font(LogFont{12, 0, FW_NORMAL, false, false, false, Utf8ToCp932("ＭＳ Ｐゴシック")});
    const EditCase cases[] = {
        {"edit-normal.png", "0312345678", ES_AUTOHSCROLL, false, true, 0, 0},
        {"edit-focused.png", "03-1234-5678", ES_AUTOHSCROLL, true, true, 3, 7},
        {"edit-caret.png", "表示ソフト", ES_AUTOHSCROLL, true, true, 6, 6},
        {"edit-scrolled.png", "0123456789012345678901234567890123456789", ES_AUTOHSCROLL, true, true, 40, 40},
        {"edit-password.png", "1234", ES_AUTOHSCROLL | ES_PASSWORD, true, true, 4, 4},
        {"edit-readonly.png", "0312345678", ES_AUTOHSCROLL | ES_READONLY, false, true, 0, 0},
        {"edit-disabled.png", "0312345678", ES_AUTOHSCROLL, false, false, 0, 0},
    };
    // Each case gets its own 160 x 42 host, which Save destroys after the picture, so nothing
    // carries over from one case to the next.
    for (const EditCase& c : cases) {
        Host host = MakeHost("edit", 160, 42);
        Hwnd edit = MakeControl(host.Handle(),
                                {ControlKind::Edit, 1100, {}, c.style | WS_TABSTOP, WS_EX_CLIENTEDGE,
                                 Rect::FromSize(10, 10, 140, 22), &font},
                                c.text);
        if (c.focused) SetFocus(edit);
        // Sent in every case. The scrolled case puts the caret at 40, the end of its 40-character
        // text, so the autoscrolling edit shows its tail. The caret and password cases pass an
        // empty range, so only the caret shows.
        SendMessage(edit, EM_SETSEL, static_cast<WParam>(c.selStart), c.selEnd);
        EnableWindow(edit, c.enabled);
        Save(context, host, c.name);
    }
}

// Registers the sheet under "edit" during static initialisation; RunSheets later runs it in name
// order.
Sheet editSheet("edit", EditSheet);

}  // namespace
}  // namespace gallery
