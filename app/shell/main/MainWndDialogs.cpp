// The dialogs the main screen's spots open. After those that switch
// forwarding, relay or callback the lamps follow the records again.
#include <memory>
#include <string>

#include "app/clock/AlarmDlg.h"
#include "app/clock/DateTimeDlg.h"
#include "app/forwarding/ForwardingDlg.h"
#include "app/help/BalloonWnd.h"
#include "app/settingslist/SettingsListDlg.h"
#include "app/shell/main/MainWnd.h"
#include "app/speeddial/CallBackDlg.h"
#include "app/speeddial/TansyukuDlg.h"
#include "app/speeddial/TyuukeiDlg.h"
#include "app/wizard/SetupWizard.h"
#include "platform/dialog/MessageBox.h"
#include "platform/text/Cp932.h"

using namespace platform;

void CMainWnd::OpenSetupWizard() {
    CSetupWizard wizard;
    wizard.DoModal(Handle());
}

void CMainWnd::OpenForwarding() {
    CForwardingDlg dialog;
    dialog.DoModal(Handle());
    RefreshTopView();
    InvalidateAll();
}

void CMainWnd::OpenSpeedDial() {
    CTansyukuDlg dialog(Handle());
    dialog.DoModal();
}

void CMainWnd::OpenRelay() {
    CTyuukeiDlg dialog(Handle());
    dialog.DoModal();
    RefreshTopView();
    InvalidateAll();
}

void CMainWnd::OpenCallBack() {
    CCallBackDlg dialog(Handle(), std::make_unique<CBalloonWnd>());
    dialog.DoModal();
    RefreshTopView();
    InvalidateAll();
}

void CMainWnd::OpenDateTime() {
    CDateTimeDlg dialog;
    dialog.DoModal(Handle());
}

void CMainWnd::OpenAlarm() {
    CAlarmDlg dialog;
    dialog.DoModal(Handle());
}

// Both records are read again before the list shows them; a read the
// adapter does not answer is said first, since the list may then show
// values the adapter does not hold.
void CMainWnd::ShowSettingsList() {
    const TaAnswer answer = ReadSettingsDump(m_link);
    if (answer != TaAnswer::Ok && answer != TaAnswer::NoAdapter) {
        const std::string text = Cp932Literal("ＴＡから設定を読み込めませんでした。") + std::string("(") +
                                 TaAnswerText(answer) + ")\n" +
                                 Cp932Literal("一覧の表示はＴＡの設定と違うことがあります。");
        MessageBox(Handle(), text, "Quilmo", MB_ICONWARNING | MB_OK);
    }
    CSettingsListDlg dialog(m_szModuleDir);
    dialog.DoModal(Handle());
}
