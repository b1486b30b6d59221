#pragma once
// The page " リモート設定 ": the codes that set and release forwarding from
// outside, per port.
#include <string>

#include "app/forwarding/ForwardingPage.h"

class CRemotePage : public CForwardingPage {
public:
    CRemotePage();

    void Load();
    void EnableControls();
    bool Take() { return UpdateData(true); }

    std::string m_strSet[2];
    std::string m_strRelease[2];

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& dx) override;
};
