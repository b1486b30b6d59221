/*
 * Exercises the termios serial port against a pseudo-terminal. The fixture opens a pty pair,
 * OpenTermiosPort opens the slave by its name, and the test acts as the device through the master
 * descriptor. The tests check the line settings that Configure applies, reads, waits, writes, the
 * blocked hook and hang-up detection. Open failures are checked for their PortError class and for
 * the text that DescribePortStatus and StatusForOpenError build, including the permission hint
 * chosen from the device's group bits.
 */
#include <grp.h>
#include <gtest/gtest.h>

#include "platform/system/Tick.h"
#include <pty.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>

#include "platform/serial/SerialPort.h"
#include "tests/support/Files.h"

namespace {

// A pseudo-terminal pair: the test plays the device on the master side.
class Pty : public ::testing::Test {
protected:
    void SetUp() override {
        // openpty takes no length for the name buffer, so the buffer must be large enough for any
        // pty path.
        char name[128];
        ASSERT_EQ(openpty(&master, &slave, name, nullptr, nullptr), 0);
        path = name;
    }
    // Tests that close a descriptor themselves set it to -1, so TearDown does not close it a
    // second time.
    void TearDown() override {
        if (master >= 0) close(master);
        if (slave >= 0) close(slave);
    }
    // A failed open is a non-fatal expectation here and gives a null port; callers then assert on
    // the pointer.
    std::unique_ptr<platform::SerialPort> Open() {
        platform::PortStatus status;
        auto port = platform::OpenTermiosPort(path, status);
        EXPECT_EQ(status.error, platform::PortError::None);
        return port;
    }
    int master = -1, slave = -1;
    std::string path;
};

}  // namespace

TEST_F(Pty, ConfiguresRaw8N1WithHandshake) {
    auto port = Open();
    ASSERT_TRUE(port);
    // The port's own descriptor is not exposed. Terminal attributes belong to the terminal,
    // though, so the test's slave descriptor sees what Configure set: 19200 baud, 8 data bits, no
    // parity, RTS/CTS.
    ASSERT_TRUE(port->Configure(platform::LineSettings{}));
    termios tio{};
    ASSERT_EQ(tcgetattr(slave, &tio), 0);
    EXPECT_EQ(cfgetospeed(&tio), B19200);
    EXPECT_EQ(tio.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_FALSE(tio.c_cflag & PARENB);
    EXPECT_TRUE(tio.c_cflag & CRTSCTS);
    // Raw mode: without canonical mode or echo, bytes reach Read as they arrive and nothing is
    // sent back to the master.
    EXPECT_FALSE(tio.c_lflag & (ICANON | ECHO));
    port->SetDtr(true);  // a pty has no modem lines: no harm done
}

TEST_F(Pty, ReadsWhatArrivesAndWaitsWithoutSpinning) {
    auto port = Open();
    ASSERT_TRUE(port && port->Configure(platform::LineSettings{}));
    char buf[100];
    // With nothing pending, Read returns 0 at once instead of blocking; the 30 ms wait then ends
    // in Timeout.
    EXPECT_EQ(port->Read(buf, sizeof buf), 0);
    EXPECT_EQ(port->WaitReadable(30), platform::WaitResult::Timeout);
    ASSERT_EQ(write(master, "OK\r\n", 4), 4);
    EXPECT_EQ(port->WaitReadable(1000), platform::WaitResult::Ready);
    EXPECT_EQ(port->Read(buf, sizeof buf), 4);
    // Write reports the byte count as unsigned, and the master reads the same three bytes back.
    EXPECT_EQ(port->Write("AT\r", 3, 1000), 3u);
    char echo[8] = {};
    ASSERT_EQ(read(master, echo, sizeof echo), 3);
    EXPECT_STREQ(echo, "AT\r");
    EXPECT_FALSE(port->HasVanished());
}

// A reply that keeps arriving is a wait as much as silence is: each wait
// lets the window system know, so that a long read shows the busy pointer.
TEST_F(Pty, EveryWaitTellsThatTheProgramIsBlocked) {
    auto port = Open();
    ASSERT_TRUE(port && port->Configure(platform::LineSettings{}));
    // The variable is static so that a lambda with no captures can reach it; it is reset because
    // statics keep their value across repeated runs.
    static int blocked;
    blocked = 0;
    platform::SetBlockedHook([] { ++blocked; });
    ASSERT_EQ(write(master, "OK\r\n", 4), 4);
    EXPECT_EQ(port->WaitReadable(1000), platform::WaitResult::Ready);
    // The hook is cleared before the check so that later tests cannot count into it.
    platform::SetBlockedHook(nullptr);
    EXPECT_GE(blocked, 1);
}

TEST_F(Pty, AHungUpDeviceIsSeenAsVanished) {
    auto port = Open();
    ASSERT_TRUE(port && port->Configure(platform::LineSettings{}));
    // Closing the master hangs up the slave side; the -1 keeps TearDown from closing it again.
    close(master);
    master = -1;
    // The hang-up wakes the wait at once; the next read tells it for good.
    EXPECT_NE(port->WaitReadable(1000), platform::WaitResult::Timeout);
    char buf[8];
    // -1 marks a device that is gone, as distinct from 0, which means no data yet.
    EXPECT_EQ(port->Read(buf, sizeof buf), -1);
    EXPECT_TRUE(port->HasVanished());
}

TEST_F(Pty, SecondOpenIsRefusedAsBusy) {
    auto port = Open();
    ASSERT_TRUE(port);
    platform::PortStatus status;
    // The first port is still open, so a second open of the same path is refused with Busy.
    EXPECT_FALSE(platform::OpenTermiosPort(path, status));
    EXPECT_EQ(status.error, platform::PortError::Busy);
    EXPECT_EQ(platform::DescribePortStatus("COM1", status), "COM1: in use by another program (" + path + ")");
}

TEST(SerialOpen, FailuresKeepTheirCause) {
    platform::PortStatus status;
    EXPECT_FALSE(platform::OpenTermiosPort("/dev/quilmo-no-such-port", status));
    EXPECT_EQ(status.error, platform::PortError::NotFound);
    EXPECT_EQ(platform::DescribePortStatus("COM2", status), "COM2: device missing (/dev/quilmo-no-such-port)");
    // /dev/null exists but is not a terminal, so it gives NotSerial rather than NotFound.
    EXPECT_FALSE(platform::OpenTermiosPort("/dev/null", status));
    EXPECT_EQ(status.error, platform::PortError::NotSerial);
}

// The hint names a group only when that group may read and write the device.
TEST(SerialOpen, PermissionHintFollowsTheGroupBits) {
    const testsupport::TempFolder folder("quilmo-perm");
    const std::string dir = folder.Path();
    ASSERT_FALSE(dir.empty());
    const std::string device = dir + "/ttyUSB0";
    // A plain file is enough, because StatusForOpenError is given EACCES directly and only reads
    // the file's mode and group.
    std::ofstream(device) << "";
    // getgrgid can return null when the group has no entry; the numeric id then stands in for the
    // group name the hint should contain.
    const group* own = getgrgid(getgid());
    const std::string groupName = own ? own->gr_name : std::to_string(getgid());
    const struct {
        mode_t mode;
        bool namesGroup;
    } cases[] = {{0600, false}, {0640, false}, {0620, false}, {0660, true}, {0666, true}};
    for (const auto& c : cases) {
        ASSERT_EQ(chmod(device.c_str(), c.mode), 0);
        const std::string text =
            platform::DescribePortStatus("COM1", platform::StatusForOpenError(EACCES, device));
        SCOPED_TRACE(std::to_string(c.mode) + ": " + text);
        // rfind with position 0 is a starts-with check on the fixed prefix.
        EXPECT_EQ(text.rfind("COM1: permission denied (" + device + "); ", 0), 0u);
        const bool named = text.find("the group '" + groupName + "' may use it: join it with 'sudo usermod -aG " +
                                     groupName + " $USER', then log in again") != std::string::npos;
        EXPECT_EQ(named, c.namesGroup);
        const bool rootOnly = text.find("the device is root-only: a udev rule that gives it to a group such as "
                                        "dialout") != std::string::npos &&
                              text.find("ask an administrator") != std::string::npos;
        // For every mode exactly one of the two hints appears.
        EXPECT_EQ(rootOnly, !c.namesGroup);
    }
}

