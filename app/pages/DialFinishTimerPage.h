#pragma once
#include "app/pages/PortTrackbarPage.h"

// ダイヤル完了タイマ: the seconds the adapter waits after the last digit
// before it dials (setting 21, m_anaDialFinishTimer), one vertical trackbar
// per port from 0 (top) to 9 seconds.
class CDialFinishTimerPage : public CPortTrackbarPage {
public:
    CDialFinishTimerPage();
};
