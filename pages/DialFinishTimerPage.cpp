/*
 * Shows setting 21 of both records on one trackbar per port and, on store, writes the positions
 * back into the records and sends the setting for TEL1, then TEL2.
 */
#include "pages/DialFinishTimerPage.h"

#include "platform/dialog/DataExchange.h"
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
    // The range 0 to 9 seconds is set once, when the dialog is initialised.
    m_trackTel1.SetRange(0, kMaxSeconds);
    m_trackTel2.SetRange(0, kMaxSeconds);
    return result;
}

void CDialFinishTimerPage::DoDataExchange(platform::DataExchange& dx) {
    platform::DDX_Control(dx, 1026, m_trackTel1);
    platform::DDX_Control(dx, 1027, m_trackTel2);
}

void CDialFinishTimerPage::Load() {
    m_trackTel1.SetPos(g_anaSetting[0].m_anaDialFinishTimer);
    m_trackTel2.SetPos(g_anaSetting[1].m_anaDialFinishTimer);
    UpdateData(false);
}

void CDialFinishTimerPage::Store() {
    // The dialog is read first, then the positions are taken straight from the trackbars.
    UpdateData(true);
    g_anaSetting[0].m_anaDialFinishTimer = m_trackTel1.GetPos();
    g_anaSetting[1].m_anaDialFinishTimer = m_trackTel2.GetPos();
    SendSetting(g_anaSetting[0], kSetting);
    SendSetting(g_anaSetting[1], kSetting);
}
