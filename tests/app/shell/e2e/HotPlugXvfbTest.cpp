// The program started without an adapter; the simulated adapter then
// appears behind a by-id entry of the device folder, and the program finds
// it on its own, reads it with the status popup, and from then on writes to
// it: after the warning that no adapter was found was answered, or while it
// is still up, which the adapter then closes. Skipped without Xvfb and
// xdotool.
#include <chrono>
#include <filesystem>
#include <string>

#include "tests/app/shell/e2e/ProgramOnXvfb.h"
#include "tests/support/DeviceFolder.h"

namespace {

using testsupport::ReadFile;
using testsupport::WaitUntil;

class HotPlugXvfb : public ProgramOnXvfb {
protected:
    // Starts the program with the device folder in place of the system's.
    bool StartWith(const testsupport::DeviceFolder& devices) {
        testsupport::ChildOptions options = m_x.On();
        options.env.push_back("QUILMO_DEVICE_ROOT=" + devices.Path());
        return m_quilmo.Start({m_folder + "/quilmo"}, options);
    }
};

TEST_F(HotPlugXvfb, AnAdapterPluggedInAfterTheStartIsFoundReadAndUsed) {
    if (IsSkipped()) return;
    testsupport::DeviceFolder devices;
    ASSERT_FALSE(devices.Path().empty());
    ASSERT_TRUE(StartWith(devices));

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

// Nothing answers the warning: the adapter does. How long the read took
// after the by-id entry appeared is recorded (the test's XML output) for
// reading, not checked.
TEST_F(HotPlugXvfb, AnAdapterPluggedInWhileTheWarningIsUpClosesItAndIsRead) {
    if (IsSkipped()) return;
    testsupport::DeviceFolder devices;
    ASSERT_FALSE(devices.Path().empty());
    ASSERT_TRUE(StartWith(devices));
    ASSERT_TRUE(WaitUntil([&] { return Windows("Quilmo").size() == 2; })) << "no warning box";

    const std::string log = m_folder + "/plugged.log";
    TasimProcess plugged;
    ASSERT_TRUE(plugged.Start(TASIM_EXECUTABLE, {"--model", "2", "--log", log, "--link", devices.Roots().dev + "/ttyUSB0"}));
    ASSERT_TRUE(devices.AddById("usb-FTDI_FT232R_USB_UART_TA-if00-port0", "ttyUSB0"));
    const auto appeared = std::chrono::steady_clock::now();

    EXPECT_TRUE(WaitUntil([&] { return ReadFile(log).find("AT\\T\n") != std::string::npos; })) << ReadFile(log);
    const auto readMs = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - appeared);
    RecordProperty("read_ms_after_by_id", static_cast<int>(readMs.count()));
    EXPECT_EQ(ReadFile(log), "AT\nATE0V1\nATI3\nATE1\nAT\\T\n");
    EXPECT_TRUE(WaitUntil([&] { return Windows("Quilmo").size() == 1; })) << "the warning or the status popup stays";

    ClickAndSee(Window("Quilmo"), 489, 119);  // the relay toggle
    EXPECT_TRUE(WaitUntil([&] { return ReadFile(log).find("AT\\T2/1*30\n") != std::string::npos; })) << ReadFile(log);
}

}  // namespace
