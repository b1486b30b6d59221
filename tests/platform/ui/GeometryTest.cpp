/*
 * Tests window geometry in the headless backend. Frame insets per style drive AdjustWindowRect,
 * window and client sizes, and conversions between client and screen coordinates through nested
 * windows. The tests also cover z-order for hit testing, the settable screen size and byte-exact
 * CP932 window texts. The fixture starts and stops the headless backend around each test, so each
 * test begins with the default screen and no windows.
 */
#include <gtest/gtest.h>

#include "tests/support/TestWindow.h"

namespace platform::test {
namespace {

class GeometryTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(headless::Start()); }
    void TearDown() override { headless::Stop(); }
};

constexpr uint32_t kMainStyle = 0x02C80000;  // clip children, caption, system menu

TEST_F(GeometryTest, CaptionAndFixedBorderAroundA630x440ClientArea) {
    // The caption with the modal frame adds 3 on the left, right and bottom and 22 on top, so
    // {0,0,630,440} grows to {-3,-22,633,443}, a window of 636 by 465.
    Rect r = AdjustWindowRect({0, 0, 630, 440}, kMainStyle, WS_EX_DLGMODALFRAME);
    EXPECT_EQ(r, (Rect{-3, -22, 633, 443}));

    TestWindow w;
    CreateParams p;
    p.windowClass = {"Main", CS_DBLCLKS, Rgb(192, 192, 192)};
    p.style = kMainStyle;
    p.exStyle = WS_EX_DLGMODALFRAME;
    p.title = "Quilmo";
    ASSERT_TRUE(w.Create(p));
    Rect before = GetWindowRect(w.Handle());
    // SWP_NOMOVE keeps the position, so only the size changes; left and top are checked to be
    // unchanged.
    SetWindowPos(w.Handle(), kNoWindow, 0, 0, r.Width(), r.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW);
    EXPECT_EQ(GetClientRect(w.Handle()), (Rect{0, 0, 630, 440}));
    Rect after = GetWindowRect(w.Handle());
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    EXPECT_EQ(after.Width(), 636);
    EXPECT_EQ(after.Height(), 465);
    // The client origin is the window origin moved by the left and top insets, 3 and 22.
    EXPECT_EQ(ClientToScreen(w.Handle(), {0, 0}), (Point{after.left + 3, after.top + 22}));
    // Two WM_SIZE messages arrive, one at creation and one from SetWindowPos; the last carries the
    // client size, 630x440, not the window size.
    EXPECT_EQ(w.Of(WM_SIZE).size(), 2u);
    EXPECT_EQ(w.Of(WM_SIZE).back().lParam, MakeLParam(630, 440));
}

TEST_F(GeometryTest, FrameInsetsForEachStyle) {
    // Each case is a style pair and its left, top, right and bottom insets. A border gives 1, a
    // client edge 2, and a dialog frame 3. A caption makes the top 22, or 19 for a tool window,
    // and the overlapped window gives 4 with a top of 23.
    struct Case {
        uint32_t style, exStyle;
        Rect insets;
    } cases[] = {
        {0, 0, {0, 0, 0, 0}},
        {WS_CHILD | WS_BORDER, 0, {1, 1, 1, 1}},
        {WS_CHILD, WS_EX_CLIENTEDGE, {2, 2, 2, 2}},
        {WS_POPUP | WS_CAPTION, 0, {3, 22, 3, 3}},
        {WS_VISIBLE | WS_CAPTION, WS_EX_DLGMODALFRAME | WS_EX_TOOLWINDOW, {3, 19, 3, 3}},
        {WS_OVERLAPPEDWINDOW, 0, {4, 23, 4, 4}},
        {WS_POPUP | WS_DLGFRAME, 0, {3, 3, 3, 3}},
    };
    for (const Case& c : cases) {
        // std::hex only affects the failure message.
        EXPECT_EQ(FrameInsets(c.style, c.exStyle), c.insets) << std::hex << c.style << " " << c.exStyle;
    }
}

TEST_F(GeometryTest, ScreenSizeIsSettableForPlacementRules) {
    // The default headless screen is 1024x768.
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 768);
    headless::SetScreenSize({800, 600});
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 800);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 600);
}

TEST_F(GeometryTest, CoordinatesConvertBetweenNestedWindows) {
    TestWindow top, child, grandchild;
    ASSERT_TRUE(top.CreateTop("top", {100, 50, 400, 350}));
    ASSERT_TRUE(child.CreateChild(top.Handle(), {20, 30, 220, 230}, 1, WS_BORDER));
    ASSERT_TRUE(grandchild.CreateChild(child.Handle(), {5, 6, 55, 56}, 2));
    // Top's client origin is at 100,50; child at 20,30 plus its 1-pixel border gives 121,81, and
    // its 200x200 window leaves a 198x198 client area.
    EXPECT_EQ(ClientToScreen(child.Handle(), {0, 0}), (Point{121, 81}));
    EXPECT_EQ(GetClientRect(child.Handle()), (Rect{0, 0, 198, 198}));
    // Grandchild at 5,6 inside child's client area: 121+5 and 81+6 give 126,87, and the window is
    // 50x50.
    EXPECT_EQ(GetWindowRect(grandchild.Handle()), (Rect{126, 87, 176, 137}));
    // Grandchild's 1,1 is screen 127,88; less top's client origin 100,50 this gives 27,38.
    EXPECT_EQ(MapWindowPoint(grandchild.Handle(), top.Handle(), {1, 1}), (Point{27, 38}));
    EXPECT_EQ(ScreenToClient(grandchild.Handle(), {126, 87}), (Point{0, 0}));
    EXPECT_EQ(GetDlgItem(top.Handle(), 1), child.Handle());
    EXPECT_EQ(GetDlgCtrlID(grandchild.Handle()), 2);
    EXPECT_EQ(GetParent(grandchild.Handle()), child.Handle());
    EXPECT_TRUE(IsChild(top.Handle(), grandchild.Handle()));
    // The deepest window under the point is returned, not the top-level window.
    EXPECT_EQ(WindowFromPoint({130, 90}), grandchild.Handle());
    MoveWindow(child.Handle(), 0, 0, 100, 100, true);
    // The child moved to 0,0 puts its client origin at 101,51, so the grandchild follows to
    // 106,57.
    EXPECT_EQ(GetWindowRect(grandchild.Handle()), (Rect{106, 57, 156, 107}));
}

TEST_F(GeometryTest, ZOrderDecidesWhichSiblingIsHit) {
    TestWindow top, a, b;
    ASSERT_TRUE(top.CreateTop("top", {0, 0, 200, 200}));
    ASSERT_TRUE(a.CreateChild(top.Handle(), {10, 10, 100, 100}, 1));
    ASSERT_TRUE(b.CreateChild(top.Handle(), {50, 50, 150, 150}, 2));
    // Top-level 60,60 lies inside both a (10..100) and b (50..150).
    Point overlap = ClientToScreen(top.Handle(), {60, 60});
    // Created first, first in tab order: on top.
    EXPECT_EQ(GetChildren(top.Handle()), (std::vector<Hwnd>{a.Handle(), b.Handle()}));
    EXPECT_EQ(WindowFromPoint(overlap), a.Handle());
    // HWND_BOTTOM puts a beneath b, and HWND_TOP brings it back; a hidden window is skipped by hit
    // testing.
    SetWindowPos(a.Handle(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(WindowFromPoint(overlap), b.Handle());
    SetWindowPos(a.Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(WindowFromPoint(overlap), a.Handle());
    ShowWindow(a.Handle(), SW_HIDE);
    EXPECT_EQ(WindowFromPoint(overlap), b.Handle());
}

TEST_F(GeometryTest, WindowTextsAreKeptAsCp932Bytes) {
    TestWindow w;
    ASSERT_TRUE(w.CreateTop("Quilmo", {0, 0, 100, 100}));
    std::string title = "\x90\xdd\x92\xe8";  // 設定
    // The bytes are stored as given, and FindWindow matches the same bytes.
    SetWindowText(w.Handle(), title);
    EXPECT_EQ(GetWindowText(w.Handle()), title);
    EXPECT_EQ(FindWindow(title), w.Handle());
}

}  // namespace
}  // namespace platform::test
