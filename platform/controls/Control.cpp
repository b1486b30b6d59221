/*
 * Gives every control its shared behaviour: creating its window from a ControlSpec, keeping the
 * font set by WM_SETFONT, sending WM_PAINT to the virtual Paint and focus changes to
 * OnFocusChanged, and notifying the parent. Messages it does not handle go to Window.
 */
#include "platform/controls/Control.h"

#include <string>

#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowDc.h"

namespace platform {

bool Control::CreateControl(Hwnd parent, const ControlSpec& spec) {
    CreateParams p;
    // CS_DBLCLKS lets each control receive double-click messages.
    p.windowClass = {ControlClassName(spec.kind), CS_DBLCLKS, std::nullopt};
    p.style = spec.style | WS_CHILD;
    p.exStyle = spec.exStyle;
    p.title = std::string(spec.text);
    p.x = spec.rect.left;
    p.y = spec.rect.top;
    p.width = spec.rect.Width();
    p.height = spec.rect.Height();
    p.parent = parent;
    p.id = spec.id;
    if (!Create(p)) return false;
    // The font goes through WM_SETFONT with no redraw, so it is stored the same way as a later
    // change.
    if (spec.font) SendMessage(Handle(), WM_SETFONT, reinterpret_cast<WParam>(spec.font), 0);
    return true;
}

LResult Control::WindowProc(uint32_t message, WParam wParam, LParam lParam) {
    switch (message) {
    case WM_SETFONT:
        // Only the pointer is kept, so the font has to stay alive while the control uses it. A
        // nonzero lParam asks for a repaint.
        m_font = reinterpret_cast<const Font*>(wParam);
        if (lParam) InvalidateRect(Handle(), nullptr, true);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LResult>(m_font);
    case WM_PAINT: {
        PaintDc dc(Handle());
        Paint(dc);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;  // Paint covers the whole client area
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        // The repaint is requested before OnFocusChanged, whose notifications may destroy the
        // control.
        InvalidateRect(Handle(), nullptr, false);
        OnFocusChanged(message == WM_SETFOCUS);
        return 0;
    default:
        return Window::WindowProc(message, wParam, lParam);
    }
}

const Font& Control::ControlFont() const { return m_font ? *m_font : DefaultGuiFont(); }

int Control::Id() const { return GetDlgCtrlID(Handle()); }

uint32_t Control::Style() const { return GetWindowStyle(Handle()); }

bool Control::IsEnabled() const { return IsWindowEnabled(Handle()); }

bool Control::HasFocus() const { return GetFocus() == Handle(); }

void Control::NotifyParent(int code) {
    Hwnd self = Handle();
    // lParam carries the control's handle value, so the parent can tell which control sent the
    // code.
    SendMessage(GetParent(self), WM_COMMAND, MakeWParam(GetDlgCtrlID(self), code), static_cast<LParam>(self.value));
}

LResult Control::NotifyParent(NmHdr& header) {
    header.hwndFrom = Handle();
    header.idFrom = static_cast<uintptr_t>(Id());
    return SendMessage(GetParent(Handle()), WM_NOTIFY, header.idFrom, reinterpret_cast<LParam>(&header));
}

}  // namespace platform
