/*
 * Fills each port's set and release code edits from the adapter records and reads them back into
 * m_strSet and m_strRelease. Load picks record 0 for both ports in common mode and each port's own
 * record otherwise, then pushes the strings into the edits. EnableControls enables port 2's label
 * and edits only outside common mode.
 */
#include "app/forwarding/RemotePage.h"

#include "model/AnaSetting.h"
#include "platform/dialog/ControlRefs.h"
#include "platform/dialog/DataExchange.h"
#include "res/dialogs/ForwardingControlIds.h"
#include "res/dialogs/ForwardingDialogs.h"

namespace ids = res::forwarding_ids::remote;

namespace {

// Both edits of each port accept at most this many characters, and only the ten digits.
constexpr int kCodeLength = 4;

}  // namespace

CRemotePage::CRemotePage() : CForwardingPage(res::IDD_FORWARDING_REMOTE) {
    MirrorEdits(ids::kSetEdits[0], ids::kSetEdits[1]);
    MirrorEdits(ids::kReleaseEdits[0], ids::kReleaseEdits[1]);
}

// A code is four digits; the dialog checks again on OK, as a code read from
// the adapter may be anything.
bool CRemotePage::OnInitDialog() {
    for (int port = 0; port < 2; ++port) {
        for (int id : {ids::kSetEdits[port], ids::kReleaseEdits[port]}) {
            platform::EditRef edit;
            edit.Attach(GetDlgItem(id));
            edit.SetAllowedChars("0123456789");
            edit.LimitText(kCodeLength);
        }
    }
    return true;
}

void CRemotePage::DoDataExchange(platform::DataExchange& dx) {
    for (int port = 0; port < 2; ++port) {
        platform::DDX_Text(dx, ids::kSetEdits[port], m_strSet[port]);
        platform::DDX_Text(dx, ids::kReleaseEdits[port], m_strRelease[port]);
    }
}

void CRemotePage::Load() {
    for (int port = 0; port < 2; ++port) {
        // In common mode port 1 shows record 0's codes too, so both rows hold the same strings.
        const CAnaSetting& record = m_pRecords[CommonMode() ? 0 : port];
        m_strSet[port] = record.m_anaTyakusinnRemoteSetAdr;
        m_strRelease[port] = record.m_anaTyakusinnRemoteDelAdr;
    }
    // m_bLoading is set only while UpdateData(false) writes the loaded strings into the edits.
    m_bLoading = true;
    UpdateData(false);
    m_bLoading = false;
}

void CRemotePage::EnableControls() {
    // Port 2's label and both of its edits are enabled only outside common mode.
    EnableItems({ids::kTel2Label, ids::kSetEdits[1], ids::kReleaseEdits[1]}, !CommonMode());
}
