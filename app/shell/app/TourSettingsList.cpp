#include "app/shell/app/ScreenshotTour.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include <sys/stat.h>

#include "app/shell/main/MainWnd.h"
#include "platform/dialog/FileDialog.h"
#include "platform/system/LocalTime.h"
#include "platform/text/Cp932.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/headless/Headless.h"
#include "res/dialogs/SettingsListControlIds.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// A new folder for the file dialogs' sample files, at a place that reads the
// same from run to run ($TMPDIR/quilmo-tour) unless another run holds it;
// empty when none can be made.
fs::path MakeSampleFolder() {
    std::error_code ignored;
    const fs::path usual = fs::temp_directory_path(ignored) / "quilmo-tour";
    if (mkdir(usual.c_str(), 0700) == 0) return usual;
    std::string pattern = usual.string() + "-XXXXXX";
    return mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
}

}  // namespace

// The settings list with its file dialogs (in a folder of Japanese file
// names, removed afterwards), then the clock and alarm dialogs on a
// fixed date, reached as their switched-off spots would reach them.
void ScreenshotTour::ShootSettingsList() {
    namespace list = res::settings_list_ids;
    const auto item = [](int id) { return GetDlgItem(GetActiveWindow(), id); };
    const auto press = [item](int id) { headless::Click(item(id), {5, 5}); };
    std::error_code ignored;
    const fs::path files = MakeSampleFolder();
    if (files.empty()) {
        std::fprintf(stderr, "quilmo: cannot create a folder for the sample files\n");
        ++m_failures;
        return;
    }
    for (const char* name : {"設定の控え.apd", "工場出荷時.APD", "短縮番号一覧.APN", "home.apd"}) {
        std::ofstream(files / name, std::ios::app);
    }
    const fs::path before = fs::current_path(ignored);
    fs::current_path(files, ignored);
    // A shot settles the display and so runs whatever waits for the loop to
    // go idle: each step queues the next one only after its shot.
    headless::WhenIdle([this, item, press] {
        Shot("settings-list.png");
        headless::WhenIdle([this, item, press] {
            SetWindowText(item(kFileDialogName), Utf8ToCp932("設定の控え２"));
            Shot("settings-save.png");
            headless::WhenIdle([this, press] {
                headless::WhenIdle([this, press] {
                    Shot("settings-open.png");
                    headless::WhenIdle([press] { press(IDOK); });
                    headless::PressKey(VK_ESCAPE);
                });
                press(list::kLoadSpeedDial);
            });
            headless::PressKey(VK_ESCAPE);
        });
        press(list::kSaveSettings);
    });
    Click(Centre(SPOT_SETTINGS_LIST));
    fs::current_path(before, ignored);
    fs::remove_all(files, ignored);

    SetFixedLocalTime(LocalTime{2026, 12, 16, 18, 30, 0});
    headless::WhenIdle([this, press] {
        Shot("clock.png");
        press(IDCANCEL);
    });
    m_app.MainWnd()->RunTopSpotAction(SPOT_DATE_TIME);
    headless::RunUntilIdle();
    headless::WhenIdle([this, press] {
        Shot("alarm.png");
        press(IDCANCEL);
    });
    m_app.MainWnd()->RunTopSpotAction(SPOT_ALARM);
    headless::RunUntilIdle();
    SetFixedLocalTime(std::nullopt);
}
