#pragma once
// Creating the standard controls by kind, as a dialog template names them.
#include <string_view>

#include "platform/controls/ControlMessages.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Geometry.h"
#include "platform/ui/Hwnd.h"

namespace platform {

enum class ControlKind { Button, Static, Edit, ListBox, ComboBox, TabControl, Trackbar, UpDown };

// The window class name of a kind ("Button", "Static", "Edit", "ListBox",
// "ComboBox", "SysTabControl32", "msctls_trackbar32", "msctls_updown32").
const char* ControlClassName(ControlKind kind);

struct ControlSpec {
    ControlKind kind = ControlKind::Static;
    int id = 0;
    std::string_view text;  // CP932
    uint32_t style = 0;     // WS_CHILD is always added
    uint32_t exStyle = 0;
    Rect rect;              // parent client coordinates
    const Font* font = nullptr;  // sent as WM_SETFONT when set
};

// Creates the control as a child of parent. The control object belongs to
// its window and is deleted with it. kNoWindow on failure.
Hwnd CreateControl(Hwnd parent, const ControlSpec& spec);

}  // namespace platform
