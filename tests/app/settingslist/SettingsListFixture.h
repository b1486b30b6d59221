#pragma once
// The program against the simulated adapter with its settings list open:
// steps that run in turn whenever the window in front waits for the user,
// and the controls of the list and of the file dialogs.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/controls/ControlMessages.h"
#include "platform/controls/ListBox.h"
#include "platform/dialog/FileDialog.h"
#include "platform/dialog/MessageBox.h"
#include "platform/text/Cp932.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/headless/Headless.h"
#include "res/dialogs/SettingsListControlIds.h"
#include "platform/dialog/HeadlessDriver.h"
#include "tests/support/MainWindowFixture.h"

namespace list_test {

namespace ids = res::settings_list_ids;
using Step = std::function<void()>;

inline std::string Sj(const char* utf8) { return platform::Utf8ToCp932(utf8); }

inline platform::Hwnd Front() { return platform::GetActiveWindow(); }
inline platform::Hwnd Item(int id) { return platform::GetDlgItem(Front(), id); }

inline void ClickButton(int id) { platform::headless::Click(Item(id), {5, 5}); }

inline std::vector<std::string> Lines(int listId) {
    const platform::Hwnd list = Item(listId);
    std::vector<std::string> lines;
    const int count = static_cast<int>(platform::SendMessage(list, platform::LB_GETCOUNT));
    for (int i = 0; i < count; ++i) lines.push_back(platform::ListBoxText(list, i));
    return lines;
}

// The lines the list should show for a record.
inline std::vector<std::string> ExpectedLines(const CAnaSetting& record) {
    std::vector<std::string> lines;
    char line[kTextBufferSize];
    for (int n = 0; n < kSettingCount; ++n) {
        record.FormatDisplayLine(n, line);
        if (line[0]) lines.emplace_back(line);
    }
    return lines;
}

// Types a name (CP932) into the file dialog in front and presses Enter.
inline void ChooseFile(const std::string& name) {
    platform::SetWindowText(Item(platform::kFileDialogName), name);
    platform::SetFocus(Item(platform::kFileDialogName));
    platform::headless::PressKey(platform::VK_RETURN);
}

inline void Cancel() { platform::headless::PressKey(platform::VK_ESCAPE); }

}  // namespace list_test

class SettingsListTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        files = folder + "/files";
        std::filesystem::create_directory(files);
    }

    // Opens the list from its spot and runs the steps; the list is closed
    // with OK after them.
    void WithList(std::vector<list_test::Step> steps) {
        steps.push_back([] { list_test::ClickButton(platform::IDOK); });
        platform::headless::RunSteps(std::move(steps));
        ClickSpot(SPOT_SETTINGS_LIST);
    }

    // Where the test's own files go (the program's folder holds Quilmo.ini).
    std::string files;
};
