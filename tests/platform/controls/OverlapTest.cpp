/*
 * Checks, for a group box and for a black frame, that an outline control created before a radio
 * button lying inside it leaves the radio visible and clickable. Each parameter value serves both
 * as the outline's style and to pick its kind: a button for BS_GROUPBOX, a static otherwise. SetUp
 * starts the headless backend before creating the parent, and TearDown destroys the parent before
 * stopping the backend.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/TestWindow.h"
#include "platform/controls/Controls.h"
#include "platform/text/Cp932.h"

namespace platform::test {
namespace {

// A group box or frame created before the controls inside it (template
// order) must neither hide them nor take their clicks.
class OverlapTest : public ::testing::TestWithParam<uint32_t> {
protected:
    void SetUp() override {
        ASSERT_TRUE(headless::Start());
        ASSERT_TRUE(parent.CreateTop("overlap", {0, 0, 200, 120}, WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN));
    }
    void TearDown() override {
        parent.DestroyWindow();
        headless::Stop();
    }

    // Converts the UTF-8 text to CP932 and ORs in WS_VISIBLE, so callers pass only the control's
    // own style bits.
    Hwnd Add(ControlKind kind, int id, uint32_t style, Rect r, const char* utf8) {
        std::string text = Utf8ToCp932(utf8);
        ControlSpec spec;
        spec.kind = kind;
        spec.id = id;
        spec.text = text;
        spec.style = style | WS_VISIBLE;
        spec.rect = r;
        return CreateControl(parent.Handle(), spec);
    }

    TestWindow parent;
};

TEST_P(OverlapTest, OutlineCreatedFirstLetsTheControlInsideShowAndTakeClicks) {
    bool groupBox = GetParam() == BS_GROUPBOX;
    Add(groupBox ? ControlKind::Button : ControlKind::Static, 100, GetParam(), {10, 10, 190, 110}, "TEL1");
    Hwnd radio = Add(ControlKind::Button, 101, BS_AUTORADIOBUTTON | WS_GROUP, {30, 40, 150, 60}, "２回鳴らす");
    headless::RunUntilIdle();
    Surface before = headless::ClientImage(parent.Handle());

    // The point (36, 50) in parent coordinates lies inside the radio's rect {30, 40, 150, 60},
    // near its left end, and also inside the outline's rect {10, 10, 190, 110}.
    headless::Click(parent.Handle(), {36, 50});
    headless::RunUntilIdle();

    EXPECT_EQ(SendMessage(radio, BM_GETCHECK), BST_CHECKED);
    Surface after = headless::ClientImage(parent.Handle());
    // Counts pixels in the radio's left 20 x 20 block that changed between the two snapshots. A
    // nonzero count means the check dot was drawn where it can be seen.
    int changed = 0;
    for (int y = 40; y < 60; ++y) {
        for (int x = 30; x < 50; ++x) changed += before.PixelAt(x, y) != after.PixelAt(x, y);
    }
    EXPECT_GT(changed, 0) << "the radio's dot is not visible";
    // The outline is still drawn on its left edge, beside the radio.
    Color face = GetSysColor(SysColor::Face);
    int outline = 0;
    // Column x = 10 is the outline's left edge, and rows 30 to 99 run beside the radio.
    for (int y = 30; y < 100; ++y) outline += after.PixelAt(10, y) != PixelOf(face);
    EXPECT_GT(outline, 0);
}

INSTANTIATE_TEST_SUITE_P(Outlines, OverlapTest, ::testing::Values(uint32_t(BS_GROUPBOX), uint32_t(SS_BLACKFRAME)));

}  // namespace
}  // namespace platform::test
