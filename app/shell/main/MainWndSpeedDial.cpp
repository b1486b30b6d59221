// The main screen's speed-dial, relay and callback spots.
#include <memory>

#include "app/help/BalloonWnd.h"
#include "app/shell/main/MainWnd.h"
#include "app/speeddial/CallBackDlg.h"
#include "app/speeddial/TansyukuDlg.h"
#include "app/speeddial/TyuukeiDlg.h"

// Modal: returns when the dialog closes, and the main screen is not redrawn afterwards.
void CMainWnd::OpenSpeedDial() {
    CTansyukuDlg dialog(Handle());
    dialog.DoModal();
}

void CMainWnd::OpenRelay() {
    CTyuukeiDlg dialog(Handle());
    dialog.DoModal();
    // The lamps are redrawn from the records into the back buffer, then the whole window is
    // invalidated to show them.
    RefreshTopView();
    InvalidateAll();
}

void CMainWnd::OpenCallBack() {
    CCallBackDlg dialog(Handle(), std::make_unique<CBalloonWnd>());
    dialog.DoModal();
    RefreshTopView();
    InvalidateAll();
}
