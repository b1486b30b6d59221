/*
 * Tests the headless window system's painting: invalid areas gather into one paint, erasing
 * happens only when asked, children and siblings clip or repaint over the parent, and class
 * backgrounds, borders, caption and frame show in the captured pictures. Each test starts the
 * headless system in SetUp and stops it in TearDown. It runs the loop until idle, then checks the
 * counts TestWindow records or pixels read back from the window's image.
 */
#include <gtest/gtest.h>

#include "tests/support/TestWindow.h"
#include "platform/ui/WindowDc.h"

namespace platform::test {
namespace {

class PaintTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(headless::Start()); }
    void TearDown() override { headless::Stop(); }
};

// Fills what it is asked to paint with one colour and remembers the rects.
void PaintWith(TestWindow& w, Color color, std::vector<Rect>* painted) {
    // The handler captures w by reference, so the TestWindow and the painted vector must outlive
    // every paint of its window.
    w.handlers[WM_PAINT] = [&w, color, painted](uint32_t, WParam, LParam) {
        PaintDc dc(w.Handle());
        if (painted) painted->push_back(dc.PaintRect());
        // It fills the whole client rect rather than only PaintRect, so the pixel checks show what
        // the paint DC lets through.
        dc.FillRect(GetClientRect(w.Handle()), color);
        return LResult{0};
    };
}

TEST_F(PaintTest, InvalidationCollectsIntoOnePaintWithOrWithoutErase) {
    TestWindow w;
    std::vector<Rect> painted;
    PaintWith(w, Rgb(255, 0, 0), &painted);
    ASSERT_TRUE(w.CreateTop("paint", {0, 0, 200, 100}));
    headless::RunUntilIdle();
    ASSERT_EQ(painted.size(), 1u);
    // The first paint covers the whole 200 x 100 client area, erased once on creation.
    EXPECT_EQ(painted[0], (Rect{0, 0, 200, 100}));
    EXPECT_EQ(w.Count(WM_ERASEBKGND), 1);

    Rect a{10, 10, 20, 20}, b{30, 5, 40, 15};
    InvalidateRect(w.Handle(), &a, false);
    InvalidateRect(w.Handle(), &b, false);
    headless::RunUntilIdle();
    ASSERT_EQ(painted.size(), 2u);
    // a {10,10,20,20} and b {30,5,40,15} collect into one box of the smallest left and top and the
    // largest right and bottom, {10,5,40,20}; with erase false on both, the erase count stays 1.
    EXPECT_EQ(painted[1], (Rect{10, 5, 40, 20}));
    EXPECT_EQ(w.Count(WM_ERASEBKGND), 1);

    // Passing true adds one WM_ERASEBKGND to the next paint.
    InvalidateRect(w.Handle(), &a, true);
    headless::RunUntilIdle();
    EXPECT_EQ(w.Count(WM_ERASEBKGND), 2);
    EXPECT_EQ(headless::ClientImage(w.Handle()).ColorAt(15, 15), Rgb(255, 0, 0));
}

TEST_F(PaintTest, UpdateWindowPaintsAtOnceAndOnlyWhenNeeded) {
    TestWindow w;
    std::vector<Rect> painted;
    PaintWith(w, Rgb(0, 0, 255), &painted);
    ASSERT_TRUE(w.CreateTop("paint", {0, 0, 50, 50}));
    // UpdateWindow paints at once, without the loop; a second call finds nothing left to paint.
    UpdateWindow(w.Handle());
    EXPECT_EQ(painted.size(), 1u);
    UpdateWindow(w.Handle());
    EXPECT_EQ(painted.size(), 1u);
    headless::RunUntilIdle();
    EXPECT_EQ(painted.size(), 1u);
}

TEST_F(PaintTest, AHandlerThatDoesNotPaintIsNotAskedAgain) {
    TestWindow w;
    // The handler never makes a PaintDc, yet the window is expected to be asked to paint only
    // once.
    w.handlers[WM_PAINT] = [](uint32_t, WParam, LParam) { return LResult{0}; };
    ASSERT_TRUE(w.CreateTop("lazy", {0, 0, 50, 50}));
    headless::RunUntilIdle();
    EXPECT_EQ(w.Count(WM_PAINT), 1);
}

TEST_F(PaintTest, ClipChildrenKeepsTheParentOffItsChildren) {
    for (bool clipChildren : {true, false}) {
        SCOPED_TRACE(clipChildren);
        TestWindow top, child;
        PaintWith(top, Rgb(255, 0, 0), nullptr);
        PaintWith(child, Rgb(0, 0, 255), nullptr);
        // The first pass sets WS_CLIPCHILDREN, the second leaves it out.
        ASSERT_TRUE(top.CreateTop("clip", {0, 0, 100, 100}, WS_CAPTION | (clipChildren ? uint32_t{WS_CLIPCHILDREN} : 0u)));
        ASSERT_TRUE(child.CreateChild(top.Handle(), {20, 20, 40, 40}, 1));
        headless::RunUntilIdle();
        int childPaints = child.Count(WM_PAINT);
        InvalidateRect(top.Handle(), nullptr, true);
        headless::RunUntilIdle();
        Surface image = headless::ClientImage(top.Handle());
        EXPECT_EQ(image.ColorAt(10, 10), Rgb(255, 0, 0));
        // (25,25) lies inside the child {20,20,40,40}, so it must stay blue either way: kept off
        // by clipping, or painted again by the child.
        EXPECT_EQ(image.ColorAt(25, 25), Rgb(0, 0, 255));
        // Without clipping the child is painted again after its parent.
        EXPECT_EQ(child.Count(WM_PAINT), childPaints + (clipChildren ? 0 : 1));
    }
}

// Two invalidations far apart collect into one box around both, which the
// parent paints whole: a child inside the box but outside both rectangles
// (a button between a hidden button and a hidden page) is painted again
// over the parent's picture.
TEST_F(PaintTest, AChildInsideTheBoxOfTwoInvalidationsIsPaintedAgain) {
    TestWindow top, hidden, between;
    PaintWith(top, Rgb(255, 0, 0), nullptr);
    PaintWith(hidden, Rgb(0, 255, 0), nullptr);
    PaintWith(between, Rgb(0, 0, 255), nullptr);
    ASSERT_TRUE(top.CreateTop("box", {0, 0, 100, 100}, WS_CAPTION));
    ASSERT_TRUE(hidden.CreateChild(top.Handle(), {10, 70, 30, 90}, 1));
    ASSERT_TRUE(between.CreateChild(top.Handle(), {40, 70, 60, 90}, 2));
    headless::RunUntilIdle();
    Rect far{70, 10, 90, 30};
    // far is {70,10,90,30}; hiding the child at {10,70,30,90} adds its area, so the box is
    // {10,10,90,90}, which holds `between` at {40,70,60,90}.
    InvalidateRect(top.Handle(), &far, true);
    ShowWindow(hidden.Handle(), SW_HIDE);
    headless::RunUntilIdle();
    Surface image = headless::ClientImage(top.Handle());
    // Where the hidden child was, the parent's red now shows.
    EXPECT_EQ(image.ColorAt(20, 80), Rgb(255, 0, 0));
    EXPECT_EQ(image.ColorAt(50, 80), Rgb(0, 0, 255)) << "the parent painted over a child left as it was";
}

TEST_F(PaintTest, SiblingsAboveAreClippedAndHidingRevealsWhatIsUnder) {
    TestWindow top, lower, upper;
    PaintWith(top, Rgb(255, 255, 255), nullptr);
    PaintWith(lower, Rgb(0, 255, 0), nullptr);
    PaintWith(upper, Rgb(0, 0, 255), nullptr);
    ASSERT_TRUE(top.CreateTop("sib", {0, 0, 100, 100}, WS_CAPTION | WS_CLIPCHILDREN));
    ASSERT_TRUE(upper.CreateChild(top.Handle(), {40, 40, 90, 90}, 2));
    ASSERT_TRUE(lower.CreateChild(top.Handle(), {10, 10, 60, 60}, 1));
    headless::RunUntilIdle();
    InvalidateRect(lower.Handle(), nullptr, false);
    headless::RunUntilIdle();
    Surface image = headless::ClientImage(top.Handle());
    // (45,45) lies in both children; blue there shows upper stays on top while lower repaints.
    EXPECT_EQ(image.ColorAt(45, 45), Rgb(0, 0, 255));
    EXPECT_EQ(image.ColorAt(20, 20), Rgb(0, 255, 0));

    ShowWindow(upper.Handle(), SW_HIDE);
    headless::RunUntilIdle();
    image = headless::ClientImage(top.Handle());
    // With upper hidden, (45,45) shows lower's green, and (80,80), outside lower, shows the
    // parent's white.
    EXPECT_EQ(image.ColorAt(45, 45), Rgb(0, 255, 0));
    EXPECT_EQ(image.ColorAt(80, 80), Rgb(255, 255, 255));
}

TEST_F(PaintTest, ClassBackgroundErasesAndBorderIsDrawn) {
    TestWindow top, child;
    ASSERT_TRUE(top.CreateTop("bg", {0, 0, 100, 100}));
    // The child has no WM_PAINT handler, so the last argument appears as its erased colour inside
    // a one-pixel black border; (49,30) is the right border column because right 50 is exclusive.
    ASSERT_TRUE(child.CreateChild(top.Handle(), {10, 10, 50, 50}, 1, WS_BORDER, 0, Rgb(255, 255, 192)));
    headless::RunUntilIdle();
    Surface image = headless::ClientImage(top.Handle());
    EXPECT_EQ(image.ColorAt(5, 5), Rgb(192, 192, 192));
    EXPECT_EQ(image.ColorAt(10, 10), Rgb(0, 0, 0));  // the border
    EXPECT_EQ(image.ColorAt(49, 30), Rgb(0, 0, 0));
    EXPECT_EQ(image.ColorAt(11, 11), Rgb(255, 255, 192));
}

TEST_F(PaintTest, WindowPictureHasCaptionAndBorderAroundTheClientArea) {
    TestWindow w;
    PaintWith(w, Rgb(10, 20, 30), nullptr);
    ASSERT_TRUE(w.CreateTop("Quilmo", {0, 0, 630, 440}, 0x02C80000, WS_EX_DLGMODALFRAME));
    headless::RunUntilIdle();
    Surface image = headless::WindowImage(w.Handle());
    // The 630 x 440 client area sits at (3,22) in a 636 x 465 picture: 3 frame pixels left and
    // right, and 465 - 22 - 440 = 3 below.
    ASSERT_EQ(image.Width(), 636);
    ASSERT_EQ(image.Height(), 465);
    EXPECT_EQ(image.ColorAt(3, 22), Rgb(10, 20, 30));
    // (632,461) is the client's last pixel, since 3 + 630 and 22 + 440 are exclusive edges.
    EXPECT_EQ(image.ColorAt(632, 464 - 3), Rgb(10, 20, 30));
    EXPECT_EQ(image.ColorAt(0, 0), Rgb(223, 223, 223));       // outer raised edge
    EXPECT_EQ(image.ColorAt(635, 464), Rgb(0, 0, 0));
    EXPECT_EQ(image.ColorAt(3, 12), GetSysColor(SysColor::ActiveCaption));  // caption starts navy
    EXPECT_EQ(image.ColorAt(3, 21), Rgb(192, 192, 192));      // line under the caption
    std::string path = ::testing::TempDir() + "/window.png";
    // Only the save's success is checked, not the file's contents.
    EXPECT_TRUE(headless::SaveWindowPng(w.Handle(), path));
}

}  // namespace
}  // namespace platform::test
