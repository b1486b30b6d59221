/*
 * Checks how StartUi picks a UI backend from UiOptions and the DISPLAY variable. The fixture hides
 * DISPLAY for each test, then stops the UI and restores the variable afterwards. Automatic choice
 * without a display falls back to headless, a forced X11 backend fails with a message, and the
 * headless screen size comes from the options.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/ui/Platform.h"
#include "platform/ui/WindowApi.h"

namespace platform::test {
namespace {

class BackendChoiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The value is saved before unsetting so TearDown can put it back; an empty or unset value
        // is not restored.
        if (const char* d = std::getenv("DISPLAY")) m_display = d;
        unsetenv("DISPLAY");
    }
    void TearDown() override {
        // StopUi is called even after a failed StartUi.
        StopUi();
        if (!m_display.empty()) setenv("DISPLAY", m_display.c_str(), 1);
    }
    std::string m_display;
};

TEST_F(BackendChoiceTest, WithoutADisplayAutomaticIsHeadless) {
    std::string error;
    ASSERT_TRUE(StartUi(UiOptions{}, &error)) << error;
    EXPECT_TRUE(IsHeadless());
    // 1024 is the headless default width when the options give none.
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
}

TEST_F(BackendChoiceTest, AProgramThatNeedsADisplayGetsAClearMessage) {
    UiOptions options;
    options.backend = BackendChoice::X11;
    std::string error;
    EXPECT_FALSE(StartUi(options, &error));
    EXPECT_FALSE(IsUiStarted());
    EXPECT_NE(error.find("DISPLAY is not set"), std::string::npos) << error;
    EXPECT_NE(error.find("xvfb-run"), std::string::npos) << error;
}

TEST_F(BackendChoiceTest, HeadlessScreenSizeComesFromTheOptions) {
    UiOptions options;
    options.backend = BackendChoice::Headless;
    options.headlessScreen = {800, 600};
    ASSERT_TRUE(StartUi(options, nullptr));
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 800);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 600);
}

}  // namespace
}  // namespace platform::test
