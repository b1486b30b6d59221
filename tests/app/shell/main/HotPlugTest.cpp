// An adapter plugged in while the program runs without one: its device
// alone is asked, and the settings are read and shown with the status popup.
#include <stdlib.h>

#include "platform/text/Cp932.h"
#include "platform/ui/MessageLoop.h"
#include "tests/support/DeviceFolder.h"
#include "tests/support/MainWindowFixture.h"

using namespace platform;

namespace {

// Client point of 戻る on the sub-screen, clicked to return to the top screen so a held-back device
// can be taken up.
const Point kBack{520, 387};   // 戻る on the sub-screen

class HotPlug : public MainWindowTest {
protected:
    // The division rounds down, so the extra tick makes each Rest(kLookTicks) cover at least one
    // full look period of the port monitor; with a 1000 ms period and 300 ms ticks, for example, 3
    // ticks give only 900 ms, while 4 give 1200 ms.
    static constexpr uint64_t kLookTicks = NewPortMonitor::kLookEveryMs / kTick + 1;
    // With adapterPort at 0 no port answers, so Start raises the one "not found" warning; the
    // commands and popup texts of the start are then drained so the checks that follow see only
    // what the hot plug causes.
    void StartWithoutAdapter() {
        adapterPort = 0;
        Start();
        ASSERT_EQ(boxes.size(), 1u) << "the warning that no adapter was found";
        TakeCommands();
        popupAtCommand.clear();
    }
    // Makes the simulated adapter answer on the given port and adds a port record that the monitor
    // finds at its next look.
    void PlugIn(int port) {
        adapterPort = port;
        appearedPorts.push_back({port, "/dev/serial/by-id/usb-FTDI_TA-if00-port0", "/dev/ttyUSB0",
                                 "/dev/serial/by-id/usb-FTDI_TA-if00-port0", "ftdi_sio", false, false});
    }
};

}  // namespace

// Nothing is sent while no port appears; the plugged port alone is then probed and its settings
// read, and a later device is ignored because an adapter is already linked.
TEST_F(HotPlug, AnAdapterPluggedInLaterIsAskedAloneReadAndShown) {
    StartWithoutAdapter();
    Rest(kLookTicks);
    EXPECT_TRUE(TakeCommands().empty()) << "nothing is sent while nothing new appears";

    PlugIn(6);
    Rest(kLookTicks);
    // The status popup's texts run from the detecting message to the found message for COM6, and
    // the popup is closed by the time the read ends.
    ASSERT_EQ(popupAtCommand.size(), 5u);
    EXPECT_EQ(popupAtCommand[0], "ＣＯＭポートを検出しています．．．");
    EXPECT_EQ(popupAtCommand[4], "COM6 に PX-LN4470 がみつかりました。");
    const std::vector<std::string> expected = {"AT", "ATE0V1", "ATI3", "ATE1", "AT\\T"};
    EXPECT_EQ(TakeCommands(), expected);
    EXPECT_TRUE(Wnd().Link().IsActive());
    EXPECT_EQ(Wnd().Link().ComPort(), 6);
    EXPECT_EQ(records[0].m_nModel, 1);
    EXPECT_EQ(Wnd().StatusPopup(), nullptr);
    EXPECT_EQ(boxes.size(), 1u) << "no further message box";

    // A second device appearing once the link is active must not be probed.
    appearedPorts.push_back({7, "/dev/ttyUSB1", "/dev/ttyUSB1", {}, {}, false, false});
    Rest(kLookTicks);
    EXPECT_TRUE(TakeCommands().empty()) << "with an adapter, new devices are left alone";
}

// The warning that no adapter was found is up when the adapter comes: its
// device node appears in the watched folders, the warning goes by itself,
// and the adapter is asked and read, within 3 s.
TEST_F(HotPlug, AnAdapterPluggedInWhileTheWarningIsUpClosesItAndIsReadWithin3s) {
    // The program watches this temporary folder instead of the real device folders; the variable
    // is unset after Start, since Start returns only once the warning box is gone.
    testsupport::DeviceFolder devices;
    setenv("QUILMO_DEVICE_ROOT", devices.Path().c_str(), 1);
    adapterPort = 0;
    bool warningWent = false;
    // Runs while the warning box is modal inside Start: the adapter is plugged in and its node
    // added, then the clock moves one tick at a time for at most 3000 ms until the box leaves its
    // modal loop by itself.
    const headless::MessageBoxAnswers answers([&](Hwnd box) {
        NoteBox(box);
        PlugIn(6);
        ASSERT_TRUE(devices.AddNode("ttyUSB0"));
        for (uint64_t waited = 0; waited < 3000 && IsInModalLoop(box); waited += kTick) Rest(1);
        warningWent = !IsInModalLoop(box);
    });
    Start();
    unsetenv("QUILMO_DEVICE_ROOT");
    EXPECT_TRUE(warningWent) << "the warning waits for its OK";
    EXPECT_EQ(boxTexts, (std::vector<std::string>{"ＣＯＭポートにＴＡがみつかりません"}));
    const std::vector<std::string> expected = {"AT", "ATE0V1", "ATI3", "ATE1", "AT\\T"};
    EXPECT_EQ(TakeCommands(), expected);
    EXPECT_TRUE(Wnd().Link().IsActive());
    EXPECT_EQ(Wnd().Link().ComPort(), 6);
}

// No adapter answers on port 5, so the open finds nothing and no command is logged; two look
// periods show that no second warning box follows.
TEST_F(HotPlug, ADeviceThatDoesNotAnswerIsAskedOnceAndWarnsOfNothing) {
    StartWithoutAdapter();
    appearedPorts.push_back({5, "/dev/ttyACM0", "/dev/ttyACM0", {}, "cdc_acm", false, false});
    Rest(kLookTicks);
    Rest(kLookTicks);
    EXPECT_TRUE(TakeCommands().empty()) << "COM5 opens nowhere here";
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_FALSE(Wnd().Link().IsActive());
}

TEST_F(HotPlug, ASubScreenKeepsTheNewDeviceWaitingUntilItCloses) {
    StartWithoutAdapter();
    ClickSpot(SPOT_MOTTO);
    ASSERT_EQ(Wnd().Screen(), SCREEN_MOTTO);
    PlugIn(5);
    Rest(kLookTicks);
    // While the sub-screen is up, the new port waits; the read happens only after returning to the
    // top screen.
    EXPECT_TRUE(TakeCommands().empty()) << "the pages show the records a read would replace";
    Click(kBack);
    ASSERT_EQ(Wnd().Screen(), SCREEN_TOP);
    Rest(kLookTicks);
    const std::vector<std::string> sent = TakeCommands();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), "AT\\T");
    EXPECT_TRUE(Wnd().Link().IsActive());
}
