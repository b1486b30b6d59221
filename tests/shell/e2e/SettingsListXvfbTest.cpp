// The settings list of the real program on a virtual X server against
// tasim, clicked with xdotool: the list opens from its spot, and a settings
// file saved from it has the bytes that quilmo-cli, over the same model,
// writes for the same adapter. Skipped without Xvfb and xdotool.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>

#include "tests/support/ChildProcess.h"
#include "tests/support/Files.h"
#include "tests/support/TasimProcess.h"
#include "tests/support/Waiting.h"
#include "tests/support/XvfbSession.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ReadFile;
using testsupport::WaitUntil;

struct Size {
    int width = 0, height = 0;
};

class SettingsListXvfb : public ::testing::Test {
protected:
    void SetUp() override {
        if (!xvfb::Session::Available()) GTEST_SKIP() << "Xvfb or xdotool not installed";
        ASSERT_TRUE(m_x.Start()) << "Xvfb did not start";
        char pattern[] = "/tmp/quilmo-e2e-list-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
        fs::copy_file(QUILMO_EXECUTABLE, m_folder + "/quilmo");
        fs::permissions(m_folder + "/quilmo", fs::perms::owner_all);
        m_log = m_folder + "/commands.log";
        ASSERT_TRUE(m_tasim.Start(TASIM_EXECUTABLE, {"--model", "1", "--log", m_log}));
    }

    void TearDown() override {
        m_quilmo.Stop();
        m_tasim.Stop();
        m_x.Stop();
        if (!m_folder.empty()) fs::remove_all(m_folder);
    }

    // The first visible window with this title; empty when there is none.
    std::string WindowNamed(const std::string& title) const {
        std::istringstream ids(m_x.Run("xdotool search --onlyvisible --name '^" + title + "$'"));
        std::string id;
        std::getline(ids, id);
        return id;
    }

    Size SizeOf(const std::string& window) const {
        std::istringstream lines(m_x.Run("xdotool getwindowgeometry --shell " + window));
        Size size;
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("WIDTH=", 0) == 0) size.width = std::stoi(line.substr(6));
            if (line.rfind("HEIGHT=", 0) == 0) size.height = std::stoi(line.substr(7));
        }
        return size;
    }

    // Clicks the centre of a control given in the dialog units of a dialog
    // whose client area is cx x cy units.
    void ClickControl(const std::string& window, int cx, int cy, int x, int y, int w, int h) {
        const Size size = SizeOf(window);
        const long px = std::lround((x + w / 2.0) * size.width / cx);
        const long py = std::lround((y + h / 2.0) * size.height / cy);
        m_x.Run("xdotool mousemove --window " + window + " " + std::to_string(px) + " " + std::to_string(py) +
                " click 1");
    }

    xvfb::Session m_x;
    std::string m_folder, m_log;
    testsupport::ChildProcess m_quilmo;
    TasimProcess m_tasim;
};

TEST_F(SettingsListXvfb, TheListSavesTheSettingsAsTheModelWritesThem) {
    testsupport::ChildOptions options = m_x.On();
    options.env.push_back("QUILMO_COM1=" + m_tasim.Device());
    ASSERT_TRUE(m_quilmo.Start({m_folder + "/quilmo"}, options));
    // The status popup after detection goes away before the screen takes clicks.
    ASSERT_TRUE(WaitUntil([&] {
        std::istringstream ids(m_x.Run("xdotool search --onlyvisible --name '^Quilmo$'"));
        int count = 0;
        for (std::string id; std::getline(ids, id);) ++count;
        return count == 1 && ReadFile(m_log).find("AT\\T\n") != std::string::npos;
    })) << ReadFile(m_log);
    const std::string main = WindowNamed("Quilmo");

    m_x.Run("xdotool mousemove --window " + main + " 247 378 click 1");  // 設定の一覧表示
    std::string list;
    ASSERT_TRUE(WaitUntil([&] { return !(list = WindowNamed("設定値の一覧表示")).empty(); }));
    ClickControl(list, 299, 249, 15, 205, 55, 15);  // 設定の保存
    std::string save;
    ASSERT_TRUE(WaitUntil([&] { return !(save = WindowNamed("名前を付けて保存")).empty(); }));
    ClickControl(save, 280, 170, 60, 133, 152, 12);  // the file name
    m_x.Run("xdotool type --window " + save + " '" + m_folder + "/saved'");
    m_x.Run("xdotool key --window " + save + " Return");
    const std::string saved = m_folder + "/saved.apd";
    ASSERT_TRUE(WaitUntil([&] { return fs::exists(saved) && WindowNamed("名前を付けて保存").empty(); }));
    ClickControl(list, 299, 249, 235, 205, 50, 34);  // OK
    ASSERT_TRUE(WaitUntil([&] { return WindowNamed("設定値の一覧表示").empty(); }));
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
