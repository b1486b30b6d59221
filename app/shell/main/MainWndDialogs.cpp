// The dialogs the main screen's spots open. After those that switch
// forwarding, relay or callback the lamps follow the records again.
#include <memory>
#include <string>

#include "app/clock/AlarmDlg.h"
#include "app/common/MessageBoxes.h"
#include "app/clock/DateTimeDlg.h"
#include "app/forwarding/ForwardingDlg.h"
#include "app/help/BalloonWnd.h"
#include "app/settingslist/SettingsListDlg.h"
#include "app/shell/main/MainWnd.h"
#include "app/speeddial/CallBackDlg.h"
#include "app/speeddial/TansyukuDlg.h"
#include "app/speeddial/TyuukeiDlg.h"
#include "app/wizard/SetupWizard.h"
#include "platform/text/Cp932.h"

using namespace platform;

namespace {

// Opens a dialog that takes its owner when it runs.
template <class Dialog>
void RunOwnedBy(CAdapterSession& session, Hwnd owner) {
    Dialog dialog(session);
    dialog.DoModal(owner);
}

}  // namespace

void CMainWnd::OpenSetupWizard() {
    CSetupWizard wizard(m_session, m_wizardAnswers);
    wizard.DoModal(Handle());
}

void CMainWnd::OpenForwarding() {
    CForwardingDlg dialog(m_session, m_settings, &m_fontShared);
    dialog.DoModal(Handle());
    ShowSwitchedStates();
}

void CMainWnd::OpenSpeedDial() {
    CTansyukuDlg dialog(m_session, Handle());
    dialog.DoModal();
}

void CMainWnd::OpenRelay() {
    CTyuukeiDlg dialog(m_session, Handle());
    dialog.DoModal();
    ShowSwitchedStates();
}

void CMainWnd::OpenCallBack() {
    CCallBackDlg dialog(m_session, Handle(), std::make_unique<CBalloonWnd>(), &m_settings);
    dialog.DoModal();
    ShowSwitchedStates();
}

void CMainWnd::OpenDateTime() { RunOwnedBy<CDateTimeDlg>(m_session, Handle()); }

void CMainWnd::OpenAlarm() { RunOwnedBy<CAlarmDlg>(m_session, Handle()); }

// The lamps and the screen follow what the records hold after a dialog that
// switches forwarding, relay or callback.
void CMainWnd::ShowSwitchedStates() {
    RefreshTopView();
    InvalidateAll();
}

// Both records are read again before the list shows them; a read the
// adapter does not answer is said first, since the list may then show
// values the adapter does not hold.
void CMainWnd::ShowSettingsList() {
    const TaAnswer answer = m_session.SendTaCommand(TA_READ_SETTINGS, "").answer;
    if (answer != TaAnswer::Ok && answer != TaAnswer::NoAdapter) {
        ShowMessage(Handle(), res::Msg::SettingsListReadFailed, {TaAnswerText(answer)});
    }
    CSettingsListDlg dialog(m_session, m_szModuleDir, &m_fontShared);
    dialog.DoModal(Handle());
}
