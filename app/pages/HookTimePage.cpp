/*
 * Edits three hooking-time settings for both ports through six combo boxes whose selection index
 * is the record value. OnInitDialog fills each box with the ten item texts of its setting. Load
 * and Store move indices between the records and the selections, and Store then sends all three
 * settings for TEL1 and then for TEL2. DoDataExchange moves only the boxes' text into m_strTimes.
 */
#include "app/pages/HookTimePage.h"

#include "platform/dialog/DataExchange.h"
#include "platform/text/Cp932.h"
#include "res/dialogs/PageControlIds.h"
#include "res/dialogs/PageDialogs.h"

namespace {

namespace ids = res::page_ids::hook_time;

// In the same order as kBoxIds and kItems: index 0 is the valid time, 1 the on-hook time and 2 the
// finish time.
constexpr int kSettings[3] = {25, 26, 27};
// The boxes of each setting: TEL1, TEL2.
constexpr std::array kBoxIds = {ids::kValidTimeBoxes, ids::kOnHookTimeBoxes, ids::kFinishTimeBoxes};
constexpr int kItemCount = 10;

// Item n of setting s is the text shown for value n; for example, value 9 of setting 27 shows 約
// 9秒.
const char* const kItems[3][kItemCount] = {
    {"約 0.03秒", "約 0.1秒", "約 0.2秒", "約 0.3秒", "約 0.4秒", "約 0.5秒", "約 0.6秒", "約 0.7秒", "約 0.8秒",
     "約 0.9秒"},
    {"約 0.2秒", "約 0.3秒", "約 0.4秒", "約 0.5秒", "約 0.6秒", "約 0.7秒", "約 0.8秒", "約 0.9秒", "約 1秒",
     "約 2秒"},
    {"約 0.5秒", "約 1秒", "約 2秒", "約 3秒", "約 4秒", "約 5秒", "約 6秒", "約 7秒", "約 8秒", "約 9秒"},
};

}  // namespace

platform::ComboBoxRef CHookTimePage::Box(int id) const {
    // Each call attaches the dialog item with this id to a new reference.
    platform::ComboBoxRef box;
    box.Attach(GetDlgItem(id));
    return box;
}

CHookTimePage::CHookTimePage() : CSettingPage(res::IDD_HOOKTIME) {
    OnPageLoad([this] { Load(); });
    OnPageStore([this] { Store(); });
}

bool CHookTimePage::OnInitDialog() {
    bool result = CSettingPage::OnInitDialog();
    for (int setting = 0; setting < 3; ++setting) {
        for (int id : kBoxIds[setting]) {
            platform::ComboBoxRef box = Box(id);
            // The box is emptied before filling so that the items are not added twice to a box
            // that already holds them.
            box.ResetContent();
            for (const char* item : kItems[setting]) box.AddString(platform::Cp932Literal(item));
        }
    }
    return result;
}

void CHookTimePage::DoDataExchange(platform::DataExchange& dx) {
    for (int setting = 0; setting < 3; ++setting) {
        for (int port = 0; port < 2; ++port) {
            // The field index is setting * 2 + port; for example, TEL2 of the finish time (2, 1)
            // is m_strTimes[5].
            platform::DDX_Text(dx, kBoxIds[setting][port], m_strTimes[setting * 2 + port]);
        }
    }
}

void CHookTimePage::Load() {
    // The text is exchanged first so that the selections set afterwards are what the boxes finally
    // show.
    UpdateData(false);
    for (int setting = 0; setting < 3; ++setting) {
        for (int port = 0; port < 2; ++port) {
            // Value n selects item n of the box.
            const int value = *Records()[port].FieldOf(kSettings[setting]).number;
            Box(kBoxIds[setting][port]).SetCurSel(value);
        }
    }
}

void CHookTimePage::Store() {
    UpdateData(true);
    for (int setting = 0; setting < 3; ++setting) {
        for (int port = 0; port < 2; ++port) {
            *Records()[port].FieldOf(kSettings[setting]).number = Box(kBoxIds[setting][port]).GetCurSel();
        }
    }
    // All three settings of one record are sent before the next record, so 25, 26 and 27 go out
    // for TEL1 before TEL2.
    for (CAnaSetting& record : Records()) {
        for (int setting : kSettings) SendSetting(record, setting);
    }
}
