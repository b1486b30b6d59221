// Detection over the ports a folder of devices holds, as /dev holds them:
// the adapter behind a by-id entry with nothing configured, one new device
// asked alone, and a probe that leaves the port free.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <string>

#include "link/Detection.h"
#include "platform/text/Cp932.h"
#include "tests/support/DeviceFolder.h"
#include "tests/support/TasimProcess.h"

namespace {

// Records observer calls as strings. Popup and warning text arrives in CP932 and is turned into
// UTF-8, so the expected lists can be written in UTF-8.
class EventUi : public CSessionObserver {
public:
    void ShowStatusPopup(const char* text) override { events.push_back("popup " + platform::Cp932ToUtf8(text)); }
    void CloseStatusPopup() override { events.push_back("close"); }
    void ShowWarning(const char* text) override { events.push_back("warning " + platform::Cp932ToUtf8(text)); }
    void ReportRejectedPort(const std::string& reason) override { events.push_back("rejected " + reason); }
    std::vector<std::string> events;
};

// COM1 a silent USB device, COM2 tasim, each behind a by-id entry; nothing
// configured.
class PortScan : public ::testing::Test {
protected:
    // Two devices are set up: a pty standing for a device that never answers, and a tasim process
    // at ttyUSB1. Each gets a by-id entry.
    void SetUp() override {
        ASSERT_FALSE(devices.Path().empty());
        char name[128];
        ASSERT_EQ(openpty(&silentMaster, &silentSlave, name, nullptr, nullptr), 0);
        // Non-blocking, so SilentReceived returns at once when nothing was written.
        fcntl(silentMaster, F_SETFL, O_NONBLOCK);
        ASSERT_TRUE(devices.AddNodeLink("ttyUSB0", name));
        ASSERT_TRUE(devices.AddById("usb-Acme_GPS-if00", "ttyUSB0"));
        // The tasim process is handed the path ttyUSB1 under the folder's dev root with --link,
        // and model 1. The model reappears as records[0].m_nModel.
        ASSERT_TRUE(tasim.Start(TASIM_EXECUTABLE, {"--model", "1", "--link", devices.Roots().dev + "/ttyUSB1"}));
        ASSERT_TRUE(devices.AddById("usb-FTDI_FT232R_USB_UART_TA-if00-port0", "ttyUSB1"));

        // Only the device folder's roots are filled in. Opening and listing ports go through the
        // platform functions over that folder, as the real program does over /dev.
        const platform::ComPortSources sources{{}, {}, devices.Roots()};
        link.SetRecords(records);
        records[1].m_nPort = 2;
        link.SetPortOpener([sources](int n, platform::PortStatus& status) {
            return platform::OpenComPort(n, sources, status);
        });
        link.SetPortLister([sources] { return platform::ListComPorts(sources); });
    }
    // The link lets go of its port before the pty descriptors are closed.
    void TearDown() override {
        link.ReleaseLink();
        close(silentMaster);
        close(silentSlave);
    }
    std::string ById(const std::string& name) { return devices.Roots().byId + "/" + name; }
    // What reached the silent device.
    std::string SilentReceived() {
        // A single read of up to 256 bytes. An error, such as EAGAIN on the empty non-blocking
        // master, or end of data yields "".
        char bytes[256];
        const ssize_t n = read(silentMaster, bytes, sizeof bytes);
        return n > 0 ? std::string(bytes, static_cast<size_t>(n)) : "";
    }

    testsupport::DeviceFolder devices;
    TasimProcess tasim;
    int silentMaster = -1, silentSlave = -1;
    CAnaSetting records[2];
    CComLink link;
    EventUi ui;
};

}  // namespace

// With no configured port, every listed port is tried. COM1 is rejected with a reason that names
// its by-id path, and COM2 is accepted with its model stored and the link left active.
TEST_F(PortScan, FindsTheAdapterBehindAByIdEntryWithNothingConfigured) {
    const DetectionResult result = DetectAdapter(link, "", ui);
    ASSERT_TRUE(result.bAccepted);
    EXPECT_EQ(result.nComPort, 2);
    EXPECT_EQ(result.device, ById("usb-FTDI_FT232R_USB_UART_TA-if00-port0"));
    EXPECT_EQ(platform::Cp932ToUtf8(result.message.c_str()), "COM2 に PX-LN4470 がみつかりました。");
    ASSERT_EQ(result.rejected.size(), 1u);
    EXPECT_EQ(result.rejected[0].reason, "COM1: no answer (" + ById("usb-Acme_GPS-if00") + ")");
    EXPECT_EQ(records[0].m_nModel, 1);
    EXPECT_TRUE(link.IsActive());
}

// ListPorts shows the two by-id devices, with ports[1] being COM2. Only that one is probed, so the
// pty master must have received nothing.
TEST_F(PortScan, ANewDeviceIsAskedAlone) {
    const std::vector<platform::ComPort> ports = link.ListPorts();
    ASSERT_EQ(ports.size(), 2u);
    const DetectionResult result = DetectAdapterOn(link, ports[1], ui);
    ASSERT_TRUE(result.bAccepted);
    EXPECT_EQ(result.nComPort, 2);
    EXPECT_EQ(SilentReceived(), "") << "nothing goes to a device that was there before";
    const std::vector<std::string> expected = {
        "popup ＣＯＭポートを検出しています．．．", "close", "popup COM2 に PX-LN4470 がみつかりました。", "close"};
    EXPECT_EQ(ui.events, expected);
}

// ports[0] is the silent device. The failure shows up only as a rejected event between the popup
// and its close, with no warning, and the link ends inactive with its port closed.
TEST_F(PortScan, ANewDeviceWithoutAnAdapterGivesNoWarning) {
    const std::vector<platform::ComPort> ports = link.ListPorts();
    ASSERT_EQ(ports.size(), 2u);
    const DetectionResult result = DetectAdapterOn(link, ports[0], ui);
    EXPECT_FALSE(result.bAccepted);
    EXPECT_FALSE(link.IsActive());
    EXPECT_FALSE(link.IsPortOpen());
    const std::vector<std::string> expected = {"popup ＣＯＭポートを検出しています．．．",
                                               "rejected COM1: no answer (" + ById("usb-Acme_GPS-if00") + ")",
                                               "close"};
    EXPECT_EQ(ui.events, expected);
}

// A probe returns the matching rule without storing a model. Because the port is released, opening
// COM2 right after succeeds.
TEST_F(PortScan, AProbeNamesTheModelAndLeavesThePortFree) {
    const std::vector<platform::ComPort> ports = link.ListPorts();
    ASSERT_EQ(ports.size(), 2u);
    const PortProbe probe = ProbeComPort(link, ports[1]);
    ASSERT_NE(probe.rule, nullptr) << probe.reason;
    EXPECT_EQ(probe.rule->model, 1);
    EXPECT_FALSE(link.IsPortOpen());
    EXPECT_EQ(records[0].m_nModel, 0) << "a probe sets no model";
    link.SelectPort(2);
    EXPECT_EQ(link.OpenPort(), 1) << "the probe let the port go";
}
