// The main screen's speed-dial, relay and callback spots.
#include <memory>

#include "platform/ui/WindowApi.h"
#include "app/help/BalloonWnd.h"
#include "app/shell/main/MainWnd.h"
#include "app/speeddial/CallBackDlg.h"
#include "app/speeddial/TansyukuDlg.h"
#include "app/speeddial/TyuukeiDlg.h"

namespace {

// The callback dialog's balloon is the program's own hover balloon.
class CDialogBalloon : public CHoverBalloon {
public:
    bool Create(platform::Hwnd parent) override { return m_wnd.Create(parent); }
    void Destroy() override { platform::DestroyWindow(m_wnd.Handle()); }
    platform::Hwnd Handle() const override { return m_wnd.Handle(); }
    void SetAnchor(const platform::Rect& rc) override { m_wnd.SetAnchor(rc); }
    void SetLine(int n, std::string_view text) override { m_wnd.SetLine(n, text); }
    void PostUpdate() override { m_wnd.PostUpdate(); }

private:
    CBalloonWnd m_wnd;
};

}  // namespace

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
    CCallBackDlg dialog(Handle(), std::make_unique<CDialogBalloon>());
    dialog.DoModal();
    RefreshTopView();
    InvalidateAll();
}
