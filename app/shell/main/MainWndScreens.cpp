// Entering and leaving the two sub-screens, and their captions.
#include <algorithm>
#include <iterator>

#include "app/common/AdapterWrite.h"
#include "common/PrivateMessages.h"
#include "platform/text/Cp932.h"
#include "platform/ui/WindowApi.h"
#include "app/help/BalloonTexts.h"
#include "app/shell/main/MainWnd.h"

using namespace platform;

namespace {

const Rect kCaptionAnchor{19, 353, 431, 419};
constexpr int kMottoBack = kMottoSpotCount - 1;
constexpr int kSaraniBack = kSaraniSpotCount - 1;
constexpr int kMottoAlfaLcr = 10;

}  // namespace

int g_nMottoPage = kMottoSpotCount;

void CMainWnd::EnterSubScreen(int nScreen) {
    const bool motto = nScreen == SCREEN_MOTTO;
    m_nScreen = nScreen;
    m_nPressedSpot = motto ? kMottoSpotCount : kSaraniSpotCount;
    DrawBitmapAt(m_dcBack, motto ? "MOTTO" : "SARANI", 0, 0);
    InvalidateAll();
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

void CMainWnd::OnMottoSpot(int nSpot) {
    if (g_nMottoPage == kMottoAlfaLcr && !m_pages.m_pageAlfaLcr.CheckLineNumber(Handle())) return;
    g_nMottoPage = nSpot;
    if (nSpot == kMottoBack) {
        CAdapterWrite visit(Handle());
        for (int n = 0; n < kMottoPageCount; ++n) {
            if (m_bMottoLoaded[n]) StorePage(m_pages.MottoPage(n), visit);
        }
        visit.Finish();
        ReturnToTopView();
        return;
    }
    HideMottoPages();
    ShowPage(m_pages.MottoPage(nSpot), m_bMottoLoaded[nSpot]);
    SetMottoCaption(nSpot);
}

void CMainWnd::OnSaraniSpot(int nSpot) {
    if (nSpot == kSaraniBack) {
        CAdapterWrite visit(Handle());
        for (int n = 0; n < kSaraniPageCount; ++n) {
            if (m_bSaraniLoaded[n]) StorePage(m_pages.SaraniPage(n), visit);
        }
        visit.Finish();
        InvalidateAll();
        ReturnToTopView();
        return;
    }
    if (nSpot >= kSaraniPageCount) return;
    HideSaraniPages();
    ShowPage(m_pages.SaraniPage(nSpot), m_bSaraniLoaded[nSpot]);
    SetSaraniCaption(nSpot);
}

// A page is loaded from the records only the first time it is shown in a
// visit, so that what the user chose stays while he looks at other pages.
void CMainWnd::ShowPage(CSettingPage* page, int& bLoaded) {
    if (!bLoaded) SendMessage(page->Handle(), UM_PAGELOAD);
    ShowWindow(page->Handle(), SW_SHOW);
    bLoaded = 1;
}

// The pages of one visit write as one action: what the adapter did not take
// is said once, after the last page.
void CMainWnd::StorePage(CSettingPage* page, CAdapterWrite& visit) {
    SendMessage(page->Handle(), UM_PAGESTORE, 0, reinterpret_cast<LParam>(&visit));
}

void CMainWnd::HideMottoPages() { HidePages(0, kMottoPageCount); }

void CMainWnd::HideSaraniPages() { HidePages(kMottoPageCount, kSettingPageCount); }

void CMainWnd::HidePages(int nFirst, int nEnd) {
    const auto pages = m_pages.PagesInCreationOrder();
    for (int n = nFirst; n < nEnd; ++n) ShowWindow(pages[n]->Handle(), SW_HIDE);
}

// The stored pages may have changed what the lamps show.
void CMainWnd::ReturnToTopView() {
    const bool motto = m_nScreen == SCREEN_MOTTO;
    m_nScreen = SCREEN_TOP;
    m_nPressedSpot = kTopSpotCount;
    DrawBitmapAt(m_dcBack, "TOPVIEW", 0, 0);
    RefreshTopView();
    InvalidateAll();
    if (motto) {
        HideMottoPages();
    } else {
        HideSaraniPages();
    }
    m_wndCaption.SetAnchor({0, 0, 0, 0});
    m_wndCaption.PostUpdate();
}

void CMainWnd::SetMottoCaption(int nSpot) {
    m_wndCaption.SetAnchor(kCaptionAnchor);
    m_wndCaption.SetLines(MottoCaptionTable[nSpot]);
    m_wndCaption.PostUpdate();
}

void CMainWnd::SetSaraniCaption(int nSpot) {
    m_wndCaption.SetAnchor(kCaptionAnchor);
    m_wndCaption.SetLines(SaraniCaptionTable[nSpot]);
    m_wndCaption.PostUpdate();
}
