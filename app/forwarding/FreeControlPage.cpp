/*
 * The free-forwarding page keeps m_anaFreeTensou for each port. Permission radios are mirrored
 * between TEL1 and TEL2, while the failure radios stay hidden but are still exchanged. Load
 * decodes the stored value into both radio sets. A permission click reports to m_failureSink
 * whether the destination page's failure question should read yes.
 */
#include "app/forwarding/FreeControlPage.h"

#include <vector>

#include "app/forwarding/ForwardingRules.h"
#include "model/AnaSetting.h"
#include "platform/dialog/DataExchange.h"
#include "platform/text/Cp932.h"
#include "platform/ui/WindowApi.h"
#include "res/dialogs/ForwardingControlIds.h"
#include "res/dialogs/ForwardingDialogs.h"

namespace ids = res::forwarding_ids::free_control;

namespace {

// Indexed by port (0 TEL1, 1 TEL2) so the loops can pick a port's group.
constexpr std::array kPermission = {ids::kTel1Permission, ids::kTel2Permission};
constexpr std::array kFailure = {ids::kTel1Failure, ids::kTel2Failure};

}  // namespace

CFreeControlPage::CFreeControlPage() : CForwardingPage(res::IDD_FORWARDING_FREE_CONTROL) {
    MirrorRadios(ids::kTel1Permission, ids::kTel2Permission, [this](int nPort, int nValue) { OnPermission(nPort, nValue); });
}

bool CFreeControlPage::OnInitDialog() {
    SetDlgItemText(ids::kText, platform::Cp932Literal("フリー転送を許可するか禁止するかを設定します。"));
    SetDlgItemText(ids::kSecondText, "");
    // Hidden so that only permission shows; DoDataExchange still reads and writes the failure
    // radios.
    ShowDlgItem(ids::kFailureGroup, false);
    for (int id : ids::kFailureLabels) ShowDlgItem(id, false);
    for (const auto& rows : kFailure) {
        for (int id : rows) ShowDlgItem(id, false);
    }
    return true;
}

void CFreeControlPage::DoDataExchange(platform::DataExchange& dx) {
    for (int port = 0; port < 2; ++port) {
        // The group is named by its first id, and -1 means no row is checked.
        platform::DDX_Radio(dx, kPermission[port][0], m_nPermission[port]);
        platform::DDX_Radio(dx, kFailure[port][0], m_nFailure[port]);
    }
}

void CFreeControlPage::Load() {
    for (int port = 0; port < 2; ++port) {
        // m_pRecords must have been set through SetRecords before Load.
        const FreeTensouChoice choice = DecodeFreeTensou(m_pRecords[port].m_anaFreeTensou);
        m_nPermission[port] = choice.nPermission;
        m_nFailure[port] = choice.nFailure;
    }
    // Keeps OnMirroredRadio from mirroring or calling OnPermission while the radios are set.
    m_bLoading = true;
    UpdateData(false);
    m_bLoading = false;
}

void CFreeControlPage::EnableControls(bool bContract) {
    EnableItems({ids::kTel2Permission[0], ids::kTel2Permission[1], ids::kTel2Failure[0], ids::kTel2Failure[1],
                 ids::kTel2Failure[2], ids::kFailureLabels[1], ids::kTel2PermissionLabel},
                !CommonMode());
    if (bContract) {
        // When bContract is true, every child is disabled, overriding the step above.
        for (platform::Hwnd control : platform::GetChildren(Handle())) platform::EnableWindow(control, false);
    }
}

// In common mode the other port's permission has followed, and so does its
// failure question.
void CFreeControlPage::OnPermission(int nPort, int nValue) {
    if (!m_failureSink) return;
    std::vector<int> ports = {nPort};
    if (CommonMode()) ports.push_back(1 - nPort);
    for (int port : ports) {
        int failure = -1;
        // The last checked row wins, and -1 stays when none is checked.
        for (int n = 0; n < 3; ++n) {
            if (IsDlgButtonChecked(kFailure[port][n])) failure = n;
        }
        // The sink gets 1 only for allowed (1) with row 2 (ring the TEL port) checked. Prohibited
        // always gives 0.
        m_failureSink(port, nValue == 1 && failure == 2 ? 1 : 0);
    }
}
