#pragma once
// はじめの設定: the initial setup wizard. Its pages take turns above the
// buttons "戻る", "次へ" (on the last page "完了") and "ｷｬﾝｾﾙ"; the answers
// decide which port rings for which call and where the call-waiting tone
// goes. The finish writes the own addresses (setting 18), the incoming call
// types (15) and, with both ports in use, TEL2's additional ringing delay
// (16) to the records and the adapter, and keeps the two numbers in both
// records. Cancel, Esc and the close box write nothing. The answers belong
// to whoever opens the wizard, which keeps them from one run to the next.
#include "link/AdapterSession.h"
#include "app/common/AdapterWrite.h"
#include "platform/dialog/Dialog.h"
#include "app/wizard/WizardPages.h"

class CSetupWizard : public platform::Dialog {
public:
    CSetupWizard(CAdapterSession& session, WizardAnswers& answers);

    enum Step {
        STEP_DIAL_IN = 1,
        STEP_RING_STYLE = 2,
        STEP_PORTS = 3,
        STEP_BOTH_IDLE = 4,
        STEP_CATCH_BOTH = 5,
        STEP_CATCH_ONE = 6,
        STEP_CATCH_DIAL_IN = 7,
    };
    static constexpr int kStepCount = 7;

    int m_nStep = STEP_DIAL_IN;
    CWizDialInPage m_pageDialIn;
    CWizRingStylePage m_pageRingStyle;
    CWizPortsPage m_pagePorts;
    CWizBothIdlePage m_pageBothIdle;
    CWizCatchBothPage m_pageCatchBoth;
    CWizCatchOnePage m_pageCatchOne;
    CWizCatchDialInPage m_pageCatchDialIn;

    CWizardPage& PageOfStep(int nStep);
    const WizardAnswers& Answers() const { return m_answers; }

protected:
    bool OnInitDialog() override;
    // The finish.
    void OnOK() override;

private:
    CAdapterSession& m_session;
    void CreatePages();
    void LoadPages();
    void ShowStep();
    void OnNext();
    void OnBack();
    bool RefuseNumberThatDoesNotFit();
    void FinishDialIn();
    void FinishWithoutDialIn();
    // A setting as part of the finish's write.
    void SendSetting(CAnaSetting& record, int nSetting);

    WizardAnswers& m_answers;
    CAdapterWrite* m_pWrite = nullptr;
};
