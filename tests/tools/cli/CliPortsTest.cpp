// quilmo-cli ports: the ports a scan tries, found in a folder of devices
// laid out as /dev is, with tasim behind a by-id entry and nothing configured.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/ChildProcess.h"
#include "tests/support/DeviceFolder.h"
#include "tests/support/TasimProcess.h"

namespace {

const std::string kBin = QUILMO_BIN_DIR;

class CliPorts : public ::testing::Test {
protected:
    // Starts tasim linked at ttyUSB0 inside the device folder, logging each command line to
    // commands.log, then adds a by-id name for that link and a plain node ttyACM0; each ASSERT
    // stops the test if the folder or the simulator cannot be set up.
    void SetUp() override {
        ASSERT_FALSE(devices.Path().empty());
        ASSERT_TRUE(tasim.Start(kBin + "/tasim",
                                {"--model", "1", "--log", devices.Path() + "/commands.log", "--link",
                                 devices.Roots().dev + "/ttyUSB0"}));
        ASSERT_TRUE(devices.AddById("usb-FTDI_FT232R_USB_UART_TA-if00-port0", "ttyUSB0"));
        ASSERT_TRUE(devices.AddNode("ttyACM0"));  // a node that is no terminal
    }
    testsupport::RunResult Cli(const std::string& args) {
        // QUILMO_DEVICE_ROOT points the tool at the folder instead of the real devices, and
        // QUILMO_COM1 and QUILMO_COM2 are set empty so nothing configured in the environment leaks
        // in; the path is quoted for the shell.
        return testsupport::RunShell("QUILMO_DEVICE_ROOT='" + devices.Path() + "' QUILMO_COM1= QUILMO_COM2= " + kBin +
                                     "/quilmo-cli " + args);
    }
    std::string Listing(bool probe) {
        // COM1 is the simulator's link with its by-id alias and opens; the adapter line appears
        // only with --probe. COM2 is ttyACM0, which fails to open because it is no serial port.
        return "COM1 " + tasim.Device() + "\n  by-id: " + devices.Roots().byId +
               "/usb-FTDI_FT232R_USB_UART_TA-if00-port0\n  opens: yes\n" +
               (probe ? "  adapter: PX-LN4470 (model 1)\n" : "") + "COM2 " + devices.Roots().dev +
               "/ttyACM0\n  opens: no, no serial port behind this device (" + devices.Roots().dev + "/ttyACM0)\n";
    }

    testsupport::DeviceFolder devices;
    TasimProcess tasim;
};

}  // namespace

TEST_F(CliPorts, ListsEachPortAndAsksOnlyWhenTold) {
    const testsupport::RunResult list = Cli("ports");
    EXPECT_EQ(list.code, 0) << list.err;
    EXPECT_EQ(list.out, Listing(false));
    // An empty log proves that a plain listing opened no line to the adapter.
    EXPECT_EQ(testsupport::ReadFile(devices.Path() + "/commands.log"), "") << "listing sends nothing";

    const testsupport::RunResult probe = Cli("ports --probe");
    EXPECT_EQ(probe.code, 0) << probe.err;
    EXPECT_EQ(probe.out, Listing(true));

    const testsupport::RunResult detect = Cli("detect");
    EXPECT_EQ(detect.code, 0) << detect.err;
    EXPECT_EQ(detect.out, "COM1 に PX-LN4470 がみつかりました。\n");
    EXPECT_EQ(detect.err, "");
}

TEST_F(CliPorts, AProbeWithoutAnAdapterExitsWithOne) {
    // With no simulator answering, a probe finds no adapter and exits with 1; a repeated --probe
    // or an unknown argument is a usage error, exit 2.
    tasim.Stop();
    const testsupport::RunResult probe = Cli("ports --probe");
    EXPECT_EQ(probe.code, 1);
    EXPECT_EQ(probe.out.find("adapter:"), std::string::npos) << "nothing to ask where nothing opens";
    EXPECT_EQ(Cli("ports --probe --probe").code, 2);
    EXPECT_EQ(Cli("ports now").code, 2);
}
