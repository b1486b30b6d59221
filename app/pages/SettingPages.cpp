/*
 * Holds every setting page as a member and maps the sub-screen spots to them. The constructor
 * binds each page to the session before any window exists. CreatePages then makes, places and
 * hides each window. The spot lookups build a fixed table on each call and return null for a spot
 * outside it.
 */
#include "app/pages/SettingPages.h"

#include "platform/ui/WindowApi.h"

CSettingPages::CSettingPages(CAdapterSession& session) {
    // Pages need their session before creation, so this runs in the constructor.
    for (CSettingPage* page : PagesInCreationOrder()) page->SetSession(session);
}

void CSettingPages::CreatePages(platform::Hwnd mainWnd, int nScreenAspectX) {
    for (CSettingPage* page : PagesInCreationOrder()) {
        page->SetScreenAspectX(nScreenAspectX);
        page->CreatePage(mainWnd);
        // The template size and the Z order are kept, and only the position is set. The page is
        // then hidden, so no page shows until a spot shows it.
        platform::SetWindowPos(page->Handle(), platform::kNoWindow, kPageLeft, kPageTop, 0, 0,
                               platform::SWP_NOSIZE | platform::SWP_NOZORDER | platform::SWP_SHOWWINDOW);
        platform::ShowWindow(page->Handle(), platform::SW_HIDE);
    }
}

CSettingPage* CSettingPages::MottoPage(int nSpot) {
    // The order here is the spot numbering, and it differs from the creation order. For example,
    // spot 4 is the history page and spot 7 the private call page.
    CSettingPage* pages[kMottoPageCount] = {
        &m_pageSubAddress,        &m_pageInlineBell,      &m_pageFaxMukodou, &m_pageHassinnsyaNo,
        &m_pageHistory,           &m_pageDialFinishTimer, &m_pageTonePalse,  &m_pagePrivateCall,
        &m_pageSikibetuTyakusinn, &m_pageGijiNariwake,    &m_pageAlfaLcr,    &m_pageLcdLight,
    };
    // For example, spot 12 or -1 gives null.
    return nSpot >= 0 && nSpot < kMottoPageCount ? pages[nSpot] : nullptr;
}

CSettingPage* CSettingPages::SaraniPage(int nSpot) {
    CSettingPage* pages[kSaraniPageCount] = {
        &m_pageKisyu, &m_pageHook, &m_pageTalkVolume, &m_pageLocalDisConnect, &m_pageBellFrequence, &m_pageHookTime,
    };
    return nSpot >= 0 && nSpot < kSaraniPageCount ? pages[nSpot] : nullptr;
}

std::array<CSettingPage*, kSettingPageCount> CSettingPages::PagesInCreationOrder() {
    // m_pageFreeTensou is listed only here, so it is created and bound but no spot lookup returns
    // it.
    return {
        &m_pageSubAddress,      &m_pageInlineBell,      &m_pageFaxMukodou,    &m_pageHassinnsyaNo,
        &m_pageDialFinishTimer, &m_pageHistory,         &m_pageTonePalse,     &m_pageSikibetuTyakusinn,
        &m_pageGijiNariwake,    &m_pageLcdLight,        &m_pageAlfaLcr,       &m_pagePrivateCall,
        &m_pageKisyu,           &m_pageFreeTensou,      &m_pageHook,          &m_pageHookTime,
        &m_pageTalkVolume,      &m_pageLocalDisConnect, &m_pageBellFrequence,
    };
}
