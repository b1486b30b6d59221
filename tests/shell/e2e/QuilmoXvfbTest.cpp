// The real program on a virtual X server against tasim on a pseudo-terminal,
// clicked with xdotool at client coordinates: a toggle reaches the adapter
// as its two commands, a page changed on a sub-screen is written when the
// user goes back, and the exit spot ends the process after writing
// Quilmo.ini. Skipped without Xvfb and xdotool.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "tests/support/TasimProcess.h"
#include "tests/support/XvfbSession.h"

namespace {

namespace fs = std::filesystem;
using xvfb::Eventually;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class QuilmoXvfb : public ::testing::Test {
protected:
    void SetUp() override {
        if (!xvfb::Session::Available()) GTEST_SKIP() << "Xvfb or xdotool not installed";
        ASSERT_TRUE(m_x.Start(120)) << "Xvfb did not start";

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
        xvfb::Stop(m_quilmo);
        m_tasim.Stop();
        m_x.Stop();
        if (!m_folder.empty()) fs::remove_all(m_folder);
    }

    bool Logged(const std::string& line) { return ReadFile(m_log).find(line + "\n") != std::string::npos; }

    void ClickAt(int x, int y) {
        m_x.Run("xdotool mousemove --window " + m_window + " " + std::to_string(x) + " " + std::to_string(y) +
                " click 1");
    }

    // Starts the program against tasim and waits until its screen takes clicks.
    void StartQuilmo() {
        m_quilmo = xvfb::Spawn({m_folder + "/quilmo"}, {"DISPLAY=" + m_x.Display(), "QUILMO_COM1=" + m_tasim.Device()});
        ASSERT_GT(m_quilmo, 0);
        m_window = m_x.FindByTitle("Quilmo");
        ASSERT_FALSE(m_window.empty());
        // Detection ends with the full read.
        ASSERT_TRUE(Eventually([&] { return Logged("AT\\T"); })) << ReadFile(m_log);
        // The status popup stays two seconds; the screen takes clicks after it.
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    }

    bool Exited(int* status) {
        return Eventually([&] { return waitpid(m_quilmo, status, WNOHANG) == m_quilmo; });
    }

    xvfb::Session m_x;
    std::string m_folder, m_log, m_window;
    pid_t m_quilmo = -1;
    TasimProcess m_tasim;
};

TEST_F(QuilmoXvfb, ToggleReachesTheAdapterAndTheExitSpotEndsTheProgram) {
    StartQuilmo();
    if (HasFatalFailure()) return;
    ClickAt(489, 119);  // the relay toggle
    EXPECT_TRUE(Eventually([&] { return Logged("AT\\T1/1*31") && Logged("AT\\T2/1*30"); })) << ReadFile(m_log);

    ClickAt(521, 386);  // exit
    int status = -1;
    ASSERT_TRUE(Exited(&status));
    m_quilmo = -1;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(Logged("AT\\T1/9*#"));
    EXPECT_EQ(ReadFile(m_folder + "/Quilmo.ini"), "[Quilmo]\r\nDialNo=\r\nSubDialNo=\r\nBalloonHelp=1\r\n");
}

TEST_F(QuilmoXvfb, ExtensionRingChangedOnMottoIsWrittenOnTheWayBack) {
    StartQuilmo();
    if (HasFatalFailure()) return;
    ClickAt(135, 184);  // もっと設定
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ClickAt(106, 117);  // 内線呼出音
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ClickAt(440, 190);  // TEL2: "プル、プル" instead of the factory's first row
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(Logged("AT\\T2/9*31"));
    ClickAt(520, 387);  // 戻る
    EXPECT_TRUE(Eventually([&] { return ReadFile(m_log).find("AT\\T1/9*30\nAT\\T2/9*31\n") != std::string::npos; }))
        << ReadFile(m_log);
}

TEST_F(QuilmoXvfb, ALostDisplayEndsTheProgramAsItsExitDoes) {
    StartQuilmo();
    if (HasFatalFailure()) return;
    ASSERT_FALSE(fs::exists(m_folder + "/Quilmo.ini")) << "the file is written at the exit only";
    m_x.Stop();
    int status = -1;
    ASSERT_TRUE(Exited(&status));
    m_quilmo = -1;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    EXPECT_EQ(ReadFile(m_folder + "/Quilmo.ini"), "[Quilmo]\r\nDialNo=\r\nSubDialNo=\r\nBalloonHelp=1\r\n");
}

TEST_F(QuilmoXvfb, WithoutADisplayItSaysHowToGetOne) {
    const std::string out = xvfb::CommandOutput("(env -u DISPLAY " + m_folder + "/quilmo; echo rc=$?) 2>&1");
    EXPECT_NE(out.find("xvfb-run"), std::string::npos) << out;
    EXPECT_NE(out.find("rc=1"), std::string::npos) << out;
}

}  // namespace
