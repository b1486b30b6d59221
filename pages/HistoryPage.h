#pragma once
#include "pages/SettingPage.h"

// 電話履歴の記録: whether each port records the numbers it called and the
// numbers that called it (setting 22, m_anaHistory: bit 0 outgoing, bit 1
// incoming).
class CHistoryPage : public CSettingPage {
public:
    CHistoryPage();

    int m_nTel1Outgoing = 0;
    int m_nTel1Incoming = 0;
    int m_nTel2Outgoing = 0;
    int m_nTel2Incoming = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    void Load();
    void Store();
};
