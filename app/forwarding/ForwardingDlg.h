#pragma once
// The forwarding dialog " 着信転送／フリー転送 ": four pages in a tab
// control, the contract check at opening, the set/release button that
// switches forwarding at once, the private-call switches, and on OK (after
// the codes are checked and the user confirmed) the forwarding block for
// both ports. Created on the stack of whoever opens it; the adapter
// transactions go to the owner given to DoModal (the main window).
#include "link/AdapterSession.h"
#include <string>
#include <vector>

#include "app/common/AdapterWrite.h"
#include "app/forwarding/DestinationPage.h"
#include "app/forwarding/ForwardingRules.h"
#include "app/forwarding/FreeControlPage.h"
#include "app/forwarding/RemotePage.h"
#include "app/forwarding/TalkiePage.h"
#include "app/help/CaptionWnd.h"
#include "common/ProgramSettings.h"
#include "platform/gfx/Font.h"
#include "model/TaCommandSender.h"
#include "platform/dialog/Dialog.h"

class CForwardingDlg : public platform::Dialog {
public:
    // settings: whether the help shows; tabFont, when given, for the tabs.
    CForwardingDlg(CAdapterSession& session, const CProgramSettings& settings, const platform::Font* tabFont = nullptr);

    // What the dialog found and decided; read by the tests.
    int NoContract() const { return m_nNoContract; }
    bool CommonMode() const { return m_bCommonMode; }
    int CombinedPrivateCall() const { return m_nPrivateCombined; }
    int CurrentPage() const { return m_nCurrentPage; }
    CDestinationPage& DestinationPage() { return m_pageDestination; }
    CTalkiePage& TalkiePage() { return m_pageTalkie; }
    CRemotePage& RemotePage() { return m_pageRemote; }
    CFreeControlPage& FreeControlPage() { return m_pageFreeControl; }

    bool PreTranslateMessage(platform::Message& message) override;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    CAdapterSession& m_session;
    enum { PAGE_DESTINATION = 0, PAGE_TALKIE = 1, PAGE_REMOTE = 2, PAGE_FREE_CONTROL = 3, PAGE_COUNT = 4 };

    bool CreatePages();
    CForwardingPage& Page(int n);
    void ShowPage(int n);
    void CheckContract();
    void ShowIndicators();
    void ComputeModes();
    void LoadPages();
    void EnablePageControls();
    void OnSetRelease();
    bool HasDestination(int nPort) const;
    void SayDestinationMissing(int nMissingPorts);
    void SwitchPort(CAdapterWrite& write, int nPort, bool bOn);
    void OnPrivateCall(int nPort, int nValue);
    bool CodesAcceptable();
    bool Confirmed();
    bool BackUpAsTheAdapterHolds();
    void Store();
    TaResult CheckContractAnswer();
    void ShowHelp(const std::vector<std::string>& lines);
    void OnPointerAt(platform::Hwnd hwnd, platform::Point client);

    const CProgramSettings& m_settings;
    const platform::Font* m_pTabFont;
    int m_nNoContract = 1;
    int m_nPrivate[2] = {};
    int m_nPrivateAtOpening[2] = {};
    int m_nPrivateCombined = 0;
    bool m_bCommonMode = false;
    int m_nCurrentPage = PAGE_DESTINATION;
    CDestinationPage m_pageDestination;
    CTalkiePage m_pageTalkie;
    CRemotePage m_pageRemote;
    CFreeControlPage m_pageFreeControl;
    // The yellow panel over the help placement; without it the dialog
    // shows no help.
    CCaptionWnd m_caption;
    bool m_bPrivateHelpShown = false;
    // The set/release button's last step; one held back for a missing
    // destination says where the next press goes on from.
    ForwardingStep m_heldStep{0, 0, -1};
};
