// The screens from the keyboard: Tab and Shift+Tab (and the arrow keys) move
// a focus mark over the enabled spots of the screen shown, in reading order;
// Enter or Space presses the marked spot as a click would; Escape on a
// sub-screen is 戻る. The mark shows only once the keyboard is used, and a
// mouse press takes it away again.
#include <algorithm>
#include <vector>

#include "platform/ui/WindowApi.h"
#include "app/shell/main/MainWnd.h"

using namespace platform;

namespace {

// Spots whose tops lie within one band count as one line of the screen.
constexpr int kLineBand = 30;
// The mark lies this far inside its spot, this wide.
constexpr int kKeyMarkInset = 2;
constexpr int kKeyMarkWidth = 2;

}  // namespace

std::vector<int> CMainWnd::KeySpotOrder() const {
    const ScreenRow& screen = Shown();
    std::vector<int> order;
    for (int n = 0; n < screen.Count(); ++n) {
        if (screen.spots[n].enabled) order.push_back(n);
    }
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const Rect& ra = screen.spots[a].rect;
        const Rect& rb = screen.spots[b].rect;
        if (ra.top / kLineBand != rb.top / kLineBand) return ra.top / kLineBand < rb.top / kLineBand;
        return ra.left < rb.left;
    });
    return order;
}

bool CMainWnd::OnKeyDown(int vk) {
    const bool back = vk == VK_LEFT || vk == VK_UP || (vk == VK_TAB && (GetKeyState(VK_SHIFT) & 0x8000));
    switch (vk) {
    case VK_TAB:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        MoveKeyMark(back);
        return true;
    case VK_RETURN:
    case VK_SPACE:
        if (m_nKeySpot < 0 || m_nKeyScreen != m_nScreen) return false;
        PressSpotByKey(m_nKeySpot);
        return true;
    case VK_ESCAPE:
        if (m_nScreen == SCREEN_TOP) return false;
        PressSpotByKey(Shown().Count() - 1);  // 戻る
        return true;
    default:
        return false;
    }
}

void CMainWnd::MoveKeyMark(bool back) {
    const std::vector<int> order = KeySpotOrder();
    if (order.empty()) return;
    int next = back ? order.back() : order.front();
    if (m_nKeySpot >= 0 && m_nKeyScreen == m_nScreen) {
        auto at = std::find(order.begin(), order.end(), m_nKeySpot);
        if (at != order.end()) {
            const size_t i = static_cast<size_t>(at - order.begin());
            next = order[back ? (i + order.size() - 1) % order.size() : (i + 1) % order.size()];
        }
    }
    // The balloon belongs to the spot under the pointer, not to the mark.
    if (m_nHoverSpot != kTopSpotCount) HideBalloon();
    SetKeyMark(next);
}

void CMainWnd::SetKeyMark(int nSpot) {
    const ScreenRow& screen = Shown();
    if (m_nKeySpot >= 0 && m_nKeySpot < screen.Count()) InvalidateSpot(screen.spots[m_nKeySpot].rect);
    m_nKeySpot = nSpot;
    m_nKeyScreen = m_nScreen;
    if (nSpot >= 0) InvalidateSpot(screen.spots[nSpot].rect);
}

// The press shows as a click's does; the release runs the spot's action.
void CMainWnd::PressSpotByKey(int nSpot) {
    const Rect rc = Shown().spots[nSpot].rect;
    const Point centre{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    OnPress(centre);
    UpdateWindow(Handle());
    OnRelease(centre);
    // A spot that changed the screen leaves the mark on the new screen's first spot.
    if (IsWindow(Handle()) && m_nKeyScreen != m_nScreen) {
        const std::vector<int> order = KeySpotOrder();
        m_nKeySpot = -1;
        SetKeyMark(order.empty() ? -1 : order.front());
    }
}

// Dashes of black and white, two pixels square, one after the other round
// the outline: one of the two shows on the wood, the dark pictures and the
// light ones alike.
void CMainWnd::DrawKeyMark(Dc& dc) const {
    if (m_nKeySpot < 0 || m_nKeyScreen != m_nScreen) return;
    const Rect& spot = Shown().spots[m_nKeySpot].rect;
    const Rect rc{spot.left + kKeyMarkInset, spot.top + kKeyMarkInset, spot.right - kKeyMarkInset,
                  spot.bottom - kKeyMarkInset};
    if (rc.Width() < 2 * kKeyMarkWidth || rc.Height() < 2 * kKeyMarkWidth) return;
    auto dash = [&](int n) { return n % 2 == 0 ? Rgb(0, 0, 0) : Rgb(255, 255, 255); };
    for (int x = rc.left, n = 0; x < rc.right; x += kKeyMarkWidth, ++n) {
        const int right = std::min(x + kKeyMarkWidth, rc.right);
        dc.FillRect({x, rc.top, right, rc.top + kKeyMarkWidth}, dash(n));
        dc.FillRect({x, rc.bottom - kKeyMarkWidth, right, rc.bottom}, dash(n));
    }
    for (int y = rc.top, n = 0; y < rc.bottom; y += kKeyMarkWidth, ++n) {
        const int bottom = std::min(y + kKeyMarkWidth, rc.bottom);
        dc.FillRect({rc.left, y, rc.left + kKeyMarkWidth, bottom}, dash(n));
        dc.FillRect({rc.right - kKeyMarkWidth, y, rc.right, bottom}, dash(n));
    }
}
