#pragma once
// A virtual X server for end-to-end tests, and the process helpers they use
// to start programs on it and drive them with xdotool.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace xvfb {

inline bool OnPath(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

inline bool Exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// Polls for up to ten seconds.
inline bool Eventually(const std::function<bool()>& condition) {
    for (int i = 0; i < 200; ++i) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// Starts a program with extra environment entries; its standard output goes
// to *outFd when given, else to /dev/null, as its standard error does. With
// inFd, *inFd is a pipe to its standard input.
inline pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv,
                   int* outFd = nullptr, int* inFd = nullptr) {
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
    int inFds[2] = {-1, -1};
    if (inFd) {
        if (pipe(inFds) != 0) return -1;
        posix_spawn_file_actions_adddup2(&actions, inFds[0], 0);
        posix_spawn_file_actions_addclose(&actions, inFds[1]);
    }
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (outFd) {
        close(pipeFds[1]);
        *outFd = pipeFds[0];
    }
    if (inFd) {
        close(inFds[0]);
        *inFd = inFds[1];
    }
    return rc == 0 ? pid : -1;
}

// SIGTERM, then SIGKILL after a second.
inline void Stop(pid_t pid) {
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

// The standard output of a shell command line.
inline std::string CommandOutput(const std::string& command) {
    FILE* p = popen(command.c_str(), "r");
    if (!p) return {};
    std::string out;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, p)) out += buffer;
    pclose(p);
    return out;
}

class Session {
public:
    Session() = default;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session() { Stop(); }

    static bool Available() { return OnPath("Xvfb") && OnPath("xdotool"); }

    // Starts Xvfb on the first free display from firstDisplay on; true once
    // its socket exists.
    bool Start(int firstDisplay) {
        for (int n = firstDisplay; n < firstDisplay + 100 && m_display.empty(); ++n) {
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
            if (!Exists("/tmp/.X" + std::to_string(n) + "-lock") && !Exists(socket)) {
                m_display = ":" + std::to_string(n);
                m_socket = socket;
            }
        }
        if (m_display.empty()) return false;
        m_xvfb = Spawn({"Xvfb", m_display, "-screen", "0", "1024x768x24", "-nolisten", "tcp"}, {});
        return m_xvfb > 0 && Eventually([&] { return Exists(m_socket); });
    }

    void Stop() {
        xvfb::Stop(m_xvfb);
        m_xvfb = -1;
    }

    const std::string& Display() const { return m_display; }

    // Runs a command line on the display and returns its standard output.
    std::string Run(const std::string& command) const {
        return CommandOutput("DISPLAY=" + m_display + " " + command + " 2>/dev/null");
    }

    // The id of the first window whose title is exactly title, waiting up to
    // ten seconds for it; empty when none appears.
    std::string FindByTitle(const std::string& title) const {
        std::string id;
        Eventually([&] {
            const std::string ids = Run("xdotool search --onlyvisible --name '^" + title + "$'");
            id = ids.substr(0, ids.find('\n'));
            return !id.empty();
        });
        return id;
    }

private:
    std::string m_display, m_socket;
    pid_t m_xvfb = -1;
};

}  // namespace xvfb
