// Runs the gallery on a virtual X server and drives it with xdotool: the
// window is found by its title, a click lands at the right client point,
// and another program's FindWindow and WM_CLOSE reach it.
#include <gtest/gtest.h>

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "tests/support/XvfbSession.h"

namespace {

// Reads lines from fd until one contains want or the time is up.
bool WaitForLine(int fd, const std::string& want, std::string* seen) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 100) > 0) {
            char buffer[256];
            ssize_t n = read(fd, buffer, sizeof buffer);
            if (n <= 0) return false;
            seen->append(buffer, static_cast<size_t>(n));
            if (seen->find(want) != std::string::npos) return true;
        }
    }
    return false;
}

class XvfbGalleryTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!xvfb::Session::Available()) GTEST_SKIP() << "Xvfb or xdotool not installed";
        ASSERT_TRUE(m_x.Start(87)) << "Xvfb did not start";
    }

    void TearDown() override {
        xvfb::Stop(m_gallery);
        m_x.Stop();
        if (m_out >= 0) close(m_out);
    }

    xvfb::Session m_x;
    pid_t m_gallery = -1;
    int m_out = -1;
};

TEST_F(XvfbGalleryTest, ClickReachesTheWindowFoundByItsTitle) {
    m_gallery = xvfb::Spawn({QUILMO_GALLERY_PATH, "--x11", "--report-clicks"}, {"DISPLAY=" + m_x.Display()}, &m_out);
    ASSERT_GT(m_gallery, 0);
    std::string id = m_x.FindByTitle("Quilmo");
    ASSERT_FALSE(id.empty()) << "no window titled Quilmo";
    m_x.Run("xdotool mousemove --window " + id + " 300 400 click 1");
    std::string seen;
    EXPECT_TRUE(WaitForLine(m_out, "click 300 400 Quilmo\n", &seen)) << seen;

    // Another client finds the window by its caption and closes it.
    std::string closer = m_x.Run(std::string(QUILMO_GALLERY_PATH) + " --x11 --close-other Quilmo");
    EXPECT_EQ(closer, "closed\n");
    EXPECT_TRUE(xvfb::Eventually([&] { return m_x.Run("xdotool search --name '^Quilmo$'").empty(); }));
    EXPECT_FALSE(m_x.FindByTitle("Quilmo gallery: text").empty());  // the others stay
}

TEST_F(XvfbGalleryTest, ProgramThatNeedsADisplaySaysSoWithoutOne) {
    std::string out = xvfb::CommandOutput(std::string("env -u DISPLAY ") + QUILMO_GALLERY_PATH + " --x11 2>&1; echo rc=$?");
    EXPECT_NE(out.find("DISPLAY"), std::string::npos) << out;
    EXPECT_NE(out.find("rc=1"), std::string::npos) << out;
}

}  // namespace
