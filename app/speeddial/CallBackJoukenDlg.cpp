/*
 * Lets the user choose the callback condition. OnInitDialog derives the radio choice from TEL1's
 * current callback value. OnOK turns the choice into the callback-on value and stores it in every
 * record. Switching a port on later uses that value.
 */
#include "app/speeddial/CallBackJoukenDlg.h"

#include "model/AnaSetting.h"
#include "platform/dialog/DataExchange.h"
#include "res/dialogs/SpeedDialControlIds.h"
#include "res/dialogs/SpeedDialDialogs.h"

namespace ids = res::speeddial_ids;

CCallBackJoukenDlg::CCallBackJoukenDlg(CAdapterSession& session, platform::Hwnd parent)
    : Dialog(res::SpeedDialDialogTemplate(res::IDD_CALLBACK_JOUKEN)), m_session(session), m_parent(parent) {}

// The choice shown is that of TEL1's callback as it is now: "はい" whenever
// TEL1's callback is off.
bool CCallBackJoukenDlg::OnInitDialog() {
    // A callback value of 2 shows いいえ (1); 0 or 1 shows はい (0).
    m_nJouken = m_session.Records()[0].m_anaCallBack == 2 ? 1 : 0;
    return Dialog::OnInitDialog();
}

void CCallBackJoukenDlg::OnOK() {
    // A failed exchange leaves the dialog open and the records unchanged.
    if (!UpdateData(true)) return;
    // はい stores 1 and いいえ stores 2.
    const int value = m_nJouken == 1 ? 2 : 1;
    for (CAnaSetting& record : m_session.Records()) record.m_nCallBackOnValue = value;
    EndDialog(platform::IDOK);
}

void CCallBackJoukenDlg::DoDataExchange(platform::DataExchange& dx) { platform::DDX_Radio(dx, ids::kConditionYes, m_nJouken); }
