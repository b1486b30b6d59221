/*
 * Runs the setup wizard as a single dialog that shows one page at a time; m_nStep picks the page
 * through PageOfStep. At start, the answers are refreshed from the records and loaded into the
 * pages. Next and Back then move m_nStep along fixed paths that depend on the dial-in and ports
 * answers. The finish checks the numbers, backs up, and sends settings through a write that exists
 * only while OnOK runs; m_pWrite points to it in the meantime.
 */
#include "app/wizard/SetupWizard.h"

#include <string>

#include "app/common/AdapterWrite.h"
#include "app/common/BackupBeforeWrite.h"
#include "app/common/MessageBoxes.h"
#include "model/BulkWrite.h"
#include "platform/text/Cp932.h"
#include "platform/ui/WindowApi.h"
#include "res/dialogs/WizardControlIds.h"
#include "res/dialogs/WizardDialogs.h"

namespace {

namespace ids = res::wizard_ids;

// The setting numbers sent at the finish, matching those listed for the wizard.
constexpr int kSettingIncomingType = 15;
constexpr int kSettingAdditionalDelay = 16;
constexpr int kSettingOwnAddress = 18;
// Pages sit this far inside the wizard's client area.
constexpr int kPageInset = 10;

}  // namespace

CSetupWizard::CSetupWizard(CAdapterSession& session, WizardAnswers& answers)
    : platform::Dialog(res::WizardDialogTemplate(res::IDD_SETUPWIZARD)),
      m_pageDialIn(answers),
      m_pageRingStyle(answers),
      m_pagePorts(answers),
      m_pageBothIdle(answers, session.Record(1)),
      m_pageCatchBoth(answers),
      m_pageCatchDialIn(answers),
      m_session(session),
      m_answers(answers) {
    // Neither button ends the dialog directly; OnNext ends it through OnOK once the last page is
    // reached.
    OnClicked(ids::kNextButton, [this] { OnNext(); });
    OnClicked(ids::kBackButton, [this] { OnBack(); });
}

CWizardPage& CSetupWizard::PageOfStep(int nStep) {
    // Any step outside 2 to 7 falls to the dial-in page, so CreatePages and ShowStep reach every
    // page by looping over 1 to kStepCount.
    switch (nStep) {
    case STEP_RING_STYLE: return m_pageRingStyle;
    case STEP_PORTS: return m_pagePorts;
    case STEP_BOTH_IDLE: return m_pageBothIdle;
    case STEP_CATCH_BOTH: return m_pageCatchBoth;
    case STEP_CATCH_ONE: return m_pageCatchOne;
    case STEP_CATCH_DIAL_IN: return m_pageCatchDialIn;
    default: return m_pageDialIn;
    }
}

bool CSetupWizard::OnInitDialog() {
    const bool result = platform::Dialog::OnInitDialog();
    // Enter anywhere in the wizard goes on to the next step; there is no OK
    // button that would finish it at once.
    platform::SendMessage(Handle(), platform::DM_SETDEFID, ids::kNextButton);
    // Refreshes the answers from the records before LoadPages reads them.
    WizAnswersFromRecords(m_answers, m_session.Records()[0], m_session.Records()[1]);
    CreatePages();
    LoadPages();
    ShowStep();
    // The keyboard starts on the first page, as in any wizard, so that
    // Enter goes on to the next step rather than pressing ｷｬﾝｾﾙ, the
    // first button of the template.
    if (const platform::Hwnd first = PageOfStep(m_nStep).GetNextDlgTabItem(platform::kNoWindow)) {
        GotoDlgCtrl(first);
        // After GotoDlgCtrl, false keeps the focus just set rather than letting the default focus
        // replace it.
        return false;
    }
    return result;
}

void CSetupWizard::CreatePages() {
    const platform::Rect client = platform::GetClientRect(Handle());
    for (int step = 1; step <= kStepCount; ++step) {
        CWizardPage& page = PageOfStep(step);
        // A page that fails to create is skipped; it is never positioned but remains in the step
        // loops.
        if (!page.CreatePage(Handle())) continue;
        // Each page shows once when placed and is hidden at once; ShowStep shows the current one.
        platform::SetWindowPos(page.Handle(), platform::kNoWindow, client.left + kPageInset, client.top + kPageInset, 0,
                               0, platform::SWP_NOSIZE | platform::SWP_NOZORDER | platform::SWP_SHOWWINDOW);
        platform::ShowWindow(page.Handle(), platform::SW_HIDE);
    }
}

void CSetupWizard::LoadPages() {
    // Incoming call types of both ports, from which the ports, both-idle and call-waiting answers
    // are derived below.
    const int tel1 = m_session.Records()[0].m_anaTyakusinn;
    const int tel2 = m_session.Records()[1].m_anaTyakusinn;

    m_pageDialIn.m_nDialIn = m_answers.dialIn;
    m_pageDialIn.m_nGlobalCall = m_answers.globalCall;
    CopyText(m_pageDialIn.m_szNumber1, sizeof m_pageDialIn.m_szNumber1, m_answers.number1);
    CopyText(m_pageDialIn.m_szNumber2, sizeof m_pageDialIn.m_szNumber2, m_answers.number2);
    m_pageDialIn.UpdateData(false);
    // Dial-in controls start disabled when the loaded answer says there is no dial-in contract.
    if (m_answers.dialIn == 0) m_pageDialIn.EnableDialInControls(false);

    m_pageRingStyle.m_nChoice = m_answers.ringStyle;
    m_pageRingStyle.UpdateData(false);

    // Ports and both-idle mode are overwritten from the records, so the earlier answers for these
    // two do not survive into the run.
    m_answers.ports = WizPortsFromTypes(tel1, tel2);
    m_pagePorts.m_nChoice = m_answers.ports;
    m_pagePorts.UpdateData(false);

    m_answers.bothIdleMode = WizBothIdleModeFromRecords(tel1, tel2, m_session.Records()[1].m_anaTuikaYobidasi);
    m_pageBothIdle.m_nMode = m_answers.bothIdleMode;
    m_pageBothIdle.UpdateData(false);
    m_pageBothIdle.UpdateDelayControls();

    WizCatchBothFromTypes(tel1, tel2, m_pageCatchBoth.m_nChoice);
    m_pageCatchBoth.UpdateData(false);
    WizCatchOneFromTypes(tel1, tel2, m_pageCatchOne.m_nChoice);
    m_pageCatchOne.UpdateData(false);
    WizCatchDialInFromTypes(m_answers.globalCall, tel1, tel2, m_pageCatchDialIn.m_nChoice);
    m_pageCatchDialIn.UpdateData(false);
}

void CSetupWizard::ShowStep() {
    for (int step = 1; step <= kStepCount; ++step) {
        platform::ShowWindow(PageOfStep(step).Handle(), step == m_nStep ? platform::SW_SHOW : platform::SW_HIDE);
    }
    // Steps 5, 6 and 7 all end the wizard, so each of them labels the button "完了"; step 6, for
    // example, is at least 5.
    const bool last = m_nStep >= STEP_CATCH_BOTH;
    SetDlgItemText(ids::kNextButton, platform::Utf8ToCp932(last ? "完了" : "次へ"));
    // The first step has no step before it, so Back is hidden and disabled there.
    ShowDlgItem(ids::kBackButton, m_nStep != STEP_DIAL_IN);
    EnableDlgItem(ids::kBackButton, m_nStep != STEP_DIAL_IN);
    if (m_nStep != STEP_CATCH_BOTH) return;

    // Only TEL1 rings while both are idle: the tone cannot go to TEL2 alone
    // or to both, and a choice of either falls back to TEL1.
    namespace rows = ids::catch_both;
    // Rows 2 to 5 are enabled again first, so coming back after the both-idle mode changed does
    // not leave them disabled.
    for (int row = 2; row <= 5; ++row) m_pageCatchBoth.EnableDlgItem(rows::kRows[row], true);
    // Takes the both-idle page's current mode from its controls before testing it.
    m_pageBothIdle.UpdateData(true);
    if (m_pageBothIdle.m_nMode != WIZ_RING_TEL1) return;
    m_pageCatchBoth.EnableDlgItem(rows::kRows[2], false);
    m_pageCatchBoth.EnableDlgItem(rows::kRows[3], false);
    m_pageCatchBoth.UpdateData(true);
    if (m_pageCatchBoth.m_nChoice == 2 || m_pageCatchBoth.m_nChoice == 3) {
        m_pageCatchBoth.m_nChoice = 1;
        m_pageCatchBoth.UpdateData(false);
    }
}

void CSetupWizard::OnNext() {
    switch (m_nStep) {
    // Without dial-in the ring-style step is skipped, and the ports answer then picks the
    // both-idle path or the single-port path.
    case STEP_DIAL_IN: m_nStep = m_answers.dialIn != 0 ? STEP_RING_STYLE : STEP_PORTS; break;
    case STEP_RING_STYLE: m_nStep = STEP_CATCH_DIAL_IN; break;
    case STEP_PORTS: m_nStep = m_answers.ports == WIZ_BOTH_PORTS ? STEP_BOTH_IDLE : STEP_CATCH_ONE; break;
    case STEP_BOTH_IDLE: m_nStep = STEP_CATCH_BOTH; break;
    // Steps 5, 6 and 7 have no next step and finish.
    default:
        OnOK();
        return;
    }
    ShowStep();
}

void CSetupWizard::OnBack() {
    switch (m_nStep) {
    // Each Back reverses the matching forward move, and the first step stays where it is.
    case STEP_RING_STYLE:
    case STEP_PORTS: m_nStep = STEP_DIAL_IN; break;
    case STEP_BOTH_IDLE:
    case STEP_CATCH_ONE: m_nStep = STEP_PORTS; break;
    case STEP_CATCH_BOTH: m_nStep = STEP_BOTH_IDLE; break;
    case STEP_CATCH_DIAL_IN: m_nStep = STEP_RING_STYLE; break;
    default: return;
    }
    ShowStep();
}

// What the adapter did not take is said, and the records read back, before
// the wizard closes: the main screen then shows what the adapter holds. A
// silent adapter stops the writing after two commands.
void CSetupWizard::OnOK() {
    // Takes the dial-in numbers and the call-waiting choice from the pages first, since the number
    // check and the finish read these members.
    m_pageDialIn.UpdateData(true);
    m_pageCatchBoth.UpdateData(true);
    if (RefuseNumberThatDoesNotFit() || !BackUpBeforeWriting(Handle(), m_session, BackupHalves::SettingsOnly)) return;
    CAdapterWrite write(m_session, Handle());
    // Settings sent while the finish helpers run go through this write.
    m_pWrite = &write;

    CopyText(m_answers.number1, sizeof m_answers.number1, m_pageDialIn.m_szNumber1);
    CopyText(m_answers.number2, sizeof m_answers.number2, m_pageDialIn.m_szNumber2);
    // Both records get both numbers, whatever the dial-in answer is.
    for (CAnaSetting& record : m_session.Records()) {
        CopyText(record.m_anaDialNo, sizeof record.m_anaDialNo, m_answers.number1);
        CopyText(record.m_anaSubDialNo, sizeof record.m_anaSubDialNo, m_answers.number2);
    }
    if (m_answers.dialIn == 1) FinishDialIn();
    else FinishWithoutDialIn();
    // Cleared before write goes out of scope, so a later SendSetting does nothing rather than
    // using the ended write.
    m_pWrite = nullptr;
    write.Finish();
    EndDialog(platform::IDOK);
}

// The numbers of a dial-in contract go into the own addresses and into the
// adapter's command line. One that is not all digits or too long is refused
// before anything is written: the user is shown the number and can put it
// right.
bool CSetupWizard::RefuseNumberThatDoesNotFit() {
    // Only a dial-in contract puts the numbers into settings, so without one nothing is refused.
    if (m_answers.dialIn != 1) return false;
    const WizOwnAddresses addresses = WizOwnAddressesFor(m_answers.globalCall, m_answers.ringStyle);
    for (const WizOwnAddress& address : {addresses.tel1, addresses.tel2}) {
        // An own address numbered 0 uses neither number; 1 selects the first number and any other
        // value the second.
        if (address.number == 0) continue;
        // The page's texts are checked, since OnOK copies them into the answers only after this
        // check passes.
        const char* number = address.number == 1 ? m_pageDialIn.m_szNumber1 : m_pageDialIn.m_szNumber2;
        if (WizNumberFits(number)) continue;
        // Moves back to the dial-in page so the refused number is visible when the message
        // appears.
        m_nStep = STEP_DIAL_IN;
        ShowStep();
        ShowMessage(Handle(), res::Msg::WizardNumberTooLong,
                    {PortMessageName(address.number), res::FullWidthNumber(kWizNumberDigits)});
        m_pageDialIn.GotoDlgCtrl(m_pageDialIn.GetDlgItem(address.number == 1 ? ids::dial_in::kNumber1Edit
                                                                             : ids::dial_in::kNumber2Edit));
        return true;
    }
    return false;
}

void CSetupWizard::FinishDialIn() {
    const WizOwnAddresses addresses = WizOwnAddressesFor(m_answers.globalCall, m_answers.ringStyle);
    CAnaSetting& tel1 = m_session.Records()[0];
    CAnaSetting& tel2 = m_session.Records()[1];
    // The own address of each port is built from the chosen numbers into its record before setting
    // 18 is sent.
    WizSetOwnAddress(addresses.tel1, m_answers.number1, m_answers.number2, tel1.m_anaGenteiTyakusinn,
                     sizeof tel1.m_anaGenteiTyakusinn);
    WizSetOwnAddress(addresses.tel2, m_answers.number1, m_answers.number2, tel2.m_anaGenteiTyakusinn,
                     sizeof tel2.m_anaGenteiTyakusinn);
    SendSetting(tel1, kSettingOwnAddress);
    SendSetting(tel2, kSettingOwnAddress);
    // The call-waiting choice is taken only here, where it decides both ports' incoming types.
    m_pageCatchDialIn.UpdateData(true);
    WizTypesForCatchDialIn(m_answers.globalCall, m_answers.ringStyle, m_pageCatchDialIn.m_nChoice, tel1.m_anaTyakusinn,
                           tel2.m_anaTyakusinn);
    SendSetting(tel1, kSettingIncomingType);
    SendSetting(tel2, kSettingIncomingType);
}

void CSetupWizard::FinishWithoutDialIn() {
    CAnaSetting& tel1 = m_session.Records()[0];
    CAnaSetting& tel2 = m_session.Records()[1];
    // Without dial-in both own addresses become empty strings and are still sent, so the adapter
    // drops any earlier ones.
    tel1.m_anaGenteiTyakusinn[0] = '\0';
    tel2.m_anaGenteiTyakusinn[0] = '\0';
    SendSetting(tel1, kSettingOwnAddress);
    SendSetting(tel2, kSettingOwnAddress);
    switch (m_answers.ports) {
    case WIZ_TEL1_ONLY:
        m_pageCatchOne.UpdateData(true);
        // The choice decides the used port's type, and the other port's type is set to 0.
        tel1.m_anaTyakusinn = m_pageCatchOne.m_nChoice == 1 ? 5 : 1;
        SendSetting(tel1, kSettingIncomingType);
        tel2.m_anaTyakusinn = 0;
        SendSetting(tel2, kSettingIncomingType);
        break;
    case WIZ_TEL2_ONLY:
        m_pageCatchOne.UpdateData(true);
        tel1.m_anaTyakusinn = 0;
        SendSetting(tel1, kSettingIncomingType);
        tel2.m_anaTyakusinn = m_pageCatchOne.m_nChoice == 1 ? 5 : 3;
        SendSetting(tel2, kSettingIncomingType);
        break;
    case WIZ_BOTH_PORTS:
        m_pageBothIdle.UpdateData(true);
        m_pageCatchBoth.UpdateData(true);
        WizTypesForCatchBoth(m_pageCatchBoth.m_nChoice, m_pageBothIdle.m_nMode, tel1.m_anaTyakusinn,
                             tel2.m_anaTyakusinn);
        SendSetting(tel1, kSettingIncomingType);
        SendSetting(tel2, kSettingIncomingType);
        // With only TEL1 ringing while both are idle, the delay setting is not sent.
        if (m_pageBothIdle.m_nMode == WIZ_RING_TEL1) break;
        // The delay comes from the slider only when TEL2 rings later; the other mode that reaches
        // this line sends 0.
        tel2.m_anaTuikaYobidasi = m_pageBothIdle.m_nMode == WIZ_RING_TEL2_LATER ? m_pageBothIdle.m_trackDelay.GetPos() : 0;
        SendSetting(tel2, kSettingAdditionalDelay);
        break;
    // A ports value outside the three cases sends only the own addresses.
    default:
        break;
    }
}

void CSetupWizard::SendSetting(CAnaSetting& record, int nSetting) {
    // Does nothing outside the finish, where m_pWrite is null.
    if (m_pWrite) m_pWrite->SendSetting(record, nSetting);
}
