#pragma once
// The 19 setting pages of the main window, in the order of the sub-screen
// spots that show them, and their creation.
#include <array>

#include "app/pages/AlfaLcrPage.h"
#include "app/pages/FaxMukodouPage.h"
#include "app/pages/FreeTensouPage.h"
#include "app/pages/GijiNariwakePage.h"
#include "app/pages/HookTimePage.h"
#include "app/pages/LcdLightPage.h"
#include "app/pages/PageTable.h"
#include "app/pages/PrivateCallPage.h"
#include "app/pages/SikibetuTyakusinnPage.h"
#include "app/pages/SubAddressPage.h"

constexpr int kMottoPageCount = 12;
constexpr int kSaraniPageCount = 6;
constexpr int kSettingPageCount = 19;

// Where the pages lie in the main window's client area.
constexpr int kPageLeft = 328;
constexpr int kPageTop = 58;

class CSettingPages {
public:
    // Every page shows and writes the records of `session`.
    explicit CSettingPages(CAdapterSession& session);
    CSettingPages(const CSettingPages&) = delete;
    CSettingPages& operator=(const CSettingPages&) = delete;

    // Creates every page window as a child of the main window, placed at
    // (328, 58) with its template size, and hidden, for a screen of the
    // given text aspect (CSettingPage::SetScreenAspectX). Pages whose
    // creation fails stay without a window.
    void CreatePages(platform::Hwnd mainWnd, int nScreenAspectX = 96);

    // The page a MOTTO spot (0-11) or a SARANI spot (0-5) shows; null for
    // any other spot.
    CSettingPage* MottoPage(int nSpot);
    CSettingPage* SaraniPage(int nSpot);
    // The pages in the order CreatePages creates them: the MOTTO group, then
    // the SARANI group, each by template id (169 and 168 first in the second).
    std::array<CSettingPage*, kSettingPageCount> PagesInCreationOrder();

    // MOTTO spots 0 to 11.
    CSubAddressPage m_pageSubAddress;
    CPortChoicePage m_pageInlineBell{kInlineBellPage};
    CFaxMukodouPage m_pageFaxMukodou;
    CPortChoicePage m_pageHassinnsyaNo{kHassinnsyaNoPage};
    CPortCheckPage m_pageHistory{kHistoryPage};
    CPortTrackbarPage m_pageDialFinishTimer{kDialFinishTimerPage};
    CPortChoicePage m_pageTonePalse{kTonePalsePage};
    CPrivateCallPage m_pagePrivateCall;
    CSikibetuTyakusinnPage m_pageSikibetuTyakusinn;
    CGijiNariwakePage m_pageGijiNariwake;
    CAlfaLcrPage m_pageAlfaLcr;
    CLcdLightPage m_pageLcdLight;
    // SARANI spots 0 to 5, then the page no spot shows.
    CPortChoicePage m_pageKisyu{kKisyuPage};
    CPortChoicePage m_pageHook{kHookPage};
    CPortTrackbarPage m_pageTalkVolume{kTalkVolumePage};
    CPortChoicePage m_pageLocalDisConnect{kLocalDisConnectPage};
    CPortChoicePage m_pageBellFrequence{kBellFrequencePage};
    CHookTimePage m_pageHookTime;
    CFreeTensouPage m_pageFreeTensou;
};
