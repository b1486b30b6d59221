#pragma once
// The page " 転送設定 ": destination, follow-on destination and ring count
// of each port, and the failure question (kept, never shown).
#include <string>

#include "app/forwarding/ForwardingPage.h"
#include "platform/gfx/PackedDib.h"

class CDestinationPage : public CForwardingPage {
public:
    CDestinationPage();

    // From the records; in common mode TEL2's controls get TEL1's values.
    // With a contract the follow-on destinations are empty and the failure
    // questions no.
    void Load(bool bContract);
    void EnableControls(bool bContract);
    // Takes the members from the controls; false when a ring count is not
    // a number (the user was told).
    bool Take() { return UpdateData(true); }
    void SetFailureQuestion(int nPort, int nYes);

    std::string m_strDestination[2];
    std::string m_strFollowOn[2];
    int m_nRingCount[2] = {};
    int m_nFailure[2] = {};  // 0 no, 1 yes

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    platform::PackedDib m_picture;
};
