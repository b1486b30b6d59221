/*
 * Shows setting 4 of both records as one check box per port and, on store, writes the check states
 * back and sends the setting for each port; when the TEL1 record is model 1 the page's controls
 * are disabled.
 */
#include "pages/GijiNariwakePage.h"

#include "platform/dialog/DataExchange.h"
#include "res/dialogs/PageDialogs.h"

namespace {

constexpr int kSetting = 4;
// The controls disabled for model 1, including the two check boxes 1027 and 1028.
constexpr int kPageControls[] = {1017, 1018, 1027, 1028, 1004};

}  // namespace

// The "短縮番号の登録" button has no handler yet.
CGijiNariwakePage::CGijiNariwakePage() : CSettingPage(res::IDD_GIJINARIWAKE) {
    OnPageLoad([this] { Load(); });
    OnPageStore([this] { Store(); });
}

bool CGijiNariwakePage::OnInitDialog() {
    bool result = CSettingPage::OnInitDialog();
    // Only the TEL1 record's model decides, for both ports.
    if (g_anaSetting[0].m_nModel == 1) {
        for (int id : kPageControls) EnableDlgItem(id, false);
    }
    return result;
}

void CGijiNariwakePage::DoDataExchange(platform::DataExchange& dx) {
    platform::DDX_Check(dx, 1027, m_nTel1Check);
    platform::DDX_Check(dx, 1028, m_nTel2Check);
}

void CGijiNariwakePage::Load() {
    m_nTel1Check = g_anaSetting[0].m_anaGijiNariwake;
    m_nTel2Check = g_anaSetting[1].m_anaGijiNariwake;
    UpdateData(false);
}

void CGijiNariwakePage::Store() {
    UpdateData(true);
    // The check states go into the records unchanged, then TEL1 and TEL2 are sent in turn.
    g_anaSetting[0].m_anaGijiNariwake = m_nTel1Check;
    g_anaSetting[1].m_anaGijiNariwake = m_nTel2Check;
    SendSetting(g_anaSetting[0], kSetting);
    SendSetting(g_anaSetting[1], kSetting);
}
