// Runs the gallery on a virtual X server and drives it with xdotool: the
// window is found by its title, a click lands at the right client point,
// and another program's FindWindow and WM_CLOSE reach it.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/ChildProcess.h"
#include "tests/support/Waiting.h"
#include "tests/support/XvfbSession.h"

namespace {

using testsupport::WaitUntil;

class XvfbGalleryTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!xvfb::Session::Available()) GTEST_SKIP() << "Xvfb or xdotool not installed";
        ASSERT_TRUE(m_x.Start()) << "Xvfb did not start";
    }

    void TearDown() override {
        m_gallery.Stop();
        m_x.Stop();
    }

    // Reads lines of the gallery's output until one is want.
    bool WaitForLine(const std::string& want, std::string* seen) {
        std::string line;
        while (m_gallery.ReadLine(&line)) {
            *seen += line + "\n";
            if (line == want) return true;
        }
        return false;
    }

    xvfb::Session m_x;
    testsupport::ChildProcess m_gallery;
};

TEST_F(XvfbGalleryTest, ClickReachesTheWindowFoundByItsTitle) {
    testsupport::ChildOptions options = m_x.On();
    options.out = testsupport::Stream::Pipe;
    options.err = testsupport::Stream::Pipe;
    ASSERT_TRUE(m_gallery.Start({QUILMO_GALLERY_PATH, "--x11", "--report-clicks"}, options));
    std::string id = m_x.FindByTitle("Quilmo");
    if (id.empty()) {
        m_gallery.Stop();
        FAIL() << "no window titled Quilmo; the gallery said: " << m_gallery.ReadAllError();
    }
    m_x.Run("xdotool mousemove --window " + id + " 300 400 click 1");
    std::string seen;
    EXPECT_TRUE(WaitForLine("click 300 400 Quilmo", &seen)) << seen;

    // Another client finds the window by its caption and closes it.
    // (Built up in steps: gcc 12 warns falsely on a literal appended to a temporary.)
    std::string command = QUILMO_GALLERY_PATH;
    command += " --x11 --close-other Quilmo";
    std::string closer = m_x.Run(command);
    EXPECT_EQ(closer, "closed\n");
    EXPECT_TRUE(WaitUntil([&] { return m_x.Run("xdotool search --name '^Quilmo$'").empty(); }));
    EXPECT_FALSE(m_x.FindByTitle("Quilmo gallery: text").empty());  // the others stay
}

TEST_F(XvfbGalleryTest, ProgramThatNeedsADisplaySaysSoWithoutOne) {
    const testsupport::RunResult run = testsupport::Run({"env", "-u", "DISPLAY", QUILMO_GALLERY_PATH, "--x11"});
    EXPECT_NE((run.out + run.err).find("DISPLAY"), std::string::npos) << run.out << run.err;
    EXPECT_EQ(run.code, 1);
}

}  // namespace
