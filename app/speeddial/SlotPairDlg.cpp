#include "app/speeddial/SlotPairDlg.h"

#include <span>

#include "app/common/BackupBeforeWrite.h"
#include "platform/dialog/DataExchange.h"
#include "res/dialogs/SpeedDialControlIds.h"
#include "app/speeddial/SlotCommands.h"

namespace ids = res::speeddial_ids;

namespace {

constexpr int kEditOf[2] = {ids::kTel1SlotEdit, ids::kTel2SlotEdit};
constexpr int kStateLabelOf[2] = {ids::kTel1State, ids::kTel2State};
const char* const kStateTextOf[2] = {"TEL1", "TEL2"};

}  // namespace

CSlotPairDlg::CSlotPairDlg(CAdapterSession& session, const platform::DialogTemplate* tmpl, platform::Hwnd parent)
    : Dialog(tmpl), m_session(session), m_parent(parent) {
    OnClicked(ids::kSetRelease, [this] { SetRelease(); });
}

bool CSlotPairDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    for (int port = 0; port < 2; ++port) {
        if (IsOn(m_session.Records()[port])) ShowState(port, true);
    }
    if (!ReadSpeedDialNumbers(m_session, Handle())) {
        EndDialog(platform::IDCANCEL);
        return true;
    }
    for (int port = 0; port < 2; ++port) {
        for (int i = 0; i < kSlotsPerPort; ++i) {
            m_strSlot[port * kSlotsPerPort + i] = m_session.Records()[port].m_anaTansyukuNo[kFirstSlot + i];
            LimitSlotEdit(GetDlgItem(kEditOf[port] + i));
            m_numberFont.Apply(GetDlgItem(kEditOf[port] + i));
        }
    }
    UpdateData(false);
    return true;
}

// The slots are written only once every text passed its check. What the
// adapter did not take is said before the dialog closes; the next opening
// reads the lists again.
void CSlotPairDlg::OnOK() {
    if (!UpdateData(true)) return;
    const std::span<const std::string> slots(m_strSlot);
    int changed = 0;
    for (int port = 0; port < 2; ++port) {
        changed += ChangedSlotCount(m_session.Records()[port], kFirstSlot, slots.subspan(port * kSlotsPerPort, kSlotsPerPort));
    }
    if (changed > 0 && !BackUpBeforeWriting(Handle(), m_session, BackupHalves::Both)) return;
    CAdapterWrite write(m_session, Handle());
    for (int port = 0; port < 2; ++port) {
        SendChangedSlots(write, m_session.Records()[port], kFirstSlot, slots.subspan(port * kSlotsPerPort, kSlotsPerPort));
    }
    write.Finish();
    EndDialog(platform::IDOK);
}

void CSlotPairDlg::DoDataExchange(platform::DataExchange& dx) {
    for (int port = 0; port < 2; ++port) {
        for (int i = 0; i < kSlotsPerPort; ++i) {
            DDX_SlotText(dx, kEditOf[port] + i, m_strSlot[port * kSlotsPerPort + i],
                         m_session.Records()[port].m_anaTansyukuNo[kFirstSlot + i]);
        }
    }
}

// The records change before the commands go out; both ports are written,
// TEL1 first. A port whose command the adapter did not take keeps, in its
// record and its label, what the adapter holds.
void CSlotPairDlg::SetRelease() {
    const int next = NextState();
    CAdapterWrite write(m_session, Handle());
    for (int port = 0; port < 2; ++port) {
        const bool on = (next & (1 << port)) != 0;
        ShowState(port, on);
        Switch(m_session.Records()[port], on);
        write.SendSetting(m_session.Records()[port], SettingNumber());
    }
    if (write.Finish()) return;
    for (int port = 0; port < 2; ++port) ShowState(port, IsOn(m_session.Records()[port]));
}

void CSlotPairDlg::ShowState(int nPortIndex, bool bOn) {
    SetDlgItemText(kStateLabelOf[nPortIndex], bOn ? kStateTextOf[nPortIndex] : "");
}
