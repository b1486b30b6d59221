// The real program on a virtual X server against tasim on a pseudo-terminal,
// clicked with xdotool at client coordinates: a toggle reaches the adapter
// as its two commands, a page changed on a sub-screen is written when the
// user goes back, and the exit spot ends the process after writing
// Quilmo.ini. Skipped without Xvfb and xdotool.
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/shell/e2e/ProgramOnXvfb.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ReadFile;
using testsupport::WaitUntil;

class QuilmoXvfb : public ProgramOnXvfb {
protected:
    // Clicks at a client point of the main window and waits until it shows the effect.
    void ClickAt(int x, int y) { ClickAndSee(m_window, x, y); }

    void StartQuilmo() {
        m_window = StartProgram();
        ASSERT_FALSE(m_window.empty());
    }

    std::string m_window;
};

TEST_F(QuilmoXvfb, ToggleReachesTheAdapterAndTheExitSpotEndsTheProgram) {
    StartQuilmo();
    if (HasFatalFailure()) return;
    ClickAt(489, 119);  // the relay toggle
    EXPECT_TRUE(WaitUntil([&] { return Logged("AT\\T1/1*31") && Logged("AT\\T2/1*30"); })) << ReadFile(m_log);

    m_x.Run("xdotool mousemove --window " + m_window + " 521 386 click 1");  // exit
    EXPECT_EQ(m_quilmo.Wait(), 0);
    EXPECT_TRUE(Logged("AT\\T1/9*#"));
    EXPECT_EQ(ReadFile(m_folder + "/Quilmo.ini"), "[Quilmo]\r\nDialNo=\r\nSubDialNo=\r\nBalloonHelp=1\r\n");
}

TEST_F(QuilmoXvfb, ExtensionRingChangedOnMottoIsWrittenOnTheWayBack) {
    StartQuilmo();
    if (HasFatalFailure()) return;
    ClickAt(135, 184);  // もっと設定
    ClickAt(106, 117);  // 内線呼出音
    ClickAt(440, 190);  // TEL2: "プル、プル" instead of the factory's first row
    ClickAt(520, 387);  // 戻る
    // Written once, on the way back, together with TEL1's value.
    const std::string pair = "AT\\T1/9*30\nAT\\T2/9*31\n";
    EXPECT_TRUE(WaitUntil([&] { return ReadFile(m_log).find(pair) != std::string::npos; })) << ReadFile(m_log);
    const std::string log = ReadFile(m_log);
    EXPECT_EQ(log.find("AT\\T2/9*31"), log.find(pair) + pair.find("AT\\T2/9*31")) << log;
    EXPECT_EQ(log.find("AT\\T2/9*31"), log.rfind("AT\\T2/9*31")) << log;
}

TEST_F(QuilmoXvfb, ALostDisplayEndsTheProgramAsItsExitDoes) {
    StartQuilmo();
    if (HasFatalFailure()) return;
    ASSERT_FALSE(fs::exists(m_folder + "/Quilmo.ini")) << "the file is written at the exit only";
    m_x.Stop();
    EXPECT_EQ(m_quilmo.Wait(), 1);
    EXPECT_EQ(ReadFile(m_folder + "/Quilmo.ini"), "[Quilmo]\r\nDialNo=\r\nSubDialNo=\r\nBalloonHelp=1\r\n");
}

// A bad command line is refused before the display is needed; a good one
// goes on to open it.
TEST_F(QuilmoXvfb, BadArgumentsAreRefusedBeforeAnyWindow) {
    const struct {
        std::vector<std::string> args;
        int code;
        const char* says;
    } cases[] = {
        {{"--bogus"}, 2, "quilmo: unknown option '--bogus'\n(quilmo --help shows the usage)\n"},
        {{"1", "2", "3"}, 2, "quilmo: too many arguments: at most PORT and MODEL\n"},
        {{"1", "7"}, 2, "quilmo: MODEL is 1, 2, 3, 4, 10 or 11, not '7'\n"},
        {{"2", "1"}, 1, "xvfb-run"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> command = {"env", "-u", "DISPLAY", m_folder + "/quilmo"};
        command.insert(command.end(), c.args.begin(), c.args.end());
        const testsupport::RunResult run = testsupport::Run(command);
        EXPECT_EQ(run.code, c.code) << c.args[0];
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

TEST_F(QuilmoXvfb, WithoutADisplayItSaysHowToGetOne) {
    const testsupport::RunResult run = testsupport::Run({"env", "-u", "DISPLAY", m_folder + "/quilmo"});
    EXPECT_NE((run.out + run.err).find("xvfb-run"), std::string::npos) << run.out << run.err;
    EXPECT_EQ(run.code, 1);
}

}  // namespace
