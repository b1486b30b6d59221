/*
 * Implements the shared help window. The owner writes m_rcAnchor and m_strLine, then calls
 * PostUpdate. The posted UM_BALLOONUPDATE reaches OnBalloonUpdate, which copies the request into
 * the shown fields only when the subclass's RequestChanged says so, then calls Relayout. OnPaint
 * draws only the shown lines, so writes to the requested fields have no visible effect until an
 * update runs. Mouse input is posted on to the parent with its point remapped.
 */
#include "app/help/HelpTextWnd.h"

#include "common/PrivateMessages.h"
#include "platform/gfx/Font.h"
#include "platform/text/Cp932.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowDc.h"
#include "app/help/HelpTextFont.h"

using namespace platform;

namespace {

// WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_BORDER and a class bit.
constexpr uint32_t kHelpTextStyle = 0x54800008;

constexpr int kLineX = 6;
constexpr int kFirstLineY = 2;
constexpr int kLineStep = 14;

bool IsForwardedMouseMessage(uint32_t message) {
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_MOUSEMOVE:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
        return true;
    default:
        return false;
    }
}

}  // namespace

// One class object is shared by every caller, because it is built on first call.
const WindowClass& YellowWindowClass() {
    static const WindowClass yellow{"QuilmoYellow", CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS, kYellowBackground};
    return yellow;
}

bool CreateHelpTextFont(Font& font) {
    return font.Create(kHelpTextFontHeight, FW_BOLD, Cp932Literal("ＭＳ ゴシック"));
}

bool CHelpTextWnd::Create(Hwnd parent) {
    CreateParams p;
    p.windowClass = YellowWindowClass();
    p.style = kHelpTextStyle;
    p.x = 0;
    p.y = 0;
    p.width = 0;
    p.height = 0;
    p.parent = parent;
    p.id = -1;
    return Window::Create(p);
}

void CHelpTextWnd::SetLine(int n, std::string_view text) {
    if (n >= 0 && n < kHelpLineCount) m_strLine[n] = text;
}

void CHelpTextWnd::SetLines(const CHelpText& text) {
    for (int n = 0; n < kHelpLineCount; ++n) m_strLine[n] = text.line[n];
}

// Without a window there is nothing to update; posting to no window would
// hand the message to the loop itself.
void CHelpTextWnd::PostUpdate() {
    if (Handle()) PostMessage(Handle(), UM_BALLOONUPDATE, 0, 0);
}

LResult CHelpTextWnd::WindowProc(uint32_t message, WParam wParam, LParam lParam) {
    if (message == UM_BALLOONUPDATE) {
        OnBalloonUpdate();
        return 1;
    }
    if (message == WM_PAINT) {
        OnPaint();
        return 0;
    }
    // Mouse moves are forwarded only when the subclass allows it; otherwise they go to the default
    // handling.
    if (IsForwardedMouseMessage(message) && (message != WM_MOUSEMOVE || ForwardsMouseMove())) {
        ForwardToParent(message, wParam, lParam);
        return 0;
    }
    return Window::WindowProc(message, wParam, lParam);
}

// m_rcShownAnchor starts as {1, 1, 1, 1}, so a first update with an empty anchor still counts as a
// change and hides the window.
void CHelpTextWnd::OnBalloonUpdate() {
    if (!RequestChanged()) return;
    m_rcShownAnchor = m_rcAnchor;
    for (int n = 0; n < kHelpLineCount; ++n) m_strShownLine[n] = m_strLine[n];
    Relayout();
}

void CHelpTextWnd::HideBelowParent() {
    Rect parent = GetClientRect(GetParent(Handle()));
    // The window is hidden by placing it with zero size just below the parent's client area; it
    // stays shown.
    SetWindowPos(Handle(), HWND_TOP, 0, parent.bottom + 5, 0, 0, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void CHelpTextWnd::ShowAt(const Rect& rc) {
    SetWindowPos(Handle(), HWND_TOP, rc.left, rc.top, rc.Width(), rc.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    // The whole window is erased and repainted, since its size and its lines may both have
    // changed.
    InvalidateRect(Handle(), nullptr, true);
}

// White first, then black one pixel right and down: black text with a thin
// white highlight on the yellow.
void CHelpTextWnd::OnPaint() {
    PaintDc dc(Handle());
    Font font;
    CreateHelpTextFont(font);
    const Font* oldFont = dc.SelectFont(&font);
    dc.SetBkMode(TRANSPARENT);
    const Color passes[2] = {Rgb(255, 255, 255), Rgb(0, 0, 0)};
    for (int pass = 0; pass < 2; ++pass) {
        dc.SetTextColor(passes[pass]);
        for (int n = 0; n < kHelpLineCount; ++n) {
            if (m_strShownLine[n].empty()) continue;
            // The second pass is offset one pixel right and down, over the white.
            dc.TextOut(kLineX + pass, kFirstLineY + kLineStep * n + pass, m_strShownLine[n]);
        }
    }
    dc.SetBkMode(OPAQUE);
    dc.SelectFont(oldFont);
}

void CHelpTextWnd::ForwardToParent(uint32_t message, WParam wParam, LParam lParam) {
    Hwnd parent = GetParent(Handle());
    // lParam holds the point in this window's client coordinates; remapping it lets the parent
    // treat the event as if it happened on itself.
    Point p = MapWindowPoint(Handle(), parent, PointFromLParam(lParam));
    PostMessage(parent, message, wParam, MakeLParam(p.x, p.y));
}
