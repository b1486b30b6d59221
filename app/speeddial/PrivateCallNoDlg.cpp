/*
 * Edits the speed-dial slots of one port's record. OnInitDialog reads the numbers from the adapter
 * and copies each slot into its edit. OnOK checks the edits, backs up the settings when something
 * changed, and sends only the changed slots through one CAdapterWrite.
 */
#include "app/speeddial/PrivateCallNoDlg.h"

#include "app/common/BackupBeforeWrite.h"
#include "model/AnaSetting.h"
#include "res/dialogs/SpeedDialControlIds.h"
#include "res/dialogs/SpeedDialDialogs.h"
#include "app/speeddial/SlotCommands.h"

namespace ids = res::speeddial_ids;

CPrivateCallNoDlg::CPrivateCallNoDlg(CAdapterSession& session, platform::Hwnd parent)
    : Dialog(res::SpeedDialDialogTemplate(res::IDD_PRIVATECALLNO)), m_session(session), m_parent(parent) {}

bool CPrivateCallNoDlg::OnInitDialog() {
    // If the numbers cannot be read, the dialog closes as cancelled before anything is shown.
    if (!ReadSpeedDialNumbers(m_session, Handle())) {
        EndDialog(platform::IDCANCEL);
        return true;
    }
    for (int slot = 0; slot < kSlotCount; ++slot) {
        m_strSlot[slot] = m_session.Record(m_nPortIndex).m_anaTansyukuNo[slot];
        // The length limit and the fixed-pitch font are applied to each slot's edit.
        LimitSlotEdit(GetDlgItem(ids::kPrivateEdit + slot));
        m_numberFont.Apply(GetDlgItem(ids::kPrivateEdit + slot));
    }
    UpdateData(false);
    return true;
}

// The slots are written only once every text passed its check. What the
// adapter did not take is said before the dialog closes.
void CPrivateCallNoDlg::OnOK() {
    if (!UpdateData(true)) return;
    const bool changed = ChangedSlotCount(m_session.Record(m_nPortIndex), 0, m_strSlot) > 0;
    // A backup that does not complete leaves the dialog open and sends nothing; with no change, no
    // backup is asked for.
    if (changed && !BackUpBeforeWriting(Handle(), m_session, BackupHalves::Both)) return;
    CAdapterWrite write(m_session, Handle());
    // The slots are compared from slot 0, and only those that differ from the record are sent.
    SendChangedSlots(write, m_session.Record(m_nPortIndex), 0, m_strSlot);
    write.Finish();
    EndDialog(platform::IDOK);
}

void CPrivateCallNoDlg::DoDataExchange(platform::DataExchange& dx) {
    const CAnaSetting& record = m_session.Record(m_nPortIndex);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // Each slot is exchanged together with the record's current text for that slot.
        DDX_SlotText(dx, ids::kPrivateEdit + slot, m_strSlot[slot], record.m_anaTansyukuNo[slot]);
    }
}
