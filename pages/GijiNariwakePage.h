#pragma once
#include "pages/SettingPage.h"

// 擬似なりわけ: callers registered in the speed dial get their own ring
// (setting 4, m_anaGijiNariwake); one check box per port, the value is the
// check state. Model 1 has no such feature: the whole page is disabled.
class CGijiNariwakePage : public CSettingPage {
public:
    CGijiNariwakePage();

    int m_nTel1Check = 0;
    int m_nTel2Check = 0;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    void Load();
    void Store();
};
