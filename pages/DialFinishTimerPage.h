#pragma once
#include "pages/SettingPage.h"
#include "platform/dialog/ControlRefs.h"

// ダイヤル完了タイマ: the seconds the adapter waits after the last digit
// before it dials (setting 21, m_anaDialFinishTimer), one vertical trackbar
// per port from 0 (top) to 9 seconds.
class CDialFinishTimerPage : public CSettingPage {
public:
    CDialFinishTimerPage();

    platform::TrackbarRef m_trackTel1;
    platform::TrackbarRef m_trackTel2;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    void Load();
    void Store();
};
