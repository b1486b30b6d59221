#include "app/pages/SubAddressPage.h"

#include <cstring>

#include "model/CommandText.h"
#include "platform/dialog/DataExchange.h"
#include "platform/ui/WindowApi.h"
#include "res/dialogs/PageControlIds.h"
#include "res/dialogs/PageDialogs.h"

namespace {

namespace ids = res::page_ids::subaddress;

constexpr int kSetting = 19;
constexpr int kEditId[2] = {ids::kTel1Edit, ids::kTel2Edit};
constexpr std::array kModeIds = {ids::kTel1Rows, ids::kTel2Rows};
constexpr size_t kFieldSize = sizeof(CAnaSetting::m_anaGenteiSubAddress);
// A subaddress is a number; the mode alone decides the "*" in front of it.

bool UsesEdit(int nMode) {
    return nMode == CSubAddressPage::MODE_SET_ONLY || nMode == CSubAddressPage::MODE_SET_AND_NONE;
}

}  // namespace

void SplitSubAddress(const char* record, int& nMode, std::string& edit) {
    edit.clear();
    if (record[0] == '\0') {
        nMode = CSubAddressPage::MODE_ALL;
    } else if (std::strcmp(record, "*") != 0) {
        nMode = record[0] == '*' ? CSubAddressPage::MODE_SET_ONLY : CSubAddressPage::MODE_SET_AND_NONE;
        edit = record[0] == '*' ? record + 1 : record;
    } else {
        nMode = CSubAddressPage::MODE_NONE_ONLY;
    }
}

bool JoinSubAddress(int nMode, const std::string& edit, char* field, size_t size) {
    std::string text;
    switch (nMode) {
        case CSubAddressPage::MODE_ALL: break;
        case CSubAddressPage::MODE_SET_ONLY: text = "*" + edit; break;
        case CSubAddressPage::MODE_SET_AND_NONE: text = edit; break;
        case CSubAddressPage::MODE_NONE_ONLY: text = "*"; break;
        default: return false;
    }
    if (text.size() >= size || !IsSafeCommandText(text.c_str())) return false;
    std::memcpy(field, text.c_str(), text.size() + 1);
    return true;
}

CSubAddressPage::CSubAddressPage() : CSettingPage(res::IDD_SUBADDRESS) {
    OnPageLoad([this] { Load(); });
    OnPageStore([this] { Store(); });
    for (int port = 0; port < 2; ++port) {
        for (int mode = 0; mode < 4; ++mode) {
            OnClicked(kModeIds[port][mode], [this, port, mode] { UpdateEdit(port, mode); });
        }
    }
}

bool CSubAddressPage::OnInitDialog() {
    const bool result = CSettingPage::OnInitDialog();
    for (int id : kEditId) {
        platform::EditRef edit;
        edit.Attach(GetDlgItem(id));
        edit.SetAllowedChars(kDigitChars);
        edit.SetSkippedChars(kNumberSeparators);
    }
    return result;
}

void CSubAddressPage::DoDataExchange(platform::DataExchange& dx) {
    platform::DDX_Text(dx, kEditId[0], m_strTel1);
    platform::DDX_Text(dx, kEditId[1], m_strTel2);
    platform::DDX_Radio(dx, kModeIds[0][0], m_nTel1Mode);
    platform::DDX_Radio(dx, kModeIds[1][0], m_nTel2Mode);
}

void CSubAddressPage::Load() {
    SplitSubAddress(Records()[0].m_anaGenteiSubAddress, m_nTel1Mode, m_strTel1);
    SplitSubAddress(Records()[1].m_anaGenteiSubAddress, m_nTel2Mode, m_strTel2);
    UpdateData(false);
    UpdateEdit(0, m_nTel1Mode);
    UpdateEdit(1, m_nTel2Mode);
}

// The edits take only what the record can hold; the store still refuses a
// text that would not fit or could end the command early.
void CSubAddressPage::Store() {
    UpdateData(true);
    JoinSubAddress(m_nTel1Mode, m_strTel1, Records()[0].m_anaGenteiSubAddress, kFieldSize);
    JoinSubAddress(m_nTel2Mode, m_strTel2, Records()[1].m_anaGenteiSubAddress, kFieldSize);
    SendSettingForBothPorts(kSetting);
}

// The record field takes 19 characters, the "*" of MODE_SET_ONLY included,
// so the edit takes no more than fits in its mode. A text that no longer
// fits after a change of mode loses its end, with the warning beep.
void CSubAddressPage::UpdateEdit(int nPort, int nMode) {
    EnableDlgItem(kEditId[nPort], UsesEdit(nMode));
    const size_t limit = kFieldSize - 1 - (nMode == MODE_SET_ONLY ? 1 : 0);
    platform::EditRef edit;
    edit.Attach(GetDlgItem(kEditId[nPort]));
    edit.LimitText(static_cast<int>(limit));
    const std::string text = GetDlgItemText(kEditId[nPort]);
    if (text.size() > limit) {
        SetDlgItemText(kEditId[nPort], text.substr(0, limit));
        platform::MessageBeep();
    }
}
