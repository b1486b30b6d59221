// The real program on a virtual X server against tasim: the はじめの設定 spot
// opens the wizard, which is clicked with xdotool along the path for one
// port (TEL2 only, with the call-waiting tone) to 完了; tasim's log then
// holds the four commands in order. Skipped without Xvfb and xdotool.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/Files.h"
#include "tests/support/TasimProcess.h"
#include "tests/support/Waiting.h"
#include "tests/support/XvfbSession.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ReadFile;
using testsupport::WaitUntil;

// Client points of the wizard (its 9-point font: 7 x 12 pixels per 4 x 8
// dialog units; the pages sit 10 pixels inside the client area).
struct Spot {
    int x, y;
};
constexpr Spot kNextButton{317, 288};
constexpr Spot kNoDialIn{62, 54};   // step 1, "ダイヤルイン契約をしていない"
constexpr Spot kTel2Only{263, 99};  // step 3, "ＴＥＬ２のみ"
constexpr Spot kCatchOn{62, 86};    // step 6, "いれる"

class WizardXvfb : public ::testing::Test {
protected:
    void SetUp() override {
        if (!xvfb::Session::Available() || !xvfb::OnPath("xwd")) GTEST_SKIP() << "Xvfb, xdotool or xwd not installed";
        ASSERT_TRUE(m_x.Start()) << "Xvfb did not start";
        char pattern[] = "/tmp/quilmo-wizard-e2e-XXXXXX";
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

    std::vector<std::string> Windows(const std::string& title) const {
        std::istringstream ids(m_x.Run("xdotool search --onlyvisible --name '^" + title + "$'"));
        std::vector<std::string> windows;
        for (std::string id; std::getline(ids, id);) windows.push_back(id);
        return windows;
    }

    std::string Picture(const std::string& window) const { return m_x.Run("xwd -silent -id " + window + " | md5sum"); }

    void ClickIn(const std::string& window, Spot at) const {
        m_x.Run("xdotool mousemove --window " + window + " " + std::to_string(at.x) + " " + std::to_string(at.y) +
                " click 1");
    }

    // Clicks and waits until the window shows the effect.
    void ClickAndSee(const std::string& window, Spot at) const {
        const std::string before = Picture(window);
        ClickIn(window, at);
        EXPECT_TRUE(WaitUntil([&] { return Picture(window) != before; })) << "nothing changed at " << at.x << "," << at.y;
    }

    xvfb::Session m_x;
    std::string m_folder, m_log;
    testsupport::ChildProcess m_quilmo;
    TasimProcess m_tasim;
};

TEST_F(WizardXvfb, OnePortPathReachesTheAdapter) {
    testsupport::ChildOptions options = m_x.On();
    options.env.push_back("QUILMO_COM1=" + m_tasim.Device());
    ASSERT_TRUE(m_quilmo.Start({m_folder + "/quilmo"}, options));
    ASSERT_TRUE(WaitUntil([&] { return ReadFile(m_log).find("AT\\T\n") != std::string::npos; })) << ReadFile(m_log);
    ASSERT_TRUE(WaitUntil([&] { return Windows("Quilmo").size() == 2; })) << "no status popup";
    ASSERT_TRUE(WaitUntil([&] { return Windows("Quilmo").size() == 1; })) << "the status popup stays";
    const std::string main = Windows("Quilmo").front();
    const size_t logged = ReadFile(m_log).size();

    ClickIn(main, {144, 96});  // はじめの設定
    ASSERT_TRUE(WaitUntil([&] { return Windows("はじめの設定").size() == 1; })) << "the wizard did not open";
    const std::string wizard = Windows("はじめの設定").front();
    ASSERT_TRUE(WaitUntil([&] { return !Picture(wizard).empty(); }));
    ClickIn(wizard, kNoDialIn);
    ClickAndSee(wizard, kNextButton);
    ClickAndSee(wizard, kTel2Only);
    ClickAndSee(wizard, kNextButton);
    ClickAndSee(wizard, kCatchOn);
    ClickIn(wizard, kNextButton);

    const std::string want = "AT\\T1/5*#\nAT\\T2/5*#\nAT\\T1/3*0\nAT\\T2/3*5\n";
    EXPECT_TRUE(WaitUntil([&] { return ReadFile(m_log).substr(logged) == want; })) << ReadFile(m_log).substr(logged);
    EXPECT_TRUE(WaitUntil([&] { return Windows("はじめの設定").empty(); }));
}

}  // namespace
