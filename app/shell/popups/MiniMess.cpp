/*
 * Keeps one line of CP932 text and shows it in a small popup centred over its parent. Create
 * places the window at the parent's centre at the smallest size the desktop allows. The first
 * WM_PAINT measures the text, resizes and re-centres the window through PlaceOverParent, then
 * draws the text centred. PlaceOverParent clears m_bFirstPaint, so later paints only draw.
 * CreateMiniMessFont gives each paint a fresh font.
 */
#include "app/shell/popups/MiniMess.h"

#include <cstring>

#include "platform/text/Cp932.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowDc.h"

using namespace platform;

namespace {

// WS_EX_DLGMODALFRAME | WS_EX_TOOLWINDOW; WS_VISIBLE | WS_CAPTION.
constexpr uint32_t kPopupExStyle = 0x81;
constexpr uint32_t kPopupStyle = 0x10C00000;

}  // namespace

bool CreateMiniMessFont(Font& font) { return font.Create(12, FW_NORMAL, Cp932Literal("ＭＳ Ｐゴシック")); }

CMiniMess::CMiniMess(Hwnd hwndParent, std::string_view text) : m_hwndParent(hwndParent) {
    // Keeps one byte free for the terminator, so n is at most 127, and never ends inside a
    // two-byte character.
    size_t n = Cp932WholePrefix(text, sizeof(m_szText) - 1);
    std::memcpy(m_szText, text.data(), n);
    m_szText[n] = '\0';
}

const WindowClass& CMiniMess::PopupClass() const {
    static const WindowClass popupClass{"QuilmoMiniMess", CS_DBLCLKS, Rgb(192, 192, 192)};
    return popupClass;
}

bool CMiniMess::Create(std::string_view caption) {
    Rect parent = GetWindowRect(m_hwndParent);
    CreateParams p;
    p.windowClass = PopupClass();
    p.exStyle = kPopupExStyle;
    p.style = kPopupStyle;
    p.title = std::string(caption);
    // This is only a provisional place; the first paint moves the window again with its real size.
    p.x = parent.left + parent.Width() / 2;
    p.y = parent.top + parent.Height() / 2 + 40;
    // Asked for with no size; the desktop's minimum is a frame around one
    // client pixel, which is what lets the first paint come and size it.
    Rect minimum = AdjustWindowRect({0, 0, 1, 1}, kPopupStyle, kPopupExStyle);
    p.width = minimum.Width();
    p.height = minimum.Height();
    p.parent = m_hwndParent;
    return Window::Create(p);
}

void CMiniMess::PlaceOverParent(Size clientSize, int yOffset) {
    // Turns the wanted client size into the window's outer size, using the window's actual styles.
    Rect frame = AdjustWindowRect(Rect::FromSize(0, 0, clientSize.cx, clientSize.cy), GetWindowStyle(Handle()),
                                  GetWindowExStyle(Handle()));
    Rect parent = GetWindowRect(m_hwndParent);
    int w = frame.Width();
    int h = frame.Height();
    // For example, a parent at left 100 and 400 wide with a 150-wide frame gives x = 100 + (400 -
    // 150) / 2 = 225.
    SetWindowPos(Handle(), HWND_TOP, parent.left + (parent.Width() - w) / 2,
                 parent.top + (parent.Height() - h) / 2 + yOffset, w, h, SWP_SHOWWINDOW | SWP_NOZORDER);
    // Cleared here so that only the first paint resizes the window, whichever class calls this.
    m_bFirstPaint = false;
}

LResult CMiniMess::WindowProc(uint32_t message, WParam wParam, LParam lParam) {
    if (message == WM_PAINT) {
        OnPaint();
        return 0;
    }
    return Window::WindowProc(message, wParam, lParam);
}

void CMiniMess::OnPaint() {
    Font font;
    CreateMiniMessFont(font);
    Size text;
    {
        // Measured on a separate DC that is released at the end of the block, before the window is
        // resized and before BeginPaint is taken.
        WindowDc measure(Handle());
        measure.SelectFont(&font);
        text = measure.GetTextExtentPoint(m_szText);
    }
    // Sized before painting begins, so that this paint covers the new size.
    if (m_bFirstPaint) PlaceOverParent({text.cx + 40, text.cy + 20}, 50);

    PaintDc dc(Handle());
    const Font* oldFont = dc.SelectFont(&font);
    Rect client = GetClientRect(Handle());
    dc.SetTextColor(Rgb(0, 0, 0));
    int oldMode = dc.SetBkMode(TRANSPARENT);
    // Text is drawn centred in the client area, with the measured extent, over the class
    // background.
    dc.TextOut((client.Width() - text.cx) / 2, (client.Height() - text.cy) / 2, m_szText);
    dc.SetBkMode(oldMode);
    dc.SelectFont(oldFont);
}
