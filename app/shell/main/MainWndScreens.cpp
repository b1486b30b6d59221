// Entering and leaving the two sub-screens, and their captions.
#include <algorithm>
#include <iterator>

#include "app/common/AdapterWrite.h"
#include "common/PrivateMessages.h"
#include "platform/text/Cp932.h"
#include "platform/ui/WindowApi.h"
#include "app/shell/main/MainWnd.h"

using namespace platform;

namespace {

const Rect kCaptionAnchor{19, 353, 431, 419};
constexpr int kMottoAlfaLcr = 10;

}  // namespace

void CMainWnd::EnterSubScreen(int nScreen) {
    const bool motto = nScreen == SCREEN_MOTTO;
    m_nScreen = nScreen;
    m_nPressedSpot = Shown().Count();
    DrawBitmapAt(m_dcBack, Shown().base, 0, 0);
    InvalidateAll();
    std::fill(std::begin(m_bLoaded), std::end(m_bLoaded), 0);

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

// The α-LCR page's line number is checked when the spot after it is
// clicked.
void CMainWnd::OnSubScreenSpot(int nSpot) {
    if (m_nScreen == SCREEN_MOTTO) {
        if (m_nMottoPage == kMottoAlfaLcr && !m_pages.m_pageAlfaLcr.CheckLineNumber(Handle())) return;
        m_nMottoPage = nSpot;
    }
    RunSpotAction(Shown(), nSpot);
}

// 戻る writes the pages of the visit and returns to the main screen.
void CMainWnd::LeaveSubScreen() {
    StoreVisitedPages();
    ReturnToTopView();
}

void CMainWnd::ShowSpotPage(int nSpot) {
    CSettingPage* page = (m_pages.*Shown().page)(nSpot);
    if (!page) return;
    HideSubScreenPages(m_nScreen);
    ShowPage(page, m_bLoaded[nSpot]);
    ShowCaptionOf(nSpot);
}

// The pages shown in this visit write as one action, in spot order: what
// the adapter did not take is said once, after the last page.
void CMainWnd::StoreVisitedPages() {
    const ScreenRow& screen = Shown();
    CAdapterWrite visit(m_session, Handle());
    for (int n = 0; n < screen.Count(); ++n) {
        CSettingPage* page = (m_pages.*screen.page)(n);
        if (page && m_bLoaded[n]) SendMessage(page->Handle(), UM_PAGESTORE, 0, reinterpret_cast<LParam>(&visit));
    }
    visit.Finish();
}

// A page is loaded from the records only the first time it is shown in a
// visit, so that what the user chose stays while he looks at other pages.
void CMainWnd::ShowPage(CSettingPage* page, int& bLoaded) {
    if (!bLoaded) SendMessage(page->Handle(), UM_PAGELOAD);
    ShowWindow(page->Handle(), SW_SHOW);
    bLoaded = 1;
}

// The pages of a sub-screen, those of no spot included.
void CMainWnd::HideSubScreenPages(int nScreen) {
    const bool motto = nScreen == SCREEN_MOTTO;
    const auto pages = m_pages.PagesInCreationOrder();
    const int first = motto ? 0 : kMottoPageCount;
    const int end = motto ? kMottoPageCount : kSettingPageCount;
    for (int n = first; n < end; ++n) ShowWindow(pages[n]->Handle(), SW_HIDE);
}

// The stored pages may have changed what the lamps show.
void CMainWnd::ReturnToTopView() {
    const int left = m_nScreen;
    m_nScreen = SCREEN_TOP;
    m_nPressedSpot = kTopSpotCount;
    DrawBitmapAt(m_dcBack, "TOPVIEW", 0, 0);
    RefreshTopView();
    InvalidateAll();
    HideSubScreenPages(left);
    m_wndCaption.SetAnchor({0, 0, 0, 0});
    m_wndCaption.PostUpdate();
}

// The caption of a sub-screen spot covers the caption area of the screen.
void CMainWnd::ShowCaptionOf(int nSpot) {
    m_wndCaption.SetAnchor(kCaptionAnchor);
    m_wndCaption.SetLines(Shown().spots[nSpot].help.Text());
    m_wndCaption.PostUpdate();
}
