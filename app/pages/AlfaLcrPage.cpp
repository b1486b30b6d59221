/*
 * Edits whether LCR is used and its line number. Load shows record 0; Store writes the same values
 * into every record and then sends settings 33 and 34 for each. The radios and the edit's loss of
 * focus call TakeControls. CheckLineNumber lets a caller validate the number and show the matching
 * message before leaving the page.
 */
#include "app/pages/AlfaLcrPage.h"

#include "app/clock/DateTimeDlg.h"
#include "app/common/MessageBoxes.h"
#include "model/AnaSetting.h"
#include "model/CommandText.h"
#include "platform/dialog/ControlRefs.h"
#include "platform/dialog/DataExchange.h"
#include "platform/text/Cp932.h"
#include "res/dialogs/PageControlIds.h"
#include "res/dialogs/PageDialogs.h"

namespace {

namespace ids = res::page_ids::alfa_lcr;

// The two setting numbers passed to SendSetting: the use switch first, then the number.
constexpr int kUseSetting = 33;
constexpr int kNumberSetting = 34;
constexpr int kMaxNumberLength = 10;

}  // namespace

// An empty number passes. The checks run in order: "12345678" fails on length, "123456789" on the
// leading 0, and "0A23456789" on digits.
std::optional<res::Msg> LineNumberProblem(const std::string& number) {
    if (number.empty()) return std::nullopt;
    if (number.size() != 9 && number.size() != 10) {
        return res::Msg::LineNumberLength;
    }
    if (number[0] != '0') return res::Msg::LineNumberAreaCode;
    for (char c : number) {
        if (c < '0' || c > '9') return res::Msg::LineNumberNotDigits;
    }
    return std::nullopt;
}

CAlfaLcrPage::CAlfaLcrPage() : CSettingPage(res::IDD_ALFALCR) {
    OnPageLoad([this] { Load(); });
    OnPageStore([this] { Store(); });
    OnClicked(ids::kRows[0], [this] { TakeControls(); });
    OnClicked(ids::kRows[1], [this] { TakeControls(); });
    OnCommand(ids::kNumberEdit, platform::EN_KILLFOCUS, [this] { TakeControls(); });
    OnClicked(ids::kClockButton, [this] {
        CDateTimeDlg dialog(Session());
        dialog.DoModal(Handle());
    });
}

bool CAlfaLcrPage::OnInitDialog() {
    const bool result = CSettingPage::OnInitDialog();
    platform::EditRef edit;
    edit.Attach(GetDlgItem(ids::kNumberEdit));
    // The edit may accept characters other than digits, so LineNumberProblem checks digits again.
    edit.SetAllowedChars(CommandTextChars());
    return result;
}

bool CAlfaLcrPage::CheckLineNumber(platform::Hwnd owner) {
    // The controls are read first, so the check sees what is on screen.
    TakeControls();
    const std::optional<res::Msg> problem = LineNumberProblem(m_strAlfaLcrNo);
    if (!problem) return true;
    ShowMessage(owner, *problem);
    return false;
}

void CAlfaLcrPage::DoDataExchange(platform::DataExchange& dx) {
    platform::DDX_Radio(dx, ids::kRows[0], m_nAlfaLcr);
    platform::DDX_Text(dx, ids::kNumberEdit, m_strAlfaLcrNo);
    // This cap of 10 matches the longest length LineNumberProblem accepts.
    platform::DDV_MaxChars(dx, ids::kNumberEdit, m_strAlfaLcrNo, kMaxNumberLength);
}

void CAlfaLcrPage::Load() {
    m_nAlfaLcr = Records()[0].m_anaAlfaLcr;
    m_strAlfaLcrNo = Records()[0].m_anaAlfaLcrNo;
    UpdateData(false);
    TakeControls();
}

void CAlfaLcrPage::Store() {
    TakeControls();
    // The page holds one value for all records, so each record gets the same switch and number.
    for (CAnaSetting& record : Records()) {
        record.m_anaAlfaLcr = m_nAlfaLcr;
        CopyText(record.m_anaAlfaLcrNo, sizeof record.m_anaAlfaLcrNo, m_strAlfaLcrNo.c_str());
    }
    // Every record is updated before anything is sent.
    for (CAnaSetting& record : Records()) {
        SendSetting(record, kUseSetting);
        SendSetting(record, kNumberSetting);
    }
}
