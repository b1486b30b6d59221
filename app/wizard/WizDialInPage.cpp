#include "model/CommandText.h"
#include "platform/dialog/DataExchange.h"
#include "res/dialogs/WizardControlIds.h"
#include "res/dialogs/WizardDialogs.h"
#include "app/wizard/WizardPages.h"

namespace {

namespace ids = res::wizard_ids::dial_in;

// Telephone numbers are digits; the own address field decides the length.

}  // namespace

CWizDialInPage::CWizDialInPage(WizardAnswers& answers) : CWizardPage(res::IDD_WIZ_DIALIN), m_answers(answers) {
    OnClicked(ids::kRows[0], [this] {
        EnableDialInControls(false);
        m_answers.dialIn = 0;
    });
    OnClicked(ids::kRows[1], [this] {
        EnableDialInControls(true);
        m_answers.dialIn = 1;
    });
    OnClicked(ids::kGlobalCheck, [this] {
        UpdateData(true);
        m_answers.globalCall = m_nGlobalCall;
    });
}

// The edits take what the longest own address can hold behind its marker;
// a number loaded longer than that is checked when the wizard finishes.
bool CWizDialInPage::OnInitDialog() {
    const bool result = CWizardPage::OnInitDialog();
    for (int id : {ids::kNumber1Edit, ids::kNumber2Edit}) {
        platform::EditRef edit;
        edit.Attach(GetDlgItem(id));
        edit.SetAllowedChars(kDigitChars);
        edit.SetSkippedChars(kNumberSeparators);
        edit.LimitText(static_cast<int>(kWizNumberDigits));
    }
    return result;
}

void CWizDialInPage::DoDataExchange(platform::DataExchange& dx) {
    platform::DDX_Text(dx, ids::kNumber1Edit, m_szNumber1, sizeof m_szNumber1);
    platform::DDX_Text(dx, ids::kNumber2Edit, m_szNumber2, sizeof m_szNumber2);
    platform::DDX_Radio(dx, ids::kRows[0], m_nDialIn);
    platform::DDX_Check(dx, ids::kGlobalCheck, m_nGlobalCall);
}

void CWizDialInPage::EnableDialInControls(bool enable) {
    for (int id : {ids::kNumber2Label, ids::kNumber2Edit, ids::kGlobalCheck}) EnableDlgItem(id, enable);
}
