/*
 * A child control that draws a push button frame with a 16 x 16 folder and arrow icon and reports
 * a completed left click to its parent. Pressing the button captures the mouse. While captured,
 * the face looks pressed only while the pointer is inside. Releasing inside sends WM_COMMAND with
 * BN_CLICKED, and losing capture cancels the press. The constructor makes the object delete itself
 * after its window is destroyed.
 */
#include "platform/dialog/FolderUpButton.h"

#include "platform/controls/ControlMessages.h"
#include "platform/controls/ControlPaint.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowDc.h"

namespace platform {

namespace {

// A 16 x 16 folder with an arrow pointing up, at topLeft.
void DrawFolderUpIcon(Dc& dc, Point at, bool enabled) {
    // When the button is disabled, the icon uses the system shadow and face colours instead of its
    // own.
    Color outline = enabled ? Rgb(128, 128, 0) : GetSysColor(SysColor::Shadow);
    Color body = enabled ? Rgb(255, 255, 0) : GetSysColor(SysColor::Face);
    Color arrow = enabled ? Rgb(0, 0, 0) : GetSysColor(SysColor::Shadow);
    auto box = [&](int l, int t, int r, int b) { return Rect{at.x + l, at.y + t, at.x + r, at.y + b}; };
    dc.FillRect(box(1, 4, 6, 6), outline);    // the tab
    dc.FillRect(box(1, 5, 14, 15), outline);  // the body
    dc.FillRect(box(2, 6, 13, 14), body);
    // A white highlight row runs along the body's top edge, only while the button is enabled.
    dc.FillRect(box(2, 6, 13, 7), enabled ? Rgb(255, 255, 255) : body);
    // The arrow stands out of the folder's top right.
    const int tip = 10;
    // The arrow head: row r spans tip-r to tip+r, so the four rows are 1, 3, 5 and 7 pixels wide.
    for (int row = 0; row < 4; ++row) dc.FillRect(box(tip - row, 1 + row, tip + row + 1, 2 + row), arrow);
    dc.FillRect(box(tip, 5, tip + 1, 11), arrow);
    // The stem covers rows 5 to 10 and bends left at row 10 into a foot 5 pixels wide.
    dc.FillRect(box(tip - 4, 10, tip + 1, 11), arrow);
}

}  // namespace

Hwnd FolderUpButton::Create(Hwnd parent, int id, const Rect& rect) {
    auto* button = new FolderUpButton;
    CreateParams p;
    p.windowClass = {"FolderUpButton", 0, std::nullopt};
    p.style = WS_CHILD | WS_VISIBLE;
    p.x = rect.left;
    p.y = rect.top;
    p.width = rect.Width();
    p.height = rect.Height();
    p.parent = parent;
    p.id = id;
    // Returns kNoWindow when the window cannot be made.
    if (!button->Window::Create(p)) return kNoWindow;
    return button->Handle();
}

void FolderUpButton::SetPressed(bool pressed) {
    // Repaints only on a real change, so mouse moves that keep the same state cause no redraw.
    if (pressed == m_pressed) return;
    m_pressed = pressed;
    InvalidateRect(Handle(), nullptr, false);
}

void FolderUpButton::Paint() {
    PaintDc dc(Handle());
    Rect client = GetClientRect(Handle());
    DrawPushButtonFrame(dc, client, m_pressed ? PushLook::Pressed : PushLook::Raised, false);
    int shift = m_pressed ? 1 : 0;
    // Centres the icon and shifts it one pixel down and right while pressed, so it sinks with the
    // frame.
    Point at{(client.Width() - 16) / 2 + shift, (client.Height() - 16) / 2 + shift};
    DrawFolderUpIcon(dc, at, IsWindowEnabled(Handle()));
}

LResult FolderUpButton::WindowProc(uint32_t message, WParam wParam, LParam lParam) {
    Hwnd self = Handle();
    switch (message) {
    case WM_PAINT:
        Paint();
        return 0;
    case WM_ENABLE:
        InvalidateRect(self, nullptr, false);
        return 0;
    case WM_LBUTTONDOWN:
    // A double click is taken as a second press, so quick repeated clicks each count.
    case WM_LBUTTONDBLCLK:
        SetCapture(self);
        m_tracking = true;
        SetPressed(true);
        return 0;
    case WM_MOUSEMOVE:
        // Capture keeps moves arriving after the pointer leaves, so the face pops up outside and
        // goes down again on return.
        if (m_tracking) SetPressed(GetClientRect(self).Contains(PointFromLParam(lParam)));
        return 0;
    case WM_LBUTTONUP: {
        if (!m_tracking) return 0;
        bool click = GetClientRect(self).Contains(PointFromLParam(lParam));
        m_tracking = false;
        // State and capture are reset before the notification is sent.
        SetPressed(false);
        ReleaseCapture();
        // The parent may destroy this button: nothing after the notification.
        if (click) SendMessage(GetParent(self), WM_COMMAND, MakeWParam(GetDlgCtrlID(self), BN_CLICKED), WParamOf(self));
        return 0;
    }
    case WM_CAPTURECHANGED:
        // Losing capture to another window cancels the press without sending a click.
        m_tracking = false;
        SetPressed(false);
        return 0;
    default:
        return Window::WindowProc(message, wParam, lParam);
    }
}

}  // namespace platform
