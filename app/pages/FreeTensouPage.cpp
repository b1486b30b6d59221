/*
 * Edits setting 13 for both ports through two permission radio groups and one failure group shared
 * by the ports. Load turns each record value into a permission row and takes the failure row from
 * TEL1, or from TEL2 when TEL1 is prohibited. Store writes 0 for a prohibited port and, for an
 * allowed port, the value of the shared failure row, then sends the setting for both ports. Every
 * click on a permission row re-evaluates whether the failure controls are enabled.
 */
#include "app/pages/FreeTensouPage.h"

#include "platform/dialog/DataExchange.h"
#include "res/dialogs/PageControlIds.h"
#include "res/dialogs/PageDialogs.h"

namespace {

namespace ids = res::page_ids::free_tensou;

constexpr int kSetting = 13;
constexpr int kFailureControls[] = {ids::kFailureFrame,   ids::kAnnouncementText, ids::kDisconnectToneText,
                                    ids::kFailureRows[0], ids::kFailureRows[1],   ids::kFailureRows[2]};

// Failure rows "回線を接続し", "回線を切断し", "ＴＥＬポートを呼出す" and the
// values of an allowed port that stand for them.
constexpr int kAllowedValueOfFailure[3] = {2, 1, 3};

// This is the inverse of kAllowedValueOfFailure: value 3 gives row 2, and 0 or any value outside 1
// to 3 gives -1.
int FailureOf(int allowedValue) {
    for (int row = 0; row < 3; ++row) {
        if (kAllowedValueOfFailure[row] == allowedValue) return row;
    }
    return -1;
}

}  // namespace

CFreeTensouPage::CFreeTensouPage() : CSettingPage(res::IDD_FREETENSOU) {
    OnPageLoad([this] { Load(); });
    OnPageStore([this] { Store(); });
    for (const auto& rows : {ids::kTel1Rows, ids::kTel2Rows}) {
        for (int id : rows) OnClicked(id, [this] { UpdateFailureGroup(); });
    }
}

void CFreeTensouPage::DoDataExchange(platform::DataExchange& dx) {
    platform::DDX_Radio(dx, ids::kTel1Rows[0], m_nTel1Permission);
    platform::DDX_Radio(dx, ids::kTel2Rows[0], m_nTel2Permission);
    platform::DDX_Radio(dx, ids::kFailureRows[0], m_nFailure);
}

void CFreeTensouPage::Load() {
    const int tel1 = Records()[0].m_anaFreeTensou;
    const int tel2 = Records()[1].m_anaFreeTensou;
    m_nTel1Permission = tel1 == 0 ? 0 : 1;
    // TEL1 value 1 gives row 1 and 2 gives row 0; any other nonzero value, 3 or beyond, gives row
    // 2; 0 leaves no failure row checked.
    m_nFailure = tel1 == 0 ? -1 : tel1 == 1 ? 1 : tel1 == 2 ? 0 : 2;
    m_nTel2Permission = tel2 == 0 ? 0 : 1;
    // TEL2's value picks the failure row only when TEL1 is prohibited, so when both ports are
    // allowed TEL1's value wins.
    if (tel2 != 0 && tel1 == 0) {
        if (int failure = FailureOf(tel2); failure >= 0) m_nFailure = failure;
    }
    UpdateData(false);
    UpdateFailureGroup();
}

void CFreeTensouPage::Store() {
    UpdateData(true);
    const int permissions[2] = {m_nTel1Permission, m_nTel2Permission};
    for (int port = 0; port < 2; ++port) {
        if (permissions[port] == 0) {
            Records()[port].m_anaFreeTensou = 0;
        } else if (permissions[port] == 1 && m_nFailure >= 0 && m_nFailure < 3) {
            Records()[port].m_anaFreeTensou = kAllowedValueOfFailure[m_nFailure];
        }
    }
    SendSettingForBothPorts(kSetting);
}

void CFreeTensouPage::UpdateFailureGroup() {
    // The radios are read first so that the clicked permission is already in the members.
    UpdateData(true);
    const bool allowed = m_nTel1Permission != 0 || m_nTel2Permission != 0;
    for (int id : kFailureControls) {
        EnableDlgItem(id, allowed);
        ShowDlgItem(id, false);
    }
}
