// Entering and leaving the two sub-screens, and their captions.
#include <algorithm>
#include <iterator>

#include "platform/text/Cp932.h"
#include "platform/ui/WindowApi.h"
#include "shell/balloon/BalloonTexts.h"
#include "shell/main/MainWnd.h"

using namespace platform;

namespace {

// The caption rectangle shared by both sub-screens. Entering a screen and pressing one of its
// spots place the caption here again.
const Rect kCaptionAnchor{19, 353, 431, 419};
// On each sub-screen the last spot is the back button.
constexpr int kMottoBack = kMottoSpotCount - 1;
constexpr int kSaraniBack = kSaraniSpotCount - 1;
// Only Sarani spots below this index have a caption. The others, apart from back, change nothing.
constexpr int kSaraniPageSpots = 6;

}  // namespace

void CMainWnd::EnterSubScreen(int nScreen) {
    const bool motto = nScreen == SCREEN_MOTTO;
    m_nScreen = nScreen;
    // Set to the spot count, an index one past the new screen's last spot.
    m_nPressedSpot = motto ? kMottoSpotCount : kSaraniSpotCount;
    DrawBitmapAt(m_dcBack, motto ? "MOTTO" : "SARANI", 0, 0);
    InvalidateAll();
    // The loaded flags of both sub-screens are cleared, whichever screen is entered.
    std::fill(std::begin(m_bMottoLoaded), std::end(m_bMottoLoaded), 0);
    std::fill(std::begin(m_bSaraniLoaded), std::end(m_bSaraniLoaded), 0);

    m_wndCaption.SetAnchor(kCaptionAnchor);
    m_wndCaption.SetLine(0, Cp932Literal(motto ? "＜もっと設定＞" : "＜さらに設定＞"));
    m_wndCaption.SetLine(1, Cp932Literal(motto ? "その他の豊富な機能の設定を行います。" : "専門的な機能の設定を行います。"));
    m_wndCaption.SetLine(2, "");
    m_wndCaption.SetLine(3, "");
    m_wndCaption.PostUpdate();
    // Hover help belongs to the main screen.
    m_wndBalloon.SetAnchor({0, 0, 0, 0});
    m_wndBalloon.PostUpdate();
}

// The pages of the sub-screens are shown, loaded and stored here once they
// exist; until then a button only describes its page.
void CMainWnd::OnMottoSpot(int nSpot) {
    if (nSpot == kMottoBack) {
        ReturnToTopView();
        return;
    }
    SetMottoCaption(nSpot);
}

void CMainWnd::OnSaraniSpot(int nSpot) {
    if (nSpot == kSaraniBack) {
        InvalidateAll();
        ReturnToTopView();
        return;
    }
    // Any Sarani spot at or above kSaraniPageSpots that is not back leaves the caption unchanged.
    if (nSpot < kSaraniPageSpots) SetSaraniCaption(nSpot);
}

void CMainWnd::ReturnToTopView() {
    m_nScreen = SCREEN_TOP;
    m_nPressedSpot = kTopSpotCount;
    DrawBitmapAt(m_dcBack, "TOPVIEW", 0, 0);
    RefreshTopView();
    InvalidateAll();
    // An empty anchor takes the caption off the main screen.
    m_wndCaption.SetAnchor({0, 0, 0, 0});
    m_wndCaption.PostUpdate();
}

void CMainWnd::SetMottoCaption(int nSpot) {
    m_wndCaption.SetAnchor(kCaptionAnchor);
    // nSpot indexes the table directly, so callers pass only spots that have a row in it.
    m_wndCaption.SetLines(MottoCaptionTable[nSpot]);
    m_wndCaption.PostUpdate();
}

void CMainWnd::SetSaraniCaption(int nSpot) {
    m_wndCaption.SetAnchor(kCaptionAnchor);
    m_wndCaption.SetLines(SaraniCaptionTable[nSpot]);
    m_wndCaption.PostUpdate();
}
