// Runs the gallery on a virtual X server and drives it with xdotool: the
// window is found by its title, a click lands at the right client point,
// and another program's FindWindow and WM_CLOSE reach it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

bool OnPath(const std::string& program) {
    std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find(':', start);
        std::string dir = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return false;
}

bool Exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// Starts a program; its standard output goes to *outFd when given.
pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv, int* outFd) {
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
    int pipeFds[2] = {-1, -1};
    if (outFd) {
        if (pipe(pipeFds) != 0) return -1;
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (outFd) {
        close(pipeFds[1]);
        *outFd = pipeFds[0];
    }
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

// Runs a command line under the display and returns its output.
std::string RunUnder(const std::string& display, const std::string& command) {
    std::string full = "DISPLAY=" + display + " " + command + " 2>/dev/null";
    FILE* p = popen(full.c_str(), "r");
    if (!p) return {};
    std::string out;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, p)) out += buffer;
    pclose(p);
    return out;
}

// Reads lines from fd until one contains want or the time is up.
bool WaitForLine(int fd, const std::string& want, std::string* seen) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 100) > 0) {
            char buffer[256];
            ssize_t n = read(fd, buffer, sizeof buffer);
            if (n <= 0) return false;
            seen->append(buffer, static_cast<size_t>(n));
            if (seen->find(want) != std::string::npos) return true;
        }
    }
    return false;
}

class XvfbGalleryTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!OnPath("Xvfb") || !OnPath("xdotool")) GTEST_SKIP() << "Xvfb or xdotool not installed";
        for (int n = 87; n < 200 && m_display.empty(); ++n) {
            if (!Exists("/tmp/.X" + std::to_string(n) + "-lock") && !Exists("/tmp/.X11-unix/X" + std::to_string(n))) {
                m_display = ":" + std::to_string(n);
                m_socket = "/tmp/.X11-unix/X" + std::to_string(n);
            }
        }
        ASSERT_FALSE(m_display.empty());
        m_xvfb = Spawn({"Xvfb", m_display, "-screen", "0", "1024x768x24", "-nolisten", "tcp"}, {}, nullptr);
        ASSERT_GT(m_xvfb, 0);
        for (int i = 0; i < 100 && !Exists(m_socket); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ASSERT_TRUE(Exists(m_socket)) << "Xvfb did not start on " << m_display;
    }

    void TearDown() override {
        Stop(m_gallery);
        Stop(m_xvfb);
        if (m_out >= 0) close(m_out);
    }

    std::string FindByTitle(const std::string& title) {
        for (int i = 0; i < 100; ++i) {
            std::string ids = RunUnder(m_display, "xdotool search --name '^" + title + "$'");
            if (!ids.empty()) return ids.substr(0, ids.find('\n'));
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return {};
    }

    std::string m_display, m_socket;
    pid_t m_xvfb = -1;
    pid_t m_gallery = -1;
    int m_out = -1;
};

TEST_F(XvfbGalleryTest, ClickReachesTheWindowFoundByItsTitle) {
    m_gallery = Spawn({QUILMO_GALLERY_PATH, "--x11", "--report-clicks"}, {"DISPLAY=" + m_display}, &m_out);
    ASSERT_GT(m_gallery, 0);
    std::string id = FindByTitle("Quilmo");
    ASSERT_FALSE(id.empty()) << "no window titled Quilmo";
    RunUnder(m_display, "xdotool mousemove --window " + id + " 300 400 click 1");
    std::string seen;
    EXPECT_TRUE(WaitForLine(m_out, "click 300 400 Quilmo\n", &seen)) << seen;

    // Another client finds the window by its caption and closes it.
    std::string closer = RunUnder(m_display, std::string(QUILMO_GALLERY_PATH) + " --x11 --close-other Quilmo");
    EXPECT_EQ(closer, "closed\n");
    bool gone = false;
    for (int i = 0; i < 100 && !gone; ++i) {
        gone = RunUnder(m_display, "xdotool search --name '^Quilmo$'").empty();
        if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_TRUE(gone);
    EXPECT_FALSE(FindByTitle("Quilmo gallery: text").empty());  // the others stay
}

TEST_F(XvfbGalleryTest, ProgramThatNeedsADisplaySaysSoWithoutOne) {
    std::string out = RunUnder("", std::string("env -u DISPLAY ") + QUILMO_GALLERY_PATH + " --x11 2>&1; echo rc=$?");
    EXPECT_NE(out.find("DISPLAY"), std::string::npos) << out;
    EXPECT_NE(out.find("rc=1"), std::string::npos) << out;
}

}  // namespace
