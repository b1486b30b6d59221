#pragma once
// The 19 setting pages of the main window, in the order of the sub-screen
// spots that show them, and their creation.
#include <array>

#include "app/pages/AlfaLcrPage.h"
#include "app/pages/BellFrequencePage.h"
#include "app/pages/DialFinishTimerPage.h"
#include "app/pages/FaxMukodouPage.h"
#include "app/pages/FreeTensouPage.h"
#include "app/pages/GijiNariwakePage.h"
#include "app/pages/HassinnsyaNoPage.h"
#include "app/pages/HistoryPage.h"
#include "app/pages/HookPage.h"
#include "app/pages/HookTimePage.h"
#include "app/pages/InlineBellPage.h"
#include "app/pages/KisyuPage.h"
#include "app/pages/LcdLightPage.h"
#include "app/pages/LocalDisConnectPage.h"
#include "app/pages/PrivateCallPage.h"
#include "app/pages/SikibetuTyakusinnPage.h"
#include "app/pages/SubAddressPage.h"
#include "app/pages/TalkVolumePage.h"
#include "app/pages/TonePalsePage.h"

constexpr int kMottoPageCount = 12;
constexpr int kSaraniPageCount = 6;
constexpr int kSettingPageCount = 19;

// Where the pages lie in the main window's client area.
constexpr int kPageLeft = 328;
constexpr int kPageTop = 58;

class CSettingPages {
public:
    // Creates every page window as a child of the main window, placed at
    // (328, 58) with its template size, and hidden. Pages whose creation
    // fails stay without a window.
    void CreatePages(platform::Hwnd mainWnd);

    // The page a MOTTO spot (0-11) or a SARANI spot (0-5) shows; null for
    // any other spot.
    CSettingPage* MottoPage(int nSpot);
    CSettingPage* SaraniPage(int nSpot);
    // The pages in the order CreatePages creates them: the MOTTO group, then
    // the SARANI group, each by template id (169 and 168 first in the second).
    std::array<CSettingPage*, kSettingPageCount> PagesInCreationOrder();

    // MOTTO spots 0 to 11.
    CSubAddressPage m_pageSubAddress;
    CInlineBellPage m_pageInlineBell;
    CFaxMukodouPage m_pageFaxMukodou;
    CHassinnsyaNoPage m_pageHassinnsyaNo;
    CHistoryPage m_pageHistory;
    CDialFinishTimerPage m_pageDialFinishTimer;
    CTonePalsePage m_pageTonePalse;
    CPrivateCallPage m_pagePrivateCall;
    CSikibetuTyakusinnPage m_pageSikibetuTyakusinn;
    CGijiNariwakePage m_pageGijiNariwake;
    CAlfaLcrPage m_pageAlfaLcr;
    CLcdLightPage m_pageLcdLight;
    // SARANI spots 0 to 5, then the page no spot shows.
    CKisyuPage m_pageKisyu;
    CHookPage m_pageHook;
    CTalkVolumePage m_pageTalkVolume;
    CLocalDisConnectPage m_pageLocalDisConnect;
    CBellFrequencePage m_pageBellFrequence;
    CHookTimePage m_pageHookTime;
    CFreeTensouPage m_pageFreeTensou;
};
