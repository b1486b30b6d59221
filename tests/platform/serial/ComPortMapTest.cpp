// The COM numbers: configured ports first by their own numbers, then the
// serial devices present in a stable order, found in a folder laid out as
// /dev and /sys are.
#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/serial/ComPortMap.h"
#include "tests/support/DeviceFolder.h"
#include "tests/support/Files.h"

namespace {

using platform::ComPort;

// "COMn path byId driver" per port, one a line, with the folder's path cut to "~".
std::string Describe(const std::vector<ComPort>& ports, const std::string& root) {
    auto cut = [&](std::string text) {
        for (size_t at; (at = text.find(root)) != std::string::npos;) text.replace(at, root.size(), "~");
        return text;
    };
    std::string text;
    for (const ComPort& port : ports) {
        text += "COM" + std::to_string(port.number) + " " + cut(port.path) + " [" + cut(port.byIdPath) + "]" +
                (port.driver.empty() ? "" : " " + port.driver) + (port.device.empty() ? " missing" : "") + (port.configured ? " configured" : "") +
                (port.checkUart ? " uart" : "") + "\n";
    }
    return text;
}

class ComPortList : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(devices.Path().empty());
        unsetenv("QTEST_COM1");
        unsetenv("QTEST_COM2");
        sources = {devices.Path() + "/Quilmo.ini", "QTEST_", devices.Roots()};
        // Two USB adapters with by-id names, one without, an ACM modem, a
        // serial port with a UART, a phantom one and a ttyS without sysfs.
        for (const char* node : {"ttyUSB0", "ttyUSB2", "ttyUSB10", "ttyACM0", "ttyS0", "ttyS1", "ttyS12", "tty0",
                                 "ttyUSBx", "console"}) {
            ASSERT_TRUE(devices.AddNode(node));
        }
        ASSERT_TRUE(devices.AddById("usb-Prolific_PL2303-if00-port0", "ttyUSB10"));
        ASSERT_TRUE(devices.AddById("usb-FTDI_FT232R_USB_UART_A1-if00-port0", "ttyUSB2"));
        ASSERT_TRUE(devices.AddById("usb-FTDI_again-if00", "ttyUSB2"));
        ASSERT_TRUE(devices.AddById("usb-gone-if00", "ttyUSB7"));
        ASSERT_TRUE(devices.AddSysfs("ttyUSB2", "", "ftdi_sio"));
        ASSERT_TRUE(devices.AddSysfs("ttyACM0", "", "cdc_acm"));
        ASSERT_TRUE(devices.AddSysfs("ttyS0", "4", "serial8250"));
        ASSERT_TRUE(devices.AddSysfs("ttyS1", "0", "serial8250"));
    }
    void TearDown() override {
        unsetenv("QTEST_COM1");
        unsetenv("QTEST_COM2");
    }
    std::string List() { return Describe(platform::ListComPorts(sources), devices.Path()); }

    testsupport::DeviceFolder devices;
    platform::ComPortSources sources;
};

TEST_F(ComPortList, NothingConfiguredGivesEveryDevicePresentInItsOrder) {
    // by-id entries by name, each device once (a dangling entry is no
    // device); then the USB and ACM nodes without one, by number; then the
    // ttyS ports whose UART is known or unknown to sysfs, not the phantom.
    EXPECT_EQ(List(),
              "COM1 ~/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A1-if00-port0 "
              "[~/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A1-if00-port0] ftdi_sio\n"
              "COM2 ~/dev/serial/by-id/usb-Prolific_PL2303-if00-port0 [~/dev/serial/by-id/usb-Prolific_PL2303-if00-port0]\n"
              "COM3 ~/dev/ttyUSB0 []\n"
              "COM4 ~/dev/ttyACM0 [] cdc_acm\n"
              "COM5 ~/dev/ttyS0 [] serial8250 uart\n"
              "COM6 ~/dev/ttyS12 [] uart\n");
    EXPECT_EQ(List(), List()) << "the same devices give the same numbers";
}

TEST_F(ComPortList, ConfiguredPortsKeepTheirNumbersAndTheirDevicesAreNotListedTwice) {
    ASSERT_TRUE(testsupport::WriteFile(sources.iniPath, "[ports]\r\ncom2=" + devices.Path() +
                                                            "/dev/ttyUSB2\r\nCOM4=/nowhere/ttyUSB9\r\n"
                                                            "COM1=" + devices.Path() + "/dev/ttyACM0\r\n"));
    setenv("QTEST_COM1", (devices.Path() + "/dev/ttyUSB0").c_str(), 1);
    EXPECT_EQ(List(),
              "COM1 ~/dev/ttyUSB0 [] configured\n"
              "COM2 ~/dev/ttyUSB2 [~/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A1-if00-port0] ftdi_sio configured\n"
              "COM3 ~/dev/serial/by-id/usb-Prolific_PL2303-if00-port0 [~/dev/serial/by-id/usb-Prolific_PL2303-if00-port0]\n"
              "COM4 /nowhere/ttyUSB9 [] missing configured\n"
              "COM5 ~/dev/ttyACM0 [] cdc_acm\n"
              "COM6 ~/dev/ttyS0 [] serial8250 uart\n"
              "COM7 ~/dev/ttyS12 [] uart\n");
    sources.variablePrefix.clear();
    EXPECT_EQ(platform::FindComPort(platform::ListComPorts(sources), 1).path, devices.Path() + "/dev/ttyACM0")
        << "without a prefix no variable counts";
}

TEST_F(ComPortList, FindingAndNamingAPort) {
    const std::vector<ComPort> ports = platform::ListComPorts(sources);
    EXPECT_EQ(platform::FindComPort(ports, 7).number, 0);
    EXPECT_EQ(platform::ComPortDeviceName(platform::FindComPort(ports, 3)), devices.Path() + "/dev/ttyUSB0");
    EXPECT_EQ(platform::ComPortDeviceName(platform::FindComPort(ports, 1)),
              devices.Path() + "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A1-if00-port0");
}

TEST(ComPortRoots, TheSystemsUnlessAVariableNamesAFolder) {
    unsetenv("QTEST_DEVICE_ROOT");
    EXPECT_EQ(platform::SerialRootsFromEnvironment("QTEST_").byId, "/dev/serial/by-id");
    setenv("QTEST_DEVICE_ROOT", "/tmp/x", 1);
    const platform::SerialRoots roots = platform::SerialRootsFromEnvironment("QTEST_");
    EXPECT_EQ(roots.dev, "/tmp/x/dev");
    EXPECT_EQ(roots.byId, "/tmp/x/dev/serial/by-id");
    EXPECT_EQ(roots.sysClassTty, "/tmp/x/sys/class/tty");
    EXPECT_EQ(platform::SerialRootsFromEnvironment("").dev, "/dev");
    unsetenv("QTEST_DEVICE_ROOT");
}

// A pseudo-terminal behind a by-id entry opens as COM1, and a failure names
// the by-id entry.
TEST(ComPortOpen, ThroughAByIdEntry) {
    testsupport::DeviceFolder devices;
    ASSERT_FALSE(devices.Path().empty());
    int master = -1, slave = -1;
    char name[128];
    ASSERT_EQ(openpty(&master, &slave, name, nullptr, nullptr), 0);
    ASSERT_TRUE(devices.AddNodeLink("ttyUSB0", name));
    ASSERT_TRUE(devices.AddById("usb-Test_Adapter-if00", "ttyUSB0"));
    const platform::ComPortSources sources{{}, {}, devices.Roots()};
    const std::string byId = devices.Roots().byId + "/usb-Test_Adapter-if00";

    platform::PortStatus status;
    ComPort which;
    auto port = platform::OpenComPort(1, sources, status, &which);
    ASSERT_TRUE(port) << status.detail;
    EXPECT_EQ(which.device, name);
    EXPECT_EQ(status.path, byId);
    platform::PortStatus busy;
    EXPECT_FALSE(platform::OpenComPort(1, sources, busy));
    EXPECT_EQ(platform::DescribePortStatus("COM1", busy), "COM1: in use by another program (" + byId + ")");
    port.reset();

    platform::PortStatus missing;
    EXPECT_FALSE(platform::OpenComPort(2, sources, missing));
    EXPECT_EQ(platform::DescribePortStatus("COM2", missing), "COM2: device missing");
    close(master);
    close(slave);
}

}  // namespace
