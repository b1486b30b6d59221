// The program on a 192 dpi display: its main window shown at twice its size,
// each pixel a sharp 2 x 2 square, and a click on a spot's doubled place
// reaching the adapter. Skipped without Xvfb and xdotool.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "tests/support/ChildProcess.h"
#include "tests/support/Files.h"
#include "tests/support/Pictures.h"
#include "tests/support/TasimProcess.h"
#include "tests/support/Waiting.h"
#include "tests/support/XvfbSession.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ReadFile;
using testsupport::WaitUntil;

// Gives each test a 2560x1600 virtual display at 192 dpi, a copy of the program in a temporary
// folder of its own, and tasim in its model 1 factory state, logging every command it receives to
// commands.log.
class ScaledScreen : public ::testing::Test {
protected:
    void SetUp() override {
        if (!xvfb::Session::Available() || !xvfb::OnPath("xwd")) GTEST_SKIP() << "Xvfb, xdotool or xwd not installed";
        ASSERT_TRUE(m_x.Start("2560x1600x24", 192)) << "Xvfb did not start";
        ASSERT_FALSE(m_folder.Path().empty());
        fs::copy_file(QUILMO_EXECUTABLE, m_folder.Path() + "/quilmo");
        m_log = m_folder.Path() + "/commands.log";
        ASSERT_TRUE(m_tasim.Start(TASIM_EXECUTABLE, {"--model", "1", "--log", m_log}));
    }

    void TearDown() override {
        m_quilmo.Stop();
        m_tasim.Stop();
        m_x.Stop();
    }

    // Appending the newline means the text must end a logged line, so a line that only begins with
    // it does not count.
    bool Logged(const std::string& line) { return ReadFile(m_log).find(line + "\n") != std::string::npos; }

    // The status popup shares the main window's title, so a count of 1 means the popup has come
    // and gone.
    size_t VisibleQuilmoWindows() const {
        std::istringstream ids(m_x.Run("xdotool search --onlyvisible --name '^Quilmo$'"));
        size_t count = 0;
        for (std::string id; std::getline(ids, id);) ++count;
        return count;
    }

    xvfb::Session m_x;
    testsupport::TempFolder m_folder{"quilmo-scaled"};
    std::string m_log;
    testsupport::ChildProcess m_quilmo;
    TasimProcess m_tasim;
};

TEST_F(ScaledScreen, MainWindowAtTwiceItsSizeTakesClicksAtItsSpots) {
    testsupport::ChildOptions options = m_x.On();
    options.env.push_back("QUILMO_COM1=" + m_tasim.Device());
    options.env.push_back("QUILMO_SCALE=");  // the display's resolution decides
    ASSERT_TRUE(m_quilmo.Start({m_folder.Path() + "/quilmo"}, options));
    // The first logged command shows that detection has begun; the screen takes clicks only once
    // the popup has closed.
    ASSERT_TRUE(WaitUntil([&] { return Logged("AT\\T"); })) << ReadFile(m_log);
    ASSERT_TRUE(WaitUntil([&] { return VisibleQuilmoWindows() == 1; })) << "the status popup stays";
    const std::string window = m_x.FindByTitle("Quilmo");
    ASSERT_FALSE(window.empty());

    const std::string shot = m_folder.Path() + "/main.xwd";
    m_x.Run("xwd -silent -id " + window + " > " + shot);
    pictures::Picture picture;
    ASSERT_TRUE(pictures::ReadXwd(shot, &picture));
    EXPECT_EQ(picture.width, 1260);
    EXPECT_EQ(picture.height, 880);
    int blurred = 0;
    // Each step checks one 2 x 2 square whose top-left corner has even coordinates; the "+ 1"
    // bounds skip a last odd row or column. At 1260 x 880 that is 630 x 440 = 277200 squares, each
    // of which must be one colour.
    for (int y = 0; y + 1 < picture.height; y += 2) {
        for (int x = 0; x + 1 < picture.width; x += 2) {
            const uint32_t p = picture.At(x, y);
            if (picture.At(x + 1, y) != p || picture.At(x, y + 1) != p || picture.At(x + 1, y + 1) != p) ++blurred;
        }
    }
    EXPECT_EQ(blurred, 0) << "2 x 2 squares of the screen that are not one program pixel";
    // Setting this variable keeps a copy of the screenshot at the path it names, and the test
    // overwrites any file already there.
    if (const char* keep = getenv("QUILMO_KEEP_SCALED_SHOT")) fs::copy_file(shot, keep, fs::copy_options::overwrite_existing);

    // The relay toggle at (489, 119) of the program's picture.
    m_x.Run("xdotool mousemove --window " + window + " 979 239 click 1");
    // The click at 979,239 is 2*489+1, 2*119+1, inside the doubled pixel. The toggle must arrive
    // as two commands, 31 for TEL1 and 30 for TEL2.
    EXPECT_TRUE(WaitUntil([&] { return Logged("AT\\T1/1*31") && Logged("AT\\T2/1*30"); })) << ReadFile(m_log);
    // The exit spot at (521, 386).
    m_x.Run("xdotool mousemove --window " + window + " 1043 773 click 1");
    // 1043,773 is 2*521+1, 2*386+1. An exit code of 0 means the exit spot ended the process.
    EXPECT_EQ(m_quilmo.Wait(), 0);
}

// QUILMO_SCALE overrides the display's resolution both ways.
TEST(ScaledScreenByRequest, TheUsersScaleWinsOverTheDisplays) {
    // Only the window geometry is read here, so xwd is not needed.
    if (!xvfb::Session::Available()) GTEST_SKIP() << "Xvfb or xdotool not installed";
    const struct {
        int dpi;
        const char* scale;
        const char* size;
    } cases[] = {{96, "2", "1260x880"}, {192, "1", "630x440"}, {96, "x", "630x440"}};
    for (const auto& c : cases) {
        xvfb::Session x;
        ASSERT_TRUE(x.Start("2560x1600x24", c.dpi));
        testsupport::ChildOptions options = x.On();
        // No adapter: every port names a device that is not there.
        for (int n = 1; n <= 4; ++n) options.env.push_back("QUILMO_COM" + std::to_string(n) + "=/nonexistent/tty");
        options.env.push_back(std::string("QUILMO_SCALE=") + c.scale);
        testsupport::ChildProcess quilmo;
        ASSERT_TRUE(quilmo.Start({QUILMO_EXECUTABLE}, options));
        const std::string window = x.FindByTitle("Quilmo");
        ASSERT_FALSE(window.empty());
        std::string geometry;
        // The result is ignored; the check below reports the last geometry read.
        WaitUntil([&] {
            geometry = x.Run("xdotool getwindowgeometry " + window);
            return geometry.find(c.size) != std::string::npos;
        });
        // The "Geometry: " prefix makes the size match the window's size field and not some other
        // part of the output.
        EXPECT_NE(geometry.find(std::string("Geometry: ") + c.size), std::string::npos)
            << "QUILMO_SCALE=" << c.scale << " at " << c.dpi << " dpi: " << geometry;
        // Stopping both here gives each case a fresh display and a fresh process.
        quilmo.Stop();
        x.Stop();
    }
}

}  // namespace
