// The real program on a virtual X server against tasim: the はじめの設定 spot
// opens the wizard, which is clicked with xdotool along the path for one
// port (TEL2 only, with the call-waiting tone) to 完了; tasim's log then
// holds the four commands in order. Enter pressed as the wizard opens goes
// on to the next step. Skipped without Xvfb and xdotool.
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/shell/e2e/ProgramOnXvfb.h"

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

class WizardXvfb : public ProgramOnXvfb {
protected:
    void ClickIn(const std::string& window, Spot at) const { ProgramOnXvfb::ClickIn(window, at.x, at.y); }
    void ClickAndSee(const std::string& window, Spot at) const { ProgramOnXvfb::ClickAndSee(window, at.x, at.y); }

    // Starts the program and opens the wizard from its spot: the wizard's
    // window, empty when it did not open. logged is the log's size before.
    std::string OpenWizard(size_t& logged) {
        const std::string main = StartProgram();
        if (main.empty()) return {};
        logged = ReadFile(m_log).size();
        ClickIn(main, {144, 96});  // はじめの設定
        if (!WaitUntil([&] { return Windows("はじめの設定").size() == 1; })) return {};
        return Windows("はじめの設定").front();
    }
};

TEST_F(WizardXvfb, OnePortPathReachesTheAdapter) {
    size_t logged = 0;
    const std::string wizard = OpenWizard(logged);
    ASSERT_FALSE(wizard.empty()) << "the wizard did not open";
    ASSERT_TRUE(WaitUntil([&] { return !Picture(wizard).empty(); }));
    ClickIn(wizard, kNoDialIn);
    ClickAndSee(wizard, kNextButton);
    ClickAndSee(wizard, kTel2Only);
    ClickAndSee(wizard, kNextButton);
    ClickAndSee(wizard, kCatchOn);
    ClickIn(wizard, kNextButton);

    // The wizard's four settings and nothing else.
    const std::string want = "AT\\T1/5*#\nAT\\T2/5*#\nAT\\T1/3*0\nAT\\T2/3*5\n";
    EXPECT_TRUE(WaitUntil([&] { return ReadFile(m_log).substr(logged) == want; })) << ReadFile(m_log).substr(logged);
    EXPECT_TRUE(WaitUntil([&] { return Windows("はじめの設定").empty(); }));
}

// The wizard opens with the keyboard in its first page and 次へ as the
// default button: Enter at once goes on to the next step, it does not
// cancel.
TEST_F(WizardXvfb, EnterAtOnceGoesToTheNextStep) {
    size_t logged = 0;
    const std::string wizard = OpenWizard(logged);
    ASSERT_FALSE(wizard.empty()) << "the wizard did not open";
    ASSERT_TRUE(WaitForKeyboard(wizard));
    const std::string first = Picture(wizard);
    Keys("Return");
    EXPECT_TRUE(WaitUntil([&] { return Picture(wizard) != first; })) << "Enter did nothing";
    EXPECT_EQ(Windows("はじめの設定").size(), 1u) << "Enter closed the wizard";
    Keys("Escape");
    EXPECT_TRUE(WaitUntil([&] { return Windows("はじめの設定").empty(); }));
    EXPECT_EQ(ReadFile(m_log).substr(logged), "");
}

}  // namespace
