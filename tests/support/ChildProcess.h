#pragma once
// Starting the project's programs and other tools from tests: one child
// process with the standard streams a test chooses, read line by line or
// whole with a deadline, and stopped (and reaped) at the end of its scope.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/Waiting.h"

extern char** environ;

namespace testsupport {

// Where one standard stream of a child goes.
enum class Stream { Inherit, Null, Pipe };

struct ChildOptions {
    std::vector<std::string> env;  // NAME=value entries added to the test's environment
    Stream in = Stream::Inherit;
    Stream out = Stream::Inherit;
    Stream err = Stream::Inherit;
};

class ChildProcess {
public:
    ChildProcess() = default;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() {
        Stop();
        CloseFd(m_in);
        CloseFd(m_out);
        CloseFd(m_err);
    }

    // Starts args[0] (looked up on PATH when it has no slash) with args.
    bool Start(std::vector<std::string> args, const ChildOptions& options = {}) {
        if (args.empty() || m_pid > 0) return false;
        CloseFd(m_in);
        CloseFd(m_out);
        CloseFd(m_err);
        m_outBuffer.clear();
        m_status = -1;
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<std::string> envStrings(options.env);
        // The programs under test never see this machine's own serial
        // devices (a test that wants devices names its own folder).
        envStrings.push_back("QUILMO_DEVICE_ROOT=/nonexistent/quilmo-devices");
        // Nor the desktop's accessibility bus (a test about it passes
        // NO_AT_BRIDGE=0 in its env, which comes first).
        envStrings.push_back("NO_AT_BRIDGE=1");
        for (char** e = environ; *e; ++e) envStrings.push_back(*e);
        std::vector<char*> envp;
        for (std::string& e : envStrings) envp.push_back(e.data());
        envp.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        int childEnds[3] = {-1, -1, -1};
        const bool wired = Wire(actions, 0, options.in, &m_in, &childEnds[0]) &&
                           Wire(actions, 1, options.out, &m_out, &childEnds[1]) &&
                           Wire(actions, 2, options.err, &m_err, &childEnds[2]);
        const int spawned = wired ? posix_spawnp(&m_pid, argv[0], &actions, nullptr, argv.data(), envp.data()) : -1;
        posix_spawn_file_actions_destroy(&actions);
        for (int fd : childEnds) CloseFd(fd);
        if (spawned != 0) {
            m_pid = -1;
            return false;
        }
        return true;
    }

    pid_t Pid() const { return m_pid; }

    // The next line of standard output, without its line end; false at the
    // end of the output or when none came within the deadline.
    bool ReadLine(std::string* line, std::chrono::milliseconds deadline = kDeadline) {
        const auto end = std::chrono::steady_clock::now() + deadline;
        for (;;) {
            const size_t newline = m_outBuffer.find('\n');
            if (newline != std::string::npos) {
                line->assign(m_outBuffer, 0, newline);
                if (!line->empty() && line->back() == '\r') line->pop_back();
                m_outBuffer.erase(0, newline + 1);
                return true;
            }
            if (!ReadSome(m_out, &m_outBuffer, end)) return false;
        }
    }

    // Everything still to come on standard output or standard error, up to
    // the end of the stream or the deadline.
    std::string ReadAllOutput(std::chrono::milliseconds deadline = kDeadline) {
        return ReadToEnd(m_out, std::move(m_outBuffer), deadline);
    }
    std::string ReadAllError(std::chrono::milliseconds deadline = kDeadline) {
        return ReadToEnd(m_err, {}, deadline);
    }

    // Both streams to their end, read as they come so that neither pipe
    // fills up while the other is waited for.
    void ReadOutputAndError(std::string* out, std::string* err, std::chrono::milliseconds deadline = kDeadline) {
        *out = std::move(m_outBuffer);
        m_outBuffer.clear();
        const auto end = std::chrono::steady_clock::now() + deadline;
        pollfd p[2] = {{m_out, POLLIN, 0}, {m_err, POLLIN, 0}};
        std::string* into[2] = {out, err};
        while ((p[0].fd >= 0 || p[1].fd >= 0) && std::chrono::steady_clock::now() < end) {
            if (poll(p, 2, 100) <= 0) continue;
            for (int i = 0; i < 2; ++i) {
                if (p[i].fd < 0 || p[i].revents == 0) continue;
                char buffer[4096];
                const ssize_t n = read(p[i].fd, buffer, sizeof buffer);
                if (n > 0) {
                    into[i]->append(buffer, static_cast<size_t>(n));
                } else {
                    p[i].fd = -1;
                }
            }
        }
    }

    bool Write(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t n = write(m_in, bytes.data(), bytes.size());
            if (n <= 0) return false;
            bytes.remove_prefix(static_cast<size_t>(n));
        }
        return true;
    }
    void CloseInput() { CloseFd(m_in); }

    // The exit status (128 + the signal when a signal ended it) once the
    // child has ended; -1 when it is still running at the deadline.
    int Wait(std::chrono::milliseconds deadline = kDeadline) {
        if (m_pid <= 0) return m_status;
        WaitUntil([&] { return Reap(WNOHANG); }, deadline);
        return m_pid <= 0 ? m_status : -1;
    }

    // Sends signal (none for 0) and waits; what is still running after the
    // deadline is killed. Returns the exit status as Wait does.
    int Stop(int signal = SIGTERM, std::chrono::milliseconds deadline = kDeadline) {
        if (m_pid <= 0) return m_status;
        if (signal != 0) kill(m_pid, signal);
        if (Wait(deadline) >= 0) return m_status;
        kill(m_pid, SIGKILL);
        Reap(0);
        return m_status;
    }

private:
    // Sets up stream fd of the child; a pipe's far end goes to *ours.
    static bool Wire(posix_spawn_file_actions_t& actions, int fd, Stream stream, int* ours, int* childEnd) {
        if (stream == Stream::Inherit) return true;
        if (stream == Stream::Null) {
            return posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0) == 0;
        }
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) return false;
        *ours = fd == 0 ? ends[1] : ends[0];
        *childEnd = fd == 0 ? ends[0] : ends[1];
        return posix_spawn_file_actions_adddup2(&actions, *childEnd, fd) == 0;
    }

    static void CloseFd(int& fd) {
        if (fd >= 0) close(fd);
        fd = -1;
    }

    // Appends what fd has within the deadline; false at its end or the deadline.
    static bool ReadSome(int fd, std::string* into, std::chrono::steady_clock::time_point end) {
        if (fd < 0) return false;
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            pollfd p{fd, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
            char buffer[4096];
            const ssize_t n = read(fd, buffer, sizeof buffer);
            if (n > 0) {
                into->append(buffer, static_cast<size_t>(n));
                return true;
            }
            return false;
        }
    }

    static std::string ReadToEnd(int fd, std::string text, std::chrono::milliseconds deadline) {
        const auto end = std::chrono::steady_clock::now() + deadline;
        while (ReadSome(fd, &text, end)) {
        }
        return text;
    }

    bool Reap(int flags) {
        int status = 0;
        if (waitpid(m_pid, &status, flags) != m_pid) return false;
        m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        m_pid = -1;
        return true;
    }

    pid_t m_pid = -1;
    int m_status = -1;
    int m_in = -1, m_out = -1, m_err = -1;
    std::string m_outBuffer;
};

struct RunResult {
    int code = -1;  // exit status as ChildProcess::Wait gives it
    std::string out, err;
};

// Runs a program to its end with its output and error collected.
inline RunResult Run(std::vector<std::string> args, std::vector<std::string> env = {},
                     std::chrono::milliseconds deadline = kDeadline) {
    RunResult result;
    ChildProcess child;
    ChildOptions options{std::move(env), Stream::Null, Stream::Pipe, Stream::Pipe};
    if (!child.Start(std::move(args), options)) return result;
    child.ReadOutputAndError(&result.out, &result.err, deadline);
    result.code = child.Stop(0, deadline);
    return result;
}

// A shell command line, for tests whose arguments are shell words.
inline RunResult RunShell(const std::string& command, std::chrono::milliseconds deadline = kDeadline) {
    return Run({"/bin/sh", "-c", command}, {}, deadline);
}

}  // namespace testsupport
