/*
 * Implements the generic trackbar page. OnInitDialog gives each trackbar the range 0 to
 * maxPosition and, when positionsOnCreate is set, the positions from the records. Load binds the
 * controls and sets the positions again. Store writes the positions into both records and sends
 * the setting for both ports.
 */
#include "app/pages/PortTrackbarPage.h"

#include "platform/dialog/DataExchange.h"

CPortTrackbarPage::CPortTrackbarPage(const PortTrackbarPageData& data) : CSettingPage(data.templateId), m_data(data) {
    OnPageLoad([this] { Load(); });
    OnPageStore([this] { Store(); });
}

bool CPortTrackbarPage::OnInitDialog() {
    bool result = CSettingPage::OnInitDialog();
    // The range is set before any position, so a record value beyond it lands at the nearer end.
    for (const platform::TrackbarRef& track : m_tracks) track.SetRange(0, m_data.maxPosition);
    if (m_data.positionsOnCreate) SetPositionsFromRecords();
    return result;
}

void CPortTrackbarPage::DoDataExchange(platform::DataExchange& dx) {
    // The exchange binds m_tracks to the trackbar controls instead of moving values.
    for (int port = 0; port < 2; ++port) platform::DDX_Control(dx, m_data.trackIds[port], m_tracks[port]);
}

int& CPortTrackbarPage::Field(int nPort) const { return *Records()[nPort].FieldOf(m_data.setting).number; }

void CPortTrackbarPage::SetPositionsFromRecords() {
    for (int port = 0; port < 2; ++port) m_tracks[port].SetPos(Field(port));
}

void CPortTrackbarPage::Load() {
    // The trackbars are bound before SetPositionsFromRecords uses them.
    UpdateData(false);
    SetPositionsFromRecords();
}

void CPortTrackbarPage::Store() {
    UpdateData(true);
    // The position becomes the value; for example, a TEL1 trackbar at 4 writes 4 into the TEL1
    // record.
    for (int port = 0; port < 2; ++port) Field(port) = m_tracks[port].GetPos();
    SendSettingForBothPorts(m_data.setting);
}
