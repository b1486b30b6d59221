/*
 * Draws the credits panel and drives it with a timer. WM_CREATE starts a 500 ms timer. Each tick
 * counts up and invalidates the window. Each paint draws the credit lines and picks the two
 * figures' bitmaps from the tick count. The first paint sizes the window to a 240 by 120 client
 * through CMiniMess::PlaceOverParent. The timer is killed on WM_DESTROY, after the base handling.
 */
#include "app/shell/popups/MiniMess2.h"

#include "platform/gfx/PackedDib.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowDc.h"
#include "res/Resources.h"
#include "app/help/HelpTextWnd.h"

using namespace platform;

namespace {

constexpr uintptr_t kCreditsTimer = 1;
constexpr uint32_t kCreditsTickMs = 500;
// After this many ticks the panel closes the program.
constexpr int kCreditsTicks = 16;

// Bitmap resource ids of the figure's poses.
enum : int { BMP_STANDING = 221, BMP_CROUCHING = 222, BMP_JUMPING = 225 };

struct CreditsLine {
    int y;
    const char* text;
    Color color;  // of the second pass
};

// Each line is drawn twice, first in white and then in its colour one pixel lower right.
const CreditsLine kCreditsLines[] = {
    {10, "Chief Director", Rgb(0, 0, 0)},
    {22, "Graphic Design", Rgb(0, 0, 0)},
    {34, "Sub Program", Rgb(0, 0, 0)},
    {46, "Sayo Kumoyama", Rgb(255, 0, 0)},
    {62, "Main Program", Rgb(0, 0, 0)},
    {74, "Tobio Hanazawa", Rgb(0, 0, 255)},
    {94, "Enjoy Quilmo!", Rgb(0, 0, 0)},
};

void DrawFigure(Dc& dc, int id, int x, int y) {
    std::span<const uint8_t> data = res::FindBitmap(id);
    PackedDib dib(data);
    // A missing or unreadable bitmap leaves that figure out; the panel still paints.
    if (!dib.IsValid()) return;
    dc.StretchDIBits(x, y, 50, 100, 0, 0, 50, 100, dib);
}

}  // namespace

const WindowClass& CMiniMess2::PopupClass() const { return YellowWindowClass(); }

int CMiniMess2::LeftFigure(int nTickCount) {
    // Over each cycle of 8 ticks the left figure crouches at ticks 1 and 5 and stands otherwise.
    int f = nTickCount % 8;
    return (f == 1 || f == 5) ? BMP_CROUCHING : BMP_STANDING;
}

int CMiniMess2::RightFigure(int nTickCount) {
    // The right figure jumps at ticks 3 and 7, so the two figures move in turns.
    int f = nTickCount % 8;
    return (f == 3 || f == 7) ? BMP_JUMPING : BMP_STANDING;
}

LResult CMiniMess2::WindowProc(uint32_t message, WParam wParam, LParam lParam) {
    switch (message) {
    case WM_CREATE:
        if (Window::WindowProc(message, wParam, lParam) == -1) return -1;
        // The returned id is kept for KillTimer on WM_DESTROY.
        m_nTimerId = SetTimer(Handle(), kCreditsTimer, kCreditsTickMs);
        return 0;
    case WM_TIMER:
        if (wParam == kCreditsTimer) OnTimer();
        return 0;
    case WM_LBUTTONDOWN:
        // A click does the same as the last tick.
        PostMessage(m_hwndParent, WM_CLOSE, 0, 0);
        return 0;
    case WM_DESTROY: {
        LResult result = Window::WindowProc(message, wParam, lParam);
        KillTimer(Handle(), m_nTimerId);
        return result;
    }
    // Handled here and not passed on, so CMiniMess's text painting never runs for this panel.
    case WM_PAINT:
        OnPaint();
        return 0;
    default:
        return CMiniMess::WindowProc(message, wParam, lParam);
    }
}

void CMiniMess2::OnTimer() {
    ++m_nTickCount;
    // Posted again at every later tick until the program has ended.
    if (m_nTickCount > kCreditsTicks) PostMessage(m_hwndParent, WM_CLOSE, 0, 0);
    InvalidateRect(Handle(), nullptr, false);
}

void CMiniMess2::OnPaint() {
    // Sized to a 240 by 120 client, 20 pixels below the parent's centre.
    if (m_bFirstPaint) PlaceOverParent({240, 120}, 20);

    PaintDc dc(Handle());
    Font font;
    CreateMiniMessFont(font);
    const Font* oldFont = dc.SelectFont(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(Rgb(255, 255, 255));
    for (const CreditsLine& line : kCreditsLines) dc.TextOut(70, line.y, line.text);
    for (const CreditsLine& line : kCreditsLines) {
        dc.SetTextColor(line.color);
        dc.TextOut(71, line.y + 1, line.text);
    }
    dc.SetBkMode(OPAQUE);
    dc.SelectFont(oldFont);

    DrawFigure(dc, LeftFigure(m_nTickCount), 10, 10);
    DrawFigure(dc, RightFigure(m_nTickCount), 180, 10);
}
