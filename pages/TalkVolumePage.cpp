#include "pages/TalkVolumePage.h"

#include "platform/ui/WindowApi.h"
#include "res/dialogs/PageDialogs.h"

namespace {

constexpr int kSetting = 30;
constexpr int kMaxVolume = 4;

}  // namespace

CTalkVolumePage::CTalkVolumePage() : CSettingPage(res::IDD_TALKVOLUME) {
    OnPageLoad([this] { Load(); });
    OnPageStore([this] { Store(); });
}

bool CTalkVolumePage::OnInitDialog() {
    bool result = CSettingPage::OnInitDialog();
    for (platform::ControlRef* track : {&m_trackTel1, &m_trackTel2}) {
        platform::SendMessage(track->Handle(), platform::TBM_SETRANGEMIN, false, 0);
        platform::SendMessage(track->Handle(), platform::TBM_SETRANGEMAX, false, kMaxVolume);
    }
    SetPositionsFromRecords();
    return result;
}

void CTalkVolumePage::DoDataExchange(platform::DataExchange& dx) {
    platform::DDX_Control(dx, 1026, m_trackTel1);
    platform::DDX_Control(dx, 1027, m_trackTel2);
}

void CTalkVolumePage::SetPositionsFromRecords() {
    platform::SendMessage(m_trackTel1.Handle(), platform::TBM_SETPOS, true, g_anaSetting[0].m_anaTalkVolume);
    platform::SendMessage(m_trackTel2.Handle(), platform::TBM_SETPOS, true, g_anaSetting[1].m_anaTalkVolume);
}

void CTalkVolumePage::Load() {
    UpdateData(false);
    SetPositionsFromRecords();
}

void CTalkVolumePage::Store() {
    UpdateData(true);
    g_anaSetting[0].m_anaTalkVolume = static_cast<int>(platform::SendMessage(m_trackTel1.Handle(), platform::TBM_GETPOS));
    g_anaSetting[1].m_anaTalkVolume = static_cast<int>(platform::SendMessage(m_trackTel2.Handle(), platform::TBM_GETPOS));
    SendSetting(g_anaSetting[0], kSetting);
    SendSetting(g_anaSetting[1], kSetting);
}
