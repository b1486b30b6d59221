/*
 * Shows setting 22 of both records as two check boxes per port, outgoing and incoming, and
 * rebuilds the value from the boxes on store before sending it for each port.
 */
#include "pages/HistoryPage.h"

#include "platform/dialog/DataExchange.h"
#include "res/dialogs/PageDialogs.h"

namespace {

constexpr int kSetting = 22;

// Values outside 0 to 3 leave the boxes as they were.
void SplitHistory(int value, int& outgoing, int& incoming) {
    // Example: 3 checks both boxes and 2 only incoming; 5 or -1 changes nothing, so the boxes keep
    // what they held before.
    if (value < 0 || value > 3) return;
    outgoing = value & 1;
    incoming = (value >> 1) & 1;
}

}  // namespace

CHistoryPage::CHistoryPage() : CSettingPage(res::IDD_HISTORY) {
    OnPageLoad([this] { Load(); });
    OnPageStore([this] { Store(); });
}

void CHistoryPage::DoDataExchange(platform::DataExchange& dx) {
    platform::DDX_Check(dx, 1027, m_nTel1Outgoing);
    platform::DDX_Check(dx, 1028, m_nTel1Incoming);
    platform::DDX_Check(dx, 1029, m_nTel2Outgoing);
    platform::DDX_Check(dx, 1030, m_nTel2Incoming);
}

void CHistoryPage::Load() {
    SplitHistory(g_anaSetting[0].m_anaHistory, m_nTel1Outgoing, m_nTel1Incoming);
    SplitHistory(g_anaSetting[1].m_anaHistory, m_nTel2Outgoing, m_nTel2Incoming);
    UpdateData(false);
}

void CHistoryPage::Store() {
    UpdateData(true);
    // Outgoing gives bit 0 and incoming bit 1, so incoming alone stores 2 and both store 3; a
    // record value outside 0 to 3 is overwritten here.
    g_anaSetting[0].m_anaHistory = m_nTel1Outgoing + 2 * m_nTel1Incoming;
    g_anaSetting[1].m_anaHistory = m_nTel2Outgoing + 2 * m_nTel2Incoming;
    SendSetting(g_anaSetting[0], kSetting);
    SendSetting(g_anaSetting[1], kSetting);
}
