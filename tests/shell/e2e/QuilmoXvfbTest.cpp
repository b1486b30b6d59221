// The real program on a virtual X server against tasim on a pseudo-terminal,
// clicked with xdotool at client coordinates: a toggle reaches the adapter
// as its two commands, a page changed on a sub-screen is written when the
// user goes back, and the exit spot ends the process after writing
// Quilmo.ini. Skipped without Xvfb and xdotool.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TasimProcess.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

bool OnPath(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Polls for up to ten seconds.
bool Eventually(const std::function<bool()>& condition) {
    for (int i = 0; i < 200; ++i) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> envStrings(extraEnv);
    for (char** e = environ; *e; ++e) envStrings.push_back(*e);
    std::vector<char*> envp;
    for (auto& e : envStrings) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

void Stop(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    int status = 0;
    for (int i = 0; i < 50; ++i) {
        if (waitpid(pid, &status, WNOHANG) == pid) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
}

std::string RunUnder(const std::string& display, const std::string& command) {
    FILE* p = popen(("(DISPLAY=" + display + " " + command + ") 2>&1").c_str(), "r");
    if (!p) return {};
    std::string out;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, p)) out += buffer;
    pclose(p);
    return out;
}

class QuilmoXvfb : public ::testing::Test {
protected:
    void SetUp() override {
        if (!OnPath("Xvfb") || !OnPath("xdotool")) GTEST_SKIP() << "Xvfb or xdotool not installed";
        for (int n = 120; n < 250 && m_display.empty(); ++n) {
            if (!fs::exists("/tmp/.X" + std::to_string(n) + "-lock") &&
                !fs::exists("/tmp/.X11-unix/X" + std::to_string(n))) {
                m_display = ":" + std::to_string(n);
                m_socket = "/tmp/.X11-unix/X" + std::to_string(n);
            }
        }
        ASSERT_FALSE(m_display.empty());
        m_xvfb = Spawn({"Xvfb", m_display, "-screen", "0", "1024x768x24", "-nolisten", "tcp"}, {});
        ASSERT_GT(m_xvfb, 0);
        ASSERT_TRUE(Eventually([&] { return fs::exists(m_socket); })) << "Xvfb did not start on " << m_display;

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
        Stop(m_quilmo);
        m_tasim.Stop();
        Stop(m_xvfb);
        if (!m_folder.empty()) fs::remove_all(m_folder);
    }

    bool Logged(const std::string& line) { return ReadFile(m_log).find(line + "\n") != std::string::npos; }

    void ClickAt(int x, int y) {
        RunUnder(m_display, "xdotool mousemove --window " + m_window + " " + std::to_string(x) + " " +
                                std::to_string(y) + " click 1");
    }

    // Starts the program against tasim and waits until its screen takes clicks.
    void StartQuilmo() {
        m_quilmo = Spawn({m_folder + "/quilmo"}, {"DISPLAY=" + m_display, "QUILMO_COM1=" + m_tasim.Device()});
        ASSERT_GT(m_quilmo, 0);
        ASSERT_TRUE(Eventually([&] {
            const std::string ids = RunUnder(m_display, "xdotool search --name '^Quilmo$'");
            m_window = ids.substr(0, ids.find('\n'));
            return !m_window.empty();
        }));
        // Detection ends with the full read.
        ASSERT_TRUE(Eventually([&] { return Logged("AT\\T"); })) << ReadFile(m_log);
        // The status popup stays two seconds; the screen takes clicks after it.
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    }

    bool Exited(int* status) {
        return Eventually([&] { return waitpid(m_quilmo, status, WNOHANG) == m_quilmo; });
    }

    std::string m_display, m_socket, m_folder, m_log, m_window;
    pid_t m_xvfb = -1;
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

TEST_F(QuilmoXvfb, WithoutADisplayItSaysHowToGetOne) {
    const std::string out = RunUnder("", "env -u DISPLAY " + m_folder + "/quilmo; echo rc=$?");
    EXPECT_NE(out.find("xvfb-run"), std::string::npos) << out;
    EXPECT_NE(out.find("rc=1"), std::string::npos) << out;
}

}  // namespace
