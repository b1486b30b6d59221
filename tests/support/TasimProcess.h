#pragma once
// Runs the tasim executable on a pseudo-terminal for the length of a scope.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

class TasimProcess {
public:
    TasimProcess() = default;
    TasimProcess(const TasimProcess&) = delete;
    TasimProcess& operator=(const TasimProcess&) = delete;
    ~TasimProcess() { Stop(); }

    // Starts `executable` with `args`; true once it has named its device.
    bool Start(const std::string& executable, std::vector<std::string> args) {
        int fds[2];
        if (pipe(fds) != 0) return false;
        args.insert(args.begin(), executable);
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        const int spawned = posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        m_out = fdopen(fds[0], "r");
        if (spawned != 0) {
            m_pid = -1;
            return false;
        }
        char line[256] = {};
        if (!std::fgets(line, sizeof line, m_out)) return false;
        m_device = line;
        m_device.erase(m_device.find_last_not_of("\r\n") + 1);
        return !m_device.empty();
    }

    void Stop() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
            m_pid = -1;
        }
        if (m_out) std::fclose(m_out);
        m_out = nullptr;
    }

    const std::string& Device() const { return m_device; }

private:
    pid_t m_pid = -1;
    FILE* m_out = nullptr;
    std::string m_device;
};
