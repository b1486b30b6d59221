#pragma once
// Fixtures on the headless window system: the system alone, and the system
// with a top window that holds the controls under test.
#include <gtest/gtest.h>

#include "platform/ui/headless/Headless.h"
#include "tests/support/TestWindow.h"

namespace platform::test {

class HeadlessTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(headless::Start()); }
    void TearDown() override { headless::Stop(); }
};

class ControlTest : public ::testing::Test {
protected:
    // Starts the window system and creates the parent; called from SetUp.
    bool OpenParent(const char* title, Rect client, uint32_t style = WS_CAPTION | WS_SYSMENU) {
        return headless::Start() && parent.CreateTop(title, client, style);
    }
    void TearDown() override {
        parent.DestroyWindow();
        headless::Stop();
    }

    TestWindow parent;
};

}  // namespace platform::test
