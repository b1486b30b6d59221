// Hover help on the main screen: a spot rested on for five ticks of the
// 500 ms timer gets its balloon. The counter falls back one per idle tick,
// so moving on quickly to the next spot shows its balloon after one tick.
#include "app/shell/main/MainWnd.h"

using namespace platform;

namespace {

constexpr WParam kHoverTimer = 1;
constexpr int kTicksToShow = 5;

}  // namespace

void CMainWnd::OnMouseMove(Point pt) {
    if (m_nScreen != SCREEN_TOP || !m_settings.BalloonHelp()) return;
    const ScreenRow& top = ScreenOf(SCREEN_TOP);
    if (m_nHoverSpot == top.Count()) {
        for (int n = 0; n < top.Count(); ++n) {
            if (top.spots[n].enabled && top.spots[n].rect.Contains(pt)) {
                m_nHoverSpot = n;
                ShowBalloonFor(n);
                break;
            }
        }
        return;
    }
    if (top.spots[m_nHoverSpot].rect.Contains(pt)) return;
    // A spot entered by this same move is picked up by the next one.
    HideBalloon();
}

// A pointer that jumps off the window is seen by no move outside the spot.
void CMainWnd::OnMouseLeave() {
    if (m_nHoverSpot != kTopSpotCount) HideBalloon();
}

void CMainWnd::ShowBalloonFor(int nSpot) {
    const ScreenRow& top = ScreenOf(SCREEN_TOP);
    m_wndBalloon.SetAnchor(top.spots[nSpot].rect);
    m_wndBalloon.SetLines(top.spots[nSpot].help.Text());
    m_nBalloonState = BALLOON_ARMED;
}

void CMainWnd::HideBalloon() {
    m_wndBalloon.SetAnchor({0, 0, 0, 0});
    m_wndBalloon.SetLine(0, "");
    m_wndBalloon.SetLine(1, "");
    m_wndBalloon.PostUpdate();
    m_nBalloonState = BALLOON_IDLE;
    m_nHoverSpot = kTopSpotCount;
}

void CMainWnd::OnTimer(WParam id) {
    if (id != kHoverTimer) return;
    if (m_nBalloonState == BALLOON_ARMED) {
        if (++m_nBalloonCount >= kTicksToShow) {
            m_wndBalloon.PostUpdate();
            m_nBalloonState = BALLOON_SHOWN;
        }
    } else if (m_nBalloonState == BALLOON_IDLE && m_nBalloonCount > 0) {
        --m_nBalloonCount;
    }
}
