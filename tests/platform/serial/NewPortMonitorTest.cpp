// New serial devices noticed while the program runs: after the folders have
// been quiet for a moment, once, and a device that came back is new again.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/serial/DeviceWatcher.h"
#include "platform/serial/NewPortMonitor.h"
#include "tests/support/DeviceFolder.h"

namespace {

using platform::NewPortMonitor;

// Renders each port as one line "COM<number> <path>", so a whole poll result compares as a single
// string; a poll that reports nothing gives "".
std::string Paths(const std::vector<platform::ComPort>& ports) {
    std::string text;
    for (const platform::ComPort& port : ports) text += "COM" + std::to_string(port.number) + " " + port.path + "\n";
    return text;
}

class NewPorts : public ::testing::Test {
protected:
    // ttyS0 exists before any monitor is built, so the first poll takes it as already known and
    // never reports it.
    void SetUp() override {
        ASSERT_FALSE(devices.Path().empty());
        ASSERT_TRUE(devices.AddNode("ttyS0"));
        // The ini path lies inside the temporary folder and need not exist yet; the second test
        // writes it after this point.
        sources = {devices.Path() + "/Quilmo.ini", "", devices.Roots()};
    }
    NewPortMonitor::Lister Lister() {
        // Captures this, so a monitor holding this lister must not outlive the fixture.
        return [this] { return platform::ListComPorts(sources); };
    }
    // std::filesystem::remove returns false without throwing when the path is already gone.
    void Remove(const std::string& path) { std::filesystem::remove(path); }

    testsupport::DeviceFolder devices;
    platform::ComPortSources sources;
};

}  // namespace

TEST_F(NewPorts, AUsbDeviceIsGivenOnceTheFoldersAreQuiet) {
    NewPortMonitor monitor(Lister(), devices.Roots(), 0);
    EXPECT_EQ(Paths(monitor.Poll(100)), "") << "what was there at the start is known";
    ASSERT_TRUE(devices.AddNode("ttyUSB0"));
    // The clock is the argument to Poll. The by-id link appears at 700, and a settle time of 1000
    // ms counted from that last change gives 1700, so 1699 is still quiet.
    EXPECT_EQ(Paths(monitor.Poll(200)), "");
    ASSERT_TRUE(devices.AddById("usb-FTDI_TA-if00-port0", "ttyUSB0"));
    EXPECT_EQ(Paths(monitor.Poll(700)), "") << "the by-id entry came later: still settling";
    EXPECT_EQ(Paths(monitor.Poll(1699)), "");
    // The report names the by-id link rather than the bare node, and the device takes COM1.
    EXPECT_EQ(Paths(monitor.Poll(1700)), "COM1 " + devices.Roots().byId + "/usb-FTDI_TA-if00-port0\n");
    EXPECT_EQ(Paths(monitor.Poll(1800)), "") << "given once";

    Remove(devices.Roots().byId + "/usb-FTDI_TA-if00-port0");
    Remove(devices.Roots().dev + "/ttyUSB0");
    // Removal is seen at 1900; 2900 is the end of its quiet time, and a vanished device is not
    // reported.
    EXPECT_EQ(Paths(monitor.Poll(1900)), "");
    EXPECT_EQ(Paths(monitor.Poll(2900)), "") << "gone: nothing new";
    ASSERT_TRUE(devices.AddNode("ttyUSB0"));
    EXPECT_EQ(Paths(monitor.Poll(3000)), "");
    // Re-added at 3000 and quiet until 4000. With no by-id link this time, the path is the node
    // under dev, still COM1.
    EXPECT_EQ(Paths(monitor.Poll(4000)), "COM1 " + devices.Roots().dev + "/ttyUSB0\n") << "back again: new again";
}

TEST_F(NewPorts, AConfiguredDeviceOutsideTheWatchedFoldersIsFoundByTheRegularLook) {
    const std::string elsewhere = devices.Path() + "/elsewhere-tty";
    // The ini maps COM3 to a file outside the watched roots, so no watch event is raised and only
    // the periodic look can find it.
    ASSERT_TRUE(testsupport::WriteFile(sources.iniPath, "[Ports]\r\nCOM3=" + elsewhere + "\r\n"));
    NewPortMonitor monitor(Lister(), devices.Roots(), 0);
    ASSERT_TRUE(testsupport::WriteFile(elsewhere, ""));
    EXPECT_EQ(Paths(monitor.Poll(NewPortMonitor::kLookEveryMs - 1)), "");
    // The look comes due at exactly kLookEveryMs, and not one millisecond earlier.
    EXPECT_EQ(Paths(monitor.Poll(NewPortMonitor::kLookEveryMs)), "COM3 " + elsewhere + "\n");
}

TEST_F(NewPorts, TheWatcherCountsOnlySerialNodesInTheDevFolder) {
    platform::DeviceWatcher watcher(devices.Roots());
    ASSERT_TRUE(watcher.IsWatching());
    EXPECT_FALSE(watcher.TakeChanges());
    // A new non-serial node and a write to an existing tty must not count as changes.
    ASSERT_TRUE(testsupport::WriteFile(devices.Roots().dev + "/null", ""));
    ASSERT_TRUE(testsupport::WriteFile(devices.Roots().dev + "/ttyS0", "written"));
    EXPECT_FALSE(watcher.TakeChanges()) << "another node, and data written to a tty";
    // Removing the serial folder counts as a change; making the by-id folder again counts too, and
    // it is watched afresh.
    std::filesystem::remove_all(devices.Roots().dev + "/serial");
    EXPECT_TRUE(watcher.TakeChanges());
    ASSERT_TRUE(std::filesystem::create_directories(devices.Roots().byId));
    EXPECT_TRUE(watcher.TakeChanges());
    ASSERT_TRUE(devices.AddById("usb-X", "ttyS0"));
    EXPECT_TRUE(watcher.TakeChanges()) << "the by-id folder made anew is watched";
}
