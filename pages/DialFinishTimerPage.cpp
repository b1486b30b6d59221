#include "pages/DialFinishTimerPage.h"

#include "platform/ui/WindowApi.h"
#include "res/dialogs/PageDialogs.h"

namespace {

constexpr int kSetting = 21;
constexpr int kMaxSeconds = 9;

}  // namespace

CDialFinishTimerPage::CDialFinishTimerPage() : CSettingPage(res::IDD_DIALFINISHTIMER) {
    OnPageLoad([this] { Load(); });
    OnPageStore([this] { Store(); });
}

bool CDialFinishTimerPage::OnInitDialog() {
    bool result = CSettingPage::OnInitDialog();
    for (platform::ControlRef* track : {&m_trackTel1, &m_trackTel2}) {
        platform::SendMessage(track->Handle(), platform::TBM_SETRANGEMIN, false, 0);
        platform::SendMessage(track->Handle(), platform::TBM_SETRANGEMAX, false, kMaxSeconds);
    }
    return result;
}

void CDialFinishTimerPage::DoDataExchange(platform::DataExchange& dx) {
    platform::DDX_Control(dx, 1026, m_trackTel1);
    platform::DDX_Control(dx, 1027, m_trackTel2);
}

void CDialFinishTimerPage::Load() {
    platform::SendMessage(m_trackTel1.Handle(), platform::TBM_SETPOS, true, g_anaSetting[0].m_anaDialFinishTimer);
    platform::SendMessage(m_trackTel2.Handle(), platform::TBM_SETPOS, true, g_anaSetting[1].m_anaDialFinishTimer);
    UpdateData(false);
}

void CDialFinishTimerPage::Store() {
    UpdateData(true);
    g_anaSetting[0].m_anaDialFinishTimer = static_cast<int>(platform::SendMessage(m_trackTel1.Handle(), platform::TBM_GETPOS));
    g_anaSetting[1].m_anaDialFinishTimer = static_cast<int>(platform::SendMessage(m_trackTel2.Handle(), platform::TBM_GETPOS));
    SendSetting(g_anaSetting[0], kSetting);
    SendSetting(g_anaSetting[1], kSetting);
}
