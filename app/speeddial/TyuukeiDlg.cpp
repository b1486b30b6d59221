/*
 * Supplies the relay state for the shared slot-pair dialog and decides which ports relay may
 * switch on.
 */
#include "app/speeddial/TyuukeiDlg.h"

#include "res/dialogs/SpeedDialDialogs.h"
#include "app/speeddial/SetReleaseCycle.h"

bool IsFreeForRelay(const CAnaSetting& record) {
    return record.m_anaCallBack == 0 && record.m_anaTyakusinnTennsou == 0;
}

CTyuukeiDlg::CTyuukeiDlg(CAdapterSession& session, platform::Hwnd parent)
    : CSlotPairDlg(session, res::SpeedDialDialogTemplate(res::IDD_TYUUKEI), parent) {}

int CTyuukeiDlg::NextState() const {
    const CAnaSetting& tel1 = m_session.Records()[0];
    const CAnaSetting& tel2 = m_session.Records()[1];
    // Each port's relay flag is 0 or 1, so TEL1 on and TEL2 off gives state 1, and both on gives
    // 3.
    return NextRelayState(tel1.m_anaTyuukei + 2 * tel2.m_anaTyuukei, IsFreeForRelay(tel1), IsFreeForRelay(tel2));
}
