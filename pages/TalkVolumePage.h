#pragma once
#include "pages/SettingPage.h"
#include "platform/dialog/ControlRefs.h"

// 通話ボリューム: the talk volume of each port (setting 30, m_anaTalkVolume),
// one horizontal trackbar per port from 0 (小) to 4 (大).
class CTalkVolumePage : public CSettingPage {
public:
    CTalkVolumePage();

    platform::TrackbarRef m_trackTel1;
    platform::TrackbarRef m_trackTel2;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    void SetPositionsFromRecords();
    void Load();
    void Store();
};
