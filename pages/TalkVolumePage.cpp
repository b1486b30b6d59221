/*
 * Shows setting 30 of both records on one trackbar per port, range 0 to 4, and on store writes the
 * positions back and sends the setting for TEL1, then TEL2.
 */
#include "pages/TalkVolumePage.h"

#include "platform/dialog/DataExchange.h"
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
    m_trackTel1.SetRange(0, kMaxVolume);
    m_trackTel2.SetRange(0, kMaxVolume);
    // Positions are set right after the range, so the trackbars show the records from the start,
    // before any page load.
    SetPositionsFromRecords();
    return result;
}

void CTalkVolumePage::DoDataExchange(platform::DataExchange& dx) {
    platform::DDX_Control(dx, 1026, m_trackTel1);
    platform::DDX_Control(dx, 1027, m_trackTel2);
}

void CTalkVolumePage::SetPositionsFromRecords() {
    m_trackTel1.SetPos(g_anaSetting[0].m_anaTalkVolume);
    m_trackTel2.SetPos(g_anaSetting[1].m_anaTalkVolume);
}

void CTalkVolumePage::Load() {
    // Here the positions are set after the dialog exchange.
    UpdateData(false);
    SetPositionsFromRecords();
}

void CTalkVolumePage::Store() {
    UpdateData(true);
    // The positions read straight from the trackbars become the records' talk volumes.
    g_anaSetting[0].m_anaTalkVolume = m_trackTel1.GetPos();
    g_anaSetting[1].m_anaTalkVolume = m_trackTel2.GetPos();
    SendSetting(g_anaSetting[0], kSetting);
    SendSetting(g_anaSetting[1], kSetting);
}
