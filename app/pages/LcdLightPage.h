#pragma once
#include "app/pages/SettingPage.h"

// 表示窓の明るさ: the brightness of the display while it shows the time
// (setting 36, m_anaLcdLight). One value for the whole adapter, kept in the
// TEL1 record.
class CLcdLightPage : public CSettingPage {
public:
    CLcdLightPage();

    int m_nLcdLight = -1;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    void Load();
    void Store();
};
