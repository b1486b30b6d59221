// The settings list of the real program on a virtual X server against
// tasim, clicked with xdotool: the list opens from its spot, and a settings
// file saved from it has the bytes that quilmo-cli, over the same model,
// writes for the same adapter. Skipped without Xvfb and xdotool.
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>

#include "tests/app/shell/e2e/ProgramOnXvfb.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ReadFile;
using testsupport::WaitUntil;

class SettingsListXvfb : public ProgramOnXvfb {
protected:
    // Clicks the centre of a control given in the dialog units of a dialog
    // whose client area is cx x cy units.
    void ClickControl(const std::string& window, int cx, int cy, int x, int y, int w, int h) {
        const Size size = SizeOf(window);
        const long px = std::lround((x + w / 2.0) * size.width / cx);
        const long py = std::lround((y + h / 2.0) * size.height / cy);
        ClickIn(window, static_cast<int>(px), static_cast<int>(py));
    }
};

TEST_F(SettingsListXvfb, TheListSavesTheSettingsAsTheModelWritesThem) {
    const std::string main = StartProgram();
    ASSERT_FALSE(main.empty());

    m_x.Run("xdotool mousemove --window " + main + " 247 378 click 1");  // 設定の一覧表示
    std::string list;
    ASSERT_TRUE(WaitUntil([&] { return !(list = Window("設定値の一覧表示")).empty(); }));
    ClickControl(list, 299, 249, 15, 205, 55, 15);  // 設定の保存
    std::string save;
    ASSERT_TRUE(WaitUntil([&] { return !(save = Window("名前を付けて保存")).empty(); }));
    ClickControl(save, 280, 170, 60, 133, 152, 12);  // the file name
    m_x.Run("xdotool type --window " + save + " '" + m_folder + "/saved'");
    m_x.Run("xdotool key --window " + save + " Return");
    const std::string saved = m_folder + "/saved.apd";
    ASSERT_TRUE(WaitUntil([&] { return fs::exists(saved) && Window("名前を付けて保存").empty(); }));
    ClickControl(list, 299, 249, 235, 205, 50, 34);  // OK
    ASSERT_TRUE(WaitUntil([&] { return Window("設定値の一覧表示").empty(); }));
    m_x.Run("xdotool mousemove --window " + main + " 521 386 click 1");  // exit
    EXPECT_EQ(m_quilmo.Wait(), 0);

    // The same adapter, read and written by quilmo-cli.
    const std::string reference = m_folder + "/reference.apd";
    const testsupport::RunResult run =
        testsupport::Run({QUILMO_CLI_EXECUTABLE, "save-settings", reference}, {"QUILMO_COM1=" + m_tasim.Device()});
    ASSERT_EQ(run.code, 0) << run.out << run.err;
    EXPECT_EQ(ReadFile(saved), ReadFile(reference));
    EXPECT_NE(ReadFile(saved).find("[TEL2]\r\n"), std::string::npos);
}

}  // namespace
