#include "app/pages/LcdLightPage.h"

#include "platform/dialog/DataExchange.h"
#include "res/dialogs/PageControlIds.h"
#include "res/dialogs/PageDialogs.h"

namespace {

namespace ids = res::page_ids::lcd_light;

constexpr int kSetting = 36;

// The rows run from "明るさをかえない" (2) down to "消灯する" (0), so row and
// value map onto each other the same way in both directions; values and
// rows outside 0 to 2 leave their target as it was.
bool Mirror(int from, int& to) {
    if (from < 0 || from > 2) return false;
    to = 2 - from;
    return true;
}

}  // namespace

CLcdLightPage::CLcdLightPage() : CSettingPage(res::IDD_LCDLIGHT) {
    OnPageLoad([this] { Load(); });
    OnPageStore([this] { Store(); });
}

void CLcdLightPage::DoDataExchange(platform::DataExchange& dx) { platform::DDX_Radio(dx, ids::kRows[0], m_nLcdLight); }

void CLcdLightPage::Load() {
    Mirror(Records()[0].m_anaLcdLight, m_nLcdLight);
    UpdateData(false);
}

void CLcdLightPage::Store() {
    UpdateData(true);
    Mirror(m_nLcdLight, Records()[0].m_anaLcdLight);
    SendSetting(Records()[0], kSetting);
}
