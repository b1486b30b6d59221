// The screens from the keyboard: Tab and Shift+Tab (and the arrow keys) move
// a focus mark over the enabled spots of the screen shown, in reading order;
// Enter or Space presses the marked spot as a click would; Escape on a
// sub-screen is 戻る. The mark shows only once the keyboard is used, and a
// mouse press takes it away again.
//
// On a sub-screen with a page shown, Tab goes round one ring as in a dialog
// with pages: the spots, the page's controls in their tab order, 戻る. While
// a control has the keyboard the spots show no mark; Escape there gives the
// keyboard back to the page's spot.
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
        MoveInRing(back);
        return true;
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

int CMainWnd::PageSpotHolding(Hwnd control) {
    const ScreenRow& screen = Shown();
    if (!screen.page || !control) return -1;
    for (int n = 0; n < screen.Count(); ++n) {
        const CSettingPage* page = (m_pages.*screen.page)(n);
        if (page && IsWindowVisible(page->Handle()) && IsChild(page->Handle(), control)) return n;
    }
    return -1;
}

int CMainWnd::ShownPageSpot() {
    const ScreenRow& screen = Shown();
    if (!screen.page) return -1;
    for (int n = 0; n < screen.Count(); ++n) {
        const CSettingPage* page = (m_pages.*screen.page)(n);
        if (page && IsWindowVisible(page->Handle())) return n;
    }
    return -1;
}

std::vector<CMainWnd::KeyStop> CMainWnd::KeyRing() {
    std::vector<KeyStop> ring;
    for (int n : KeySpotOrder()) ring.push_back({n, kNoWindow});
    const int spot = ShownPageSpot();
    if (spot < 0) return ring;
    const CSettingPage& page = *(m_pages.*Shown().page)(spot);
    std::vector<KeyStop> controls;
    for (Hwnd c = page.GetNextDlgTabItem(kNoWindow); c; c = page.GetNextDlgTabItem(c)) {
        if (std::any_of(controls.begin(), controls.end(), [&](const KeyStop& s) { return s.control == c; })) break;
        controls.push_back({-1, c});
    }
    // 戻る, the last spot of a sub-screen, comes after the page.
    const int back = Shown().Count() - 1;
    const auto at = std::find_if(ring.begin(), ring.end(), [&](const KeyStop& s) { return s.spot == back; });
    ring.insert(at, controls.begin(), controls.end());
    return ring;
}

// A radio button the focus reached without checking it stands where its
// group's checked button stands in the ring.
void CMainWnd::MoveInRing(bool back) {
    const std::vector<KeyStop> ring = KeyRing();
    if (ring.empty()) return;
    const Hwnd focus = GetFocus();
    auto at = ring.end();
    if (const int spot = PageSpotHolding(focus); spot >= 0) {
        const CSettingPage& page = *(m_pages.*Shown().page)(spot);
        Hwnd member = focus;
        do {
            at = std::find_if(ring.begin(), ring.end(), [&](const KeyStop& s) { return s.control == member; });
            member = page.GetNextDlgGroupItem(member);
        } while (at == ring.end() && member && member != focus);
    } else if (m_nKeySpot >= 0 && m_nKeyScreen == m_nScreen) {
        at = std::find_if(ring.begin(), ring.end(), [&](const KeyStop& s) { return !s.control && s.spot == m_nKeySpot; });
    }
    size_t next = back ? ring.size() - 1 : 0;
    if (at != ring.end()) {
        const size_t i = static_cast<size_t>(at - ring.begin());
        next = back ? (i + ring.size() - 1) % ring.size() : (i + 1) % ring.size();
    }
    const KeyStop& stop = ring[next];
    if (stop.control) {
        SetKeyMark(-1);
        (m_pages.*Shown().page)(PageSpotHolding(stop.control))->GotoDlgCtrl(stop.control);
        return;
    }
    if (GetFocus() != Handle()) SetFocus(Handle());
    if (m_nHoverSpot != kTopSpotCount) HideBalloon();
    SetKeyMark(stop.spot);
}

// Tab and Escape of a control on the page shown; the page leaves them here.
bool CMainWnd::OnPageKey(const Message& message) {
    const int spot = PageSpotHolding(message.hwnd);
    if (spot < 0) return false;
    switch (static_cast<int>(message.wParam)) {
    case VK_TAB:
        MoveInRing((GetKeyState(VK_SHIFT) & 0x8000) != 0);
        return true;
    case VK_ESCAPE:
        SetFocus(Handle());
        SetKeyMark(spot);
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
