// The program started without an adapter; the simulated adapter then
// appears behind a by-id entry of the device folder, and the program finds
// it on its own, reads it with the status popup, and from then on writes to
// it. Skipped without Xvfb and xdotool.
#include <filesystem>
#include <string>

#include "tests/shell/e2e/ProgramOnXvfb.h"
#include "tests/support/DeviceFolder.h"

namespace {

using testsupport::ReadFile;
using testsupport::WaitUntil;

class HotPlugXvfb : public ProgramOnXvfb {};

TEST_F(HotPlugXvfb, AnAdapterPluggedInAfterTheStartIsFoundReadAndUsed) {
    if (IsSkipped()) return;
    testsupport::DeviceFolder devices;
    ASSERT_FALSE(devices.Path().empty());
    testsupport::ChildOptions options = m_x.On();
    options.env.push_back("QUILMO_DEVICE_ROOT=" + devices.Path());
    ASSERT_TRUE(m_quilmo.Start({m_folder + "/quilmo"}, options));

    // No adapter: the warning, answered.
    ASSERT_TRUE(WaitUntil([&] { return Windows("Quilmo").size() == 2; })) << "no warning box";
    const std::string main = Windows("Quilmo").front();
    m_x.Run("xdotool key --window " + Windows("Quilmo").back() + " Return");
    ASSERT_TRUE(WaitUntil([&] { return Windows("Quilmo").size() == 1; })) << "the warning stays";

    const std::string log = m_folder + "/plugged.log";
    TasimProcess plugged;
    ASSERT_TRUE(plugged.Start(TASIM_EXECUTABLE, {"--model", "2", "--log", log, "--link", devices.Roots().dev + "/ttyUSB0"}));
    ASSERT_TRUE(devices.AddById("usb-FTDI_FT232R_USB_UART_TA-if00-port0", "ttyUSB0"));

    EXPECT_TRUE(WaitUntil([&] { return Windows("Quilmo").size() == 2; })) << "no status popup";
    EXPECT_TRUE(WaitUntil([&] { return ReadFile(log).find("AT\\T\n") != std::string::npos; })) << ReadFile(log);
    EXPECT_EQ(ReadFile(log), "AT\nATE0V1\nATI3\nATE1\nAT\\T\n");
    EXPECT_TRUE(WaitUntil([&] { return Windows("Quilmo").size() == 1; })) << "the status popup stays";

    ClickAndSee(main, 489, 119);  // the relay toggle
    EXPECT_TRUE(WaitUntil([&] { return ReadFile(log).find("AT\\T2/1*30\n") != std::string::npos; })) << ReadFile(log);
    EXPECT_EQ(Log(), "") << "the tasim of the fixture, never configured, heard nothing";
}

}  // namespace
