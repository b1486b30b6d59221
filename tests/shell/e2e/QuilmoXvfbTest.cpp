// The real program on a virtual X server against tasim on a pseudo-terminal,
// clicked with xdotool at client coordinates: a toggle reaches the adapter
// as its two commands, a page changed on a sub-screen is written when the
// user goes back, and the exit spot ends the process after writing
// Quilmo.ini. Skipped without Xvfb and xdotool.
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

class QuilmoXvfb : public ::testing::Test {
protected:
    void SetUp() override {
        if (!xvfb::Session::Available() || !xvfb::OnPath("xwd")) GTEST_SKIP() << "Xvfb, xdotool or xwd not installed";
        ASSERT_TRUE(m_x.Start()) << "Xvfb did not start";

        // The program keeps Quilmo.ini beside itself: it runs from a folder of its own.
        char pattern[] = "/tmp/quilmo-e2e-XXXXXX";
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

    bool Logged(const std::string& line) { return ReadFile(m_log).find(line + "\n") != std::string::npos; }

    // The program's visible windows titled Quilmo: the main window, and the
    // status popup while it is up.
    std::vector<std::string> QuilmoWindows() const {
        std::istringstream ids(m_x.Run("xdotool search --onlyvisible --name '^Quilmo$'"));
        std::vector<std::string> windows;
        for (std::string id; std::getline(ids, id);) windows.push_back(id);
        return windows;
    }

    // What the main window shows, as a digest of its pixels.
    std::string Picture() const { return m_x.Run("xwd -silent -id " + m_window + " | md5sum"); }

    // Clicks at a client point and waits until the window shows the effect.
    void ClickAt(int x, int y) {
        const std::string before = Picture();
        m_x.Run("xdotool mousemove --window " + m_window + " " + std::to_string(x) + " " + std::to_string(y) +
                " click 1");
        EXPECT_TRUE(WaitUntil([&] { return Picture() != before; })) << "nothing changed at " << x << "," << y;
    }

    // Starts the program against tasim and waits until its screen takes clicks.
    void StartQuilmo() {
        testsupport::ChildOptions options = m_x.On();
        options.env.push_back("QUILMO_COM1=" + m_tasim.Device());
        ASSERT_TRUE(m_quilmo.Start({m_folder + "/quilmo"}, options));
        // Detection ends with the full read under the status popup, which
        // stays two seconds; the screen takes clicks once it has gone.
        ASSERT_TRUE(WaitUntil([&] { return Logged("AT\\T"); })) << ReadFile(m_log);
        ASSERT_TRUE(WaitUntil([&] { return QuilmoWindows().size() == 2; })) << "no status popup";
        ASSERT_TRUE(WaitUntil([&] { return QuilmoWindows().size() == 1; }))
            << QuilmoWindows().size() << " windows named Quilmo: the status popup stays, or a message box came; "
            << "the adapter saw:\n" << ReadFile(m_log);
        m_window = QuilmoWindows().front();
    }

    xvfb::Session m_x;
    std::string m_folder, m_log, m_window;
    testsupport::ChildProcess m_quilmo;
    TasimProcess m_tasim;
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

TEST_F(QuilmoXvfb, WithoutADisplayItSaysHowToGetOne) {
    const testsupport::RunResult run = testsupport::Run({"env", "-u", "DISPLAY", m_folder + "/quilmo"});
    EXPECT_NE((run.out + run.err).find("xvfb-run"), std::string::npos) << run.out << run.err;
    EXPECT_EQ(run.code, 1);
}

}  // namespace
