/*
 * Runs the built tasim executable as a child process with its standard output and error on pipes.
 * It opens the pseudo-terminal the child names on its first line, in raw mode, and exchanges
 * carriage-return-terminated AT commands with it. Each test runs Start, then OpenRaw on the device
 * or link, Transact, close and Stop, and reads StandardError only after Stop, because that read
 * runs to end of file. The tests check replies, state kept across a restart, the command log, a
 * hang-up fault, the release of exclusive mode and the refusal of bad command lines.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

// Handed to posix_spawn so that the child runs with the test's environment.
extern char** environ;

namespace {

// The real tasim executable, its device path read from its first line.
class TasimProcess {
public:
    // m_pid stays positive only while a child is running and not yet reaped, so a test that fails
    // before Stop still leaves no process behind.
    ~TasimProcess() {
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        if (m_stdout >= 0) close(m_stdout);
        if (m_stderr >= 0) close(m_stderr);
    }

    bool Start(std::vector<std::string> options) {
        int out[2];
        int err[2];
        // O_CLOEXEC keeps the read ends out of the child, which gets the write ends only through
        // the dup2 actions, as descriptors 1 and 2.
        if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
        options.insert(options.begin(), TASIM_EXECUTABLE);
        std::vector<char*> argv;
        for (std::string& option : options) argv.push_back(option.data());
        argv.push_back(nullptr);
        int failed = posix_spawn(&m_pid, TASIM_EXECUTABLE, &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The parent must close its own write ends, or its reads would never see end of file after
        // the child exits.
        close(out[1]);
        close(err[1]);
        m_stdout = out[0];
        m_stderr = err[0];
        if (failed != 0) {
            m_pid = -1;
            return false;
        }
        // Blocks until the first newline or end of file. A child that exits without naming a
        // device gives an empty line, and Start then returns false.
        m_device = ReadLine(m_stdout);
        return !m_device.empty();
    }

    const std::string& Device() const { return m_device; }

    // Exit status after `signal` (0: none sent, just wait), -1 when it did not end in time.
    int Stop(int signal) {
        // Polls 500 times at 10 ms, about five seconds. A death by signal returns 128 plus the
        // signal number, so SIGTERM would give 143.
        if (signal != 0) kill(m_pid, signal);
        for (int i = 0; i < 500; ++i) {
            int status = 0;
            if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            usleep(10000);
        }
        return -1;
    }

    // Reads to end of file, so it returns only once every writer of the pipe has gone.
    std::string StandardError() {
        std::string text;
        char buffer[4096];
        ssize_t n = 0;
        while ((n = read(m_stderr, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(n));
        return text;
    }

private:
    // Reads one byte at a time, so nothing past the newline is taken from the pipe.
    static std::string ReadLine(int fd) {
        std::string line;
        char c = 0;
        while (read(fd, &c, 1) == 1 && c != '\n') line.push_back(c);
        return line;
    }

    pid_t m_pid = -1;
    int m_stdout = -1;
    int m_stderr = -1;
    std::string m_device;
};

int OpenRaw(const std::string& device) {
    // Non-blocking, so neither the open nor a later read waits on the simulator. Raw mode turns
    // off echo and line editing on this side, so bytes arrive as they were sent.
    int fd = open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    termios settings{};
    tcgetattr(fd, &settings);
    cfmakeraw(&settings);
    cfsetspeed(&settings, B19200);
    tcsetattr(fd, TCSANOW, &settings);
    return fd;
}

// Reads until the text ends with `end`, the line drops, or five seconds pass.
std::string ReadUntil(int fd, const std::string& end, bool* hungUp = nullptr) {
    std::string text;
    // Each turn adds 50 whatever happened, so the limit is 100 polls. A read that fails with any
    // error other than EIO just polls again.
    for (int waited = 0; waited < 5000 && !text.ends_with(end);) {
        pollfd p{fd, POLLIN, 0};
        int ready = poll(&p, 1, 50);
        waited += 50;
        if (ready <= 0) continue;
        char buffer[1024];
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n > 0) {
            text.append(buffer, static_cast<size_t>(n));
        } else if (n == 0 || errno == EIO) {
            if (hungUp) *hungUp = true;
            break;
        }
    }
    return text;
}

std::string Transact(int fd, const std::string& line) {
    // Each reply is read until its final OK line.
    std::string command = line + "\r";
    EXPECT_EQ(write(fd, command.data(), command.size()), static_cast<ssize_t>(command.size()));
    return ReadUntil(fd, "OK\r\n");
}

std::string TempPath(const char* name) {
    // The process id keeps test runs that happen at the same time from sharing files.
    return testing::TempDir() + "tasim-" + std::to_string(getpid()) + "-" + name;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(TasimExecutable, AnswersOnThePseudoTerminalAndStopsOnSigterm) {
    TasimProcess tasim;
    ASSERT_TRUE(tasim.Start({}));
    EXPECT_TRUE(tasim.Device().starts_with("/dev/pts/")) << tasim.Device();
    int fd = OpenRaw(tasim.Device());
    ASSERT_GE(fd, 0);
    // With echo on, a reply starts with the command and its carriage return, followed by the
    // answer lines.
    EXPECT_EQ(Transact(fd, "ATI3"), "ATI3\r\r\n5R50\r\n\r\nOK\r\n");
    close(fd);
    EXPECT_EQ(tasim.Stop(SIGTERM), 0);
}

TEST(TasimExecutable, KeepsStateAcrossARestartAndLogsCommands) {
    std::string state = TempPath("state");
    std::string log = TempPath("log");
    std::string link = TempPath("link");
    // With no state file, this first run starts from the factory state.
    unlink(state.c_str());
    {
        TasimProcess tasim;
        ASSERT_TRUE(tasim.Start({"--state", state, "--log", log, "--link", link, "--model", "2"}));
        char target[256] = {};
        ASSERT_GT(readlink(link.c_str(), target, sizeof target - 1), 0);
        EXPECT_EQ(tasim.Device(), target);
        int fd = OpenRaw(link);
        ASSERT_GE(fd, 0);
        // E0 turns echo off, so the replies after this one carry no command text.
        EXPECT_EQ(Transact(fd, "ATE0V1"), "ATE0V1\r\r\nOK\r\n");
        EXPECT_EQ(Transact(fd, "AT\\T2/9*04"), "\r\nOK\r\n");
        EXPECT_EQ(Transact(fd, "AT\\T1/0*1203123#"), "\r\nOK\r\n");
        EXPECT_EQ(Transact(fd, "ATI3"), "\r\n5R51\r\n\r\nOK\r\n");
        close(fd);
        EXPECT_EQ(tasim.Stop(SIGINT), 0);
        // Each command is logged once, without its carriage return, on its own line.
        EXPECT_EQ(ReadFile(log), "ATE0V1\nAT\\T2/9*04\nAT\\T1/0*1203123#\nATI3\n");
        struct stat info {};
        EXPECT_NE(lstat(link.c_str(), &info), 0) << "the link is removed at exit";
    }
    TasimProcess again;
    // A new process given only the same state file must show the values set above.
    ASSERT_TRUE(again.Start({"--state", state}));
    int fd = OpenRaw(again.Device());
    ASSERT_GE(fd, 0);
    std::string dump = Transact(fd, "AT\\T");
    EXPECT_NE(dump.find("9*0 : 2                       9*0 : 4"), std::string::npos) << dump;
    EXPECT_NE(Transact(fd, "AT\\T1").find("12 03123"), std::string::npos);
    close(fd);
    EXPECT_EQ(again.Stop(SIGTERM), 0);
    unlink(state.c_str());
    unlink(log.c_str());
}

TEST(TasimExecutable, CorruptStateFileIsReportedAndFactoryStateUsed) {
    std::string state = TempPath("corrupt");
    // The file starts like a state file but its body is not one.
    std::ofstream(state) << "[tasim]\nversion=1\nthis is not a state file\n";
    TasimProcess tasim;
    ASSERT_TRUE(tasim.Start({"--state", state}));
    int fd = OpenRaw(tasim.Device());
    ASSERT_GE(fd, 0);
    EXPECT_NE(Transact(fd, "AT\\T").find("3*  : 1                       3*  : 3"), std::string::npos);
    close(fd);
    EXPECT_EQ(tasim.Stop(SIGTERM), 0);
    EXPECT_NE(tasim.StandardError().find("corrupt"), std::string::npos);
    // The unreadable file is kept byte for byte under the name with .corrupt added.
    EXPECT_EQ(ReadFile(state + ".corrupt"), "[tasim]\nversion=1\nthis is not a state file\n");
    unlink(state.c_str());
    unlink((state + ".corrupt").c_str());
}

TEST(TasimExecutable, HangUpFaultDropsTheLineAndExits) {
    TasimProcess tasim;
    ASSERT_TRUE(tasim.Start({"--fault", "hangup=2"}));
    int fd = OpenRaw(tasim.Device());
    ASSERT_GE(fd, 0);
    EXPECT_EQ(Transact(fd, "AT"), "AT\r\r\nOK\r\n");
    EXPECT_EQ(Transact(fd, "ATI3"), "ATI3\r\r\n5R50\r\n\r\nOK\r\n");
    bool hungUp = false;
    // The text never arrives, so only a hang-up or the five-second limit can end the read.
    ReadUntil(fd, "never", &hungUp);
    EXPECT_TRUE(hungUp);
    close(fd);
    // The simulator ends by itself after the hang-up, so no signal is sent and Stop only waits.
    EXPECT_EQ(tasim.Stop(0), 0);
}

// The program takes the port exclusively; after it closes the port it must
// be able to open it again although the simulator keeps the device open.
TEST(TasimExecutable, ExclusiveModeEndsWhenThePortIsClosed) {
    TasimProcess tasim;
    ASSERT_TRUE(tasim.Start({}));
    int fd = OpenRaw(tasim.Device());
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ioctl(fd, TIOCEXCL), 0);
    EXPECT_EQ(Transact(fd, "AT"), "AT\r\r\nOK\r\n");
    close(fd);
    int exclusive = 1;
    // exclusive starts at 1, so the loop keeps trying for up to two seconds. It stops once an open
    // succeeds and TIOCGEXCL reads 0.
    for (int i = 0; i < 200 && exclusive; ++i) {
        usleep(10000);
        int probe = open(tasim.Device().c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
        if (probe >= 0) {
            ioctl(probe, TIOCGEXCL, &exclusive);
            close(probe);
        }
    }
    EXPECT_EQ(exclusive, 0);
    fd = OpenRaw(tasim.Device());
    ASSERT_GE(fd, 0);
    EXPECT_EQ(Transact(fd, "AT"), "AT\r\r\nOK\r\n");
    close(fd);
    EXPECT_EQ(tasim.Stop(SIGTERM), 0);
}

TEST(TasimExecutable, RefusesABadCommandLine) {
    for (std::vector<std::string> options : std::vector<std::vector<std::string>>{
             {"--model", "7"}, {"--fault", "sometimes"}, {"--model", "1", "--ident", "X"}, {"--state"}}) {
        TasimProcess tasim;
        // Start fails because the child exits without a device line; its status must then be 2,
        // and its error text must name the program.
        EXPECT_FALSE(tasim.Start(options));
        EXPECT_EQ(tasim.Stop(0), 2) << options[0];
        EXPECT_NE(tasim.StandardError().find("tasim: "), std::string::npos);
    }
}

}  // namespace
