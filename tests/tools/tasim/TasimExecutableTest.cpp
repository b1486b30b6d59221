/*
 * Runs the built tasim executable as a child process and talks to it over the pseudo-terminal it
 * creates, opened raw at 19200 baud like a serial port. The tests cover replies on the device,
 * state kept across a restart through --state, command logging, the --link symlink, corrupt state
 * handling, the hangup fault dropping the line, the exclusive flag clearing after close, refusal
 * of bad command lines with code 2, and the program naming itself by the path it was run as.
 * Transact writes one command line, and ReadUntil collects output until OK, a hang-up or a
 * five-second limit.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include "tests/support/ChildProcess.h"
#include "tests/support/Files.h"
#include "tests/support/TasimProcess.h"
#include "tests/support/Waiting.h"

namespace {

using testsupport::ReadFile;

// The real tasim executable, its device path read from its first line.
class Tasim : public TasimProcess {
public:
    // Fixes the executable to TASIM_EXECUTABLE, so the tests pass only options.
    bool Start(std::vector<std::string> options) { return TasimProcess::Start(TASIM_EXECUTABLE, std::move(options)); }
};

// Opens the device without making it the controlling terminal and without blocking. It then sets
// raw mode, so no echo, line editing or CR and LF translation alters the bytes the tests compare.
// The result is -1 only when open fails; the results of tcgetattr and tcsetattr are not checked.
int OpenRaw(const std::string& device) {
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
    // waited grows by 50 on every round, whether or not data arrived, so the loop ends after about
    // 100 polls even while text keeps coming.
    for (int waited = 0; waited < 5000 && !text.ends_with(end);) {
        pollfd p{fd, POLLIN, 0};
        int ready = poll(&p, 1, 50);
        waited += 50;
        // A timeout or a poll error just starts another round until the time is used up.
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
    std::string command = line + "\r";
    EXPECT_EQ(write(fd, command.data(), command.size()), static_cast<ssize_t>(command.size()));
    // Waits only for OK, so a command answered with ERROR returns after the five-second limit with
    // whatever arrived.
    return ReadUntil(fd, "OK\r\n");
}

std::string TempPath(const char* name) {
    // The process id keeps separate test runs from sharing these files.
    return testing::TempDir() + "tasim-" + std::to_string(getpid()) + "-" + name;
}

TEST(TasimExecutable, AnswersOnThePseudoTerminalAndStopsOnSigterm) {
    Tasim tasim;
    ASSERT_TRUE(tasim.Start({}));
    EXPECT_TRUE(tasim.Device().starts_with("/dev/pts/")) << tasim.Device();
    int fd = OpenRaw(tasim.Device());
    ASSERT_GE(fd, 0);
    EXPECT_EQ(Transact(fd, "ATI3"), "ATI3\r\r\n5R50\r\n\r\nOK\r\n");
    close(fd);
    EXPECT_EQ(tasim.Stop(SIGTERM), 0);
}

TEST(TasimExecutable, KeepsStateAcrossARestartAndLogsCommands) {
    std::string state = TempPath("state");
    std::string log = TempPath("log");
    std::string link = TempPath("link");
    // Removed first so that the run starts from a missing state file.
    unlink(state.c_str());
    {
        Tasim tasim;
        ASSERT_TRUE(tasim.Start({"--state", state, "--log", log, "--link", link, "--model", "2"}));
        char target[256] = {};
        // The link must point at the device the simulator reported; target is zero-filled and read
        // one byte short, so it stays terminated.
        ASSERT_GT(readlink(link.c_str(), target, sizeof target - 1), 0);
        EXPECT_EQ(tasim.Device(), target);
        int fd = OpenRaw(link);
        ASSERT_GE(fd, 0);
        EXPECT_EQ(Transact(fd, "ATE0V1"), "ATE0V1\r\r\nOK\r\n");
        // After ATE0V1 echo is off, so the later replies begin with the result line.
        EXPECT_EQ(Transact(fd, "AT\\T2/9*04"), "\r\nOK\r\n");
        EXPECT_EQ(Transact(fd, "AT\\T1/0*1203123#"), "\r\nOK\r\n");
        EXPECT_EQ(Transact(fd, "ATI3"), "\r\n5R51\r\n\r\nOK\r\n");
        close(fd);
        EXPECT_EQ(tasim.Stop(SIGINT), 0);
        // The log holds one command per line without its CR, including ATI3, which changes no
        // setting.
        EXPECT_EQ(ReadFile(log), "ATE0V1\nAT\\T2/9*04\nAT\\T1/0*1203123#\nATI3\n");
        struct stat info {};
        EXPECT_NE(lstat(link.c_str(), &info), 0) << "the link is removed at exit";
    }
    // The second run gets only --state, so the values set above can reach it only through the
    // saved file; they are read back from the AT\T dump.
    Tasim again;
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
    // The file has a valid header but a line that cannot be parsed, so loading must treat it as
    // corrupt.
    std::ofstream(state) << "[tasim]\nversion=1\nthis is not a state file\n";
    Tasim tasim;
    ASSERT_TRUE(tasim.Start({"--state", state}));
    int fd = OpenRaw(tasim.Device());
    ASSERT_GE(fd, 0);
    // The dump shows the factory values on both ports, so nothing from the corrupt file was
    // applied.
    EXPECT_NE(Transact(fd, "AT\\T").find("3*  : 1                       3*  : 3"), std::string::npos);
    close(fd);
    EXPECT_EQ(tasim.Stop(SIGTERM), 0);
    EXPECT_NE(tasim.StandardError().find("corrupt"), std::string::npos);
    EXPECT_EQ(ReadFile(state + ".corrupt"), "[tasim]\nversion=1\nthis is not a state file\n");
    unlink(state.c_str());
    unlink((state + ".corrupt").c_str());
}

TEST(TasimExecutable, HangUpFaultDropsTheLineAndExits) {
    Tasim tasim;
    // With hangup=2 the line drops after the second command.
    ASSERT_TRUE(tasim.Start({"--fault", "hangup=2"}));
    int fd = OpenRaw(tasim.Device());
    ASSERT_GE(fd, 0);
    EXPECT_EQ(Transact(fd, "AT"), "AT\r\r\nOK\r\n");
    EXPECT_EQ(Transact(fd, "ATI3"), "ATI3\r\r\n5R50\r\n\r\nOK\r\n");
    bool hungUp = false;
    // Waits for text that never comes, so only a hang-up or the five-second limit ends the read.
    ReadUntil(fd, "never", &hungUp);
    EXPECT_TRUE(hungUp);
    close(fd);
    // The simulator must end with code 0 once it has dropped the line.
    EXPECT_EQ(tasim.Stop(0), 0);
}

// The program takes the port exclusively; after it closes the port it must
// be able to open it again although the simulator keeps the device open.
TEST(TasimExecutable, ExclusiveModeEndsWhenThePortIsClosed) {
    Tasim tasim;
    ASSERT_TRUE(tasim.Start({}));
    int fd = OpenRaw(tasim.Device());
    ASSERT_GE(fd, 0);
    // TIOCEXCL puts the terminal in exclusive mode, which refuses further opens by unprivileged
    // processes.
    ASSERT_EQ(ioctl(fd, TIOCEXCL), 0);
    EXPECT_EQ(Transact(fd, "AT"), "AT\r\r\nOK\r\n");
    close(fd);
    // Polls with a fresh read-only open and TIOCGEXCL until the flag reads 0; exclusive starts at
    // 1, so a failed open counts as still exclusive.
    EXPECT_TRUE(testsupport::WaitUntil([&] {
        int exclusive = 1;
        int probe = open(tasim.Device().c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
        if (probe >= 0) {
            ioctl(probe, TIOCGEXCL, &exclusive);
            close(probe);
        }
        return exclusive == 0;
    })) << "the port stays exclusive after it is closed";
    fd = OpenRaw(tasim.Device());
    ASSERT_GE(fd, 0);
    EXPECT_EQ(Transact(fd, "AT"), "AT\r\r\nOK\r\n");
    close(fd);
    EXPECT_EQ(tasim.Stop(SIGTERM), 0);
}

TEST(TasimExecutable, RefusesABadCommandLine) {
    for (std::vector<std::string> options : std::vector<std::vector<std::string>>{
             {"--model", "7"}, {"--fault", "sometimes"}, {"--model", "1", "--ident", "X"}, {"--state"}}) {
        Tasim tasim;
        EXPECT_FALSE(tasim.Start(options));
        // A refusal exits with code 2 and prints a message that starts with the program name.
        EXPECT_EQ(tasim.Stop(0), 2) << options[0];
        EXPECT_NE(tasim.StandardError().find("tasim: "), std::string::npos);
    }
}

// Installed, the simulator is quilmo-tasim; it gives the name it was called
// by in its version, usage and hints, so that what it says can be typed.
TEST(TasimExecutable, NamesItselfAsItWasCalled) {
    const testsupport::TempFolder bin("tasim-bin");
    const std::string installed = bin.Path() + "/quilmo-tasim";
    // The symlink runs the same binary under a different argv[0], and the output must follow that
    // name.
    ASSERT_EQ(symlink(TASIM_EXECUTABLE, installed.c_str()), 0);
    for (const auto& [path, name] : {std::pair<std::string, std::string>{TASIM_EXECUTABLE, "tasim"},
                                     std::pair<std::string, std::string>{installed, "quilmo-tasim"}}) {
        const testsupport::RunResult version = testsupport::Run({path, "--version"});
        EXPECT_EQ(version.code, 0);
        EXPECT_EQ(version.out, name + " " QUILMO_VERSION "\n");
        const testsupport::RunResult help = testsupport::Run({path, "--help"});
        EXPECT_EQ(help.code, 0);
        EXPECT_EQ(help.out.rfind("usage: " + name + " [options]\n", 0), 0u) << help.out;
        const testsupport::RunResult refused = testsupport::Run({path, "--bogus"});
        EXPECT_EQ(refused.code, 2);
        // The refusal quotes the unknown option and points at --help under the name the program
        // was called by.
        EXPECT_EQ(refused.err, name + ": unknown option \"--bogus\"\n(" + name + " --help lists the options)\n");
    }
}

}  // namespace
