#pragma once
#include "app/pages/SettingPage.h"

// フリー転送制御: whether each port allows free forwarding and, shared by both
// ports, what happens when forwarding fails (setting 13, m_anaFreeTensou: 0
// prohibited; allowed with 1 disconnect, 2 connect, 3 ring the TEL port).
// The failure controls are always hidden.
class CFreeTensouPage : public CSettingPage {
public:
    CFreeTensouPage();

    int m_nTel1Permission = 0;
    int m_nTel2Permission = 0;
    int m_nFailure = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    void Load();
    void Store();
    void UpdateFailureGroup();
};
