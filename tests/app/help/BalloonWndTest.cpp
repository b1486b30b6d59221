/*
 * Drives the balloon and caption help windows on a headless 630 by 440 screen parent and checks
 * where they place themselves, when they count as hidden, how they draw their text and how they
 * pass mouse input on. Each test sets an anchor rectangle and four lines, posts an update, and
 * runs the message loop until idle, because nothing moves until the posted message is handled. The
 * balloon sizes itself to its text and stays clear of the parent's edges, while the caption panel
 * fills its anchor exactly. Expected sizes are measured with the bold 12-pixel font that the
 * windows are tested against.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/PrivateMessages.h"
#include "tests/support/ScreenParentFixture.h"
#include "platform/text/Cp932.h"
#include "platform/ui/WindowDc.h"
#include "res/Resources.h"
#include "app/help/BalloonWnd.h"
#include "app/help/CaptionWnd.h"

namespace {

using namespace platform;

// Client area of the parent; a hidden window is parked 5 pixels below its bottom edge, at y 445.
constexpr Rect kScreenClient{0, 0, 630, 440};
// The rectangle that the caption panel must fill exactly, whatever its lines.
constexpr Rect kCaptionAnchor{19, 353, 431, 419};

// Measures text with the same bold font used for the expected layout, so expected widths and
// heights follow from the text and not from fixed numbers.
Size Extent(const std::string& text) {
    Font font;
    font.Create(12, FW_BOLD, Cp932Literal("ＭＳ ゴシック"));
    MemoryDc dc;
    dc.SelectFont(&font);
    return dc.GetTextExtentPoint(text);
}

// Where a window lies in its parent's client area.
Rect PlaceInParent(Hwnd hwnd) { return MapWindowRect(kNoWindow, GetParent(hwnd), GetWindowRect(hwnd)); }

class HelpWindowTest : public platform::test::ScreenParentTest {
protected:
    // RunUntilIdle lets the creation messages settle before any test reads positions.
    void SetUp() override {
        ASSERT_TRUE(OpenScreenParent(kScreenClient));
        ASSERT_TRUE(balloon.Create(parent.Handle()));
        ASSERT_TRUE(caption.Create(parent.Handle()));
        headless::RunUntilIdle();
    }
    // The children are destroyed before the base class tears down their parent.
    void TearDown() override {
        balloon.DestroyWindow();
        caption.DestroyWindow();
        ScreenParentTest::TearDown();
    }

    // SetAnchor and SetLines only record the new state. The window moves and takes the lines only
    // when the message posted by PostUpdate is handled, hence RunUntilIdle.
    void Update(CHelpTextWnd& wnd, const Rect& anchor, const CHelpText& text) {
        wnd.SetAnchor(anchor);
        wnd.SetLines(text);
        wnd.PostUpdate();
        headless::RunUntilIdle();
    }

    // Hidden means an empty rectangle parked at x 0 and y 445. An empty rectangle anywhere else,
    // such as the one seen before the first update, does not count.
    bool IsHidden(Hwnd hwnd) {
        Rect r = PlaceInParent(hwnd);
        return r.IsEmpty() && r.top == kScreenClient.bottom + 5 && r.left == 0;
    }

    CBalloonWnd balloon;
    CCaptionWnd caption;
};

// Before any update the balloon has no area. The caption's class background is the pale yellow
// that also shows behind drawn text.
TEST_F(HelpWindowTest, StartsHiddenAsAYellowBorderedChild) {
    EXPECT_TRUE(PlaceInParent(balloon.Handle()).IsEmpty());
    EXPECT_EQ(GetWindowStyle(balloon.Handle()), 0x54800008u);
    EXPECT_EQ(GetDlgCtrlID(balloon.Handle()), -1);
    EXPECT_EQ(GetWindowClass(caption.Handle())->background, Rgb(255, 255, 192));
}

// Width is the widest line plus 15; height is one line height plus 14 * 3 - 7, that is 35. The
// balloon is centred on the anchor and its top is 4 pixels above the anchor's bottom. With w 187,
// left is 41 + (207 - 187) / 2 = 51 and top is 139 - 4 = 135.
TEST_F(HelpWindowTest, BalloonSizesItselfToItsTextBelowTheAnchor) {
    const Rect spot0{41, 54, 248, 139};
    const CHelpText& text = BalloonTextTable[0];
    Update(balloon, spot0, text);

    int w = 0;
    for (const char* line : text.line) w = std::max(w, Extent(line).cx + 15);
    int h = Extent(text.line[0]).cy + 14 * 3 - 7;
    Rect want = Rect::FromSize(spot0.left + (spot0.Width() - w) / 2, spot0.bottom - 4, w, h);
    EXPECT_EQ(PlaceInParent(balloon.Handle()), want);
    EXPECT_TRUE(IsWindowVisible(balloon.Handle()));
}

TEST_F(HelpWindowTest, BalloonKeepsClearOfTheParentsEdges) {
    const CHelpText& text = BalloonTextTable[15];
    int w = std::max({Extent(text.line[0]).cx, Extent(text.line[1]).cx, Extent(text.line[2]).cx}) + 15;
    int h = Extent(text.line[0]).cy + 14 * 3 - 7;
    // For the right edge, x is pulled in to 630 - w - 5 and y stays at 140 - 4 = 136. For the
    // bottom edge, x stays centred on the anchor's middle (250) and the balloon moves up to end 4
    // pixels above 440. At the top left, the centred x and 6 - 4 = 2 are both raised to 5.
    struct Case {
        Rect anchor;
        int x, y;
    } cases[] = {
        {{560, 100, 620, 140}, 630 - w - 5, 136},           // right edge
        {{200, 400, 300, 436}, 250 - w / 2, 440 - h - 4},   // bottom edge
        {{560, 400, 628, 438}, 630 - w - 5, 440 - h - 4},   // bottom right corner
        {{0, 0, 10, 6}, 5, 5},                              // top left: at least 5
    };
    for (const Case& c : cases) {
        Update(balloon, c.anchor, text);
        Rect r = PlaceInParent(balloon.Handle());
        EXPECT_EQ(r.left, c.x) << c.anchor.left << "," << c.anchor.top;
        EXPECT_EQ(r.top, c.y) << c.anchor.left << "," << c.anchor.top;
        EXPECT_EQ(r.Width(), w);
        EXPECT_EQ(r.Height(), h);
    }
}

TEST_F(HelpWindowTest, EmptyAnchorOrEmptyTextHidesTheBalloon) {
    Update(balloon, {41, 54, 248, 139}, BalloonTextTable[0]);
    ASSERT_FALSE(IsHidden(balloon.Handle()));

    // As the main window hides it: empty anchor, lines 1 and 2 emptied.
    balloon.SetAnchor({});
    balloon.SetLine(0, "");
    balloon.SetLine(1, "");
    balloon.PostUpdate();
    headless::RunUntilIdle();
    EXPECT_TRUE(IsHidden(balloon.Handle()));
    // Hiding moves the window to its parked empty rectangle; it does not clear WS_VISIBLE.
    EXPECT_TRUE(GetWindowStyle(balloon.Handle()) & WS_VISIBLE);

    // Entry 16 has only empty lines, so even a valid anchor leaves the balloon hidden.
    Update(balloon, {41, 54, 248, 139}, BalloonTextTable[16]);
    EXPECT_TRUE(IsHidden(balloon.Handle()));
}

// The balloon compares only its first two lines with what it shows. When they are unchanged, the
// whole update is dropped: the new third line is not taken, and the fourth line stays empty.
TEST_F(HelpWindowTest, BalloonSkipsAnUpdateThatChangesOnlyLinesThreeAndFour) {
    Update(balloon, {41, 54, 248, 139}, BalloonTextTable[0]);
    Rect before = PlaceInParent(balloon.Handle());
    std::string shownLine3 = balloon.ShownLine(2);

    balloon.SetLine(2, Cp932Literal("　とても長い三行目の説明がここに入ってもバルーンは動かない"));
    balloon.SetLine(3, Cp932Literal("四行目"));
    balloon.PostUpdate();
    headless::RunUntilIdle();
    EXPECT_EQ(PlaceInParent(balloon.Handle()), before);
    EXPECT_EQ(balloon.ShownLine(2), shownLine3);
    EXPECT_EQ(balloon.ShownLine(3), "");

    // A changed line 2 is an update: all four lines are taken.
    balloon.SetLine(1, Cp932Literal("　別の説明"));
    balloon.PostUpdate();
    headless::RunUntilIdle();
    EXPECT_EQ(balloon.ShownLine(3), Cp932Literal("四行目"));
    // The longer third line now taken widens the balloon, so its rectangle changes.
    EXPECT_NE(PlaceInParent(balloon.Handle()), before);
}

// Bounding boxes of near-white and near-black pixels, with the count of black pixels per row.
struct Ink {
    Rect white;  // bounding box of the highlight
    Rect black;  // bounding box of the text
    std::vector<int> blackRows;
};

// The white test needs blue above 235, so the yellow background (blue 192) never counts as
// highlight.
Ink FindInk(const Surface& s) {
    Ink ink;
    ink.blackRows.assign(s.Height(), 0);
    for (int y = 0; y < s.Height(); ++y) {
        for (int x = 0; x < s.Width(); ++x) {
            Color c = s.ColorAt(x, y);
            Rect dot = Rect::FromSize(x, y, 1, 1);
            if (RedOf(c) > 240 && GreenOf(c) > 240 && BlueOf(c) > 235) ink.white = ink.white.Union(dot);
            if (RedOf(c) < 60 && GreenOf(c) < 60 && BlueOf(c) < 60) {
                ink.black = ink.black.Union(dot);
                ++ink.blackRows[y];
            }
        }
    }
    return ink;
}

// The white box starts one pixel left of and above the black box, so the highlight is the same
// text drawn one pixel up and left. Lines sit in 14-pixel bands from y 3 (3-17, 17-31, 31-45), and
// an empty line keeps its band.
TEST_F(HelpWindowTest, TextIsBlackOverAWhiteHighlightOnePixelUpAndLeft) {
    CHelpText text = {{Cp932Literal("●終了"), "", Cp932Literal("　三行目"), ""}};
    Update(caption, kCaptionAnchor, text);
    Surface image = headless::ClientImage(caption.Handle());
    Ink ink = FindInk(image);
    ASSERT_FALSE(ink.black.IsEmpty());
    ASSERT_FALSE(ink.white.IsEmpty());
    EXPECT_EQ(ink.white.left, ink.black.left - 1);
    EXPECT_EQ(ink.white.top, ink.black.top - 1);
    EXPECT_GE(ink.black.left, 7);
    EXPECT_GE(ink.black.top, 3);
    // Line 1 in its band, the empty line 2 skipped, line 3 at y 31.
    auto inkIn = [&](int from, int to) {
        int n = 0;
        for (int y = from; y < to; ++y) n += ink.blackRows[y];
        return n;
    };
    EXPECT_GT(inkIn(3, 17), 0);
    EXPECT_EQ(inkIn(17, 31), 0);
    EXPECT_GT(inkIn(31, 45), 0);
    // The background stays yellow where there is no text.
    EXPECT_EQ(image.ColorAt(image.Width() - 3, image.Height() - 3), Rgb(255, 255, 192));
}

// Unlike the balloon, the caption stays on its anchor and visible with four empty lines; only an
// empty anchor parks it.
TEST_F(HelpWindowTest, CaptionCoversItsAnchorWhateverItsLines) {
    Update(caption, kCaptionAnchor, MottoCaptionTable[0]);
    EXPECT_EQ(PlaceInParent(caption.Handle()), kCaptionAnchor);

    Update(caption, kCaptionAnchor, MottoCaptionTable[12]);  // four empty lines
    EXPECT_EQ(PlaceInParent(caption.Handle()), kCaptionAnchor);
    EXPECT_TRUE(IsWindowVisible(caption.Handle()));

    // Unlike the balloon, a change of line 4 alone is an update.
    Update(caption, kCaptionAnchor, MottoCaptionTable[0]);
    caption.SetLine(3, Cp932Literal("四行目"));
    caption.PostUpdate();
    headless::RunUntilIdle();
    EXPECT_EQ(caption.ShownLine(3), Cp932Literal("四行目"));

    Update(caption, {}, MottoCaptionTable[0]);
    EXPECT_TRUE(IsHidden(caption.Handle()));
}

// Each forwarded click carries the parent-client coordinates of the same screen point, found
// through ClientToScreen and ScreenToClient. The balloon's left button and the caption's right
// button are both forwarded.
TEST_F(HelpWindowTest, ClicksReachTheParentAtTheSameScreenPosition) {
    Update(balloon, {268, 50, 474, 93}, BalloonTextTable[3]);
    Update(caption, kCaptionAnchor, MottoCaptionTable[1]);

    headless::Click(balloon.Handle(), {3, 4});
    headless::MouseDown(caption.Handle(), {10, 20}, MouseButton::Right);
    headless::MouseUp(caption.Handle(), {10, 20}, MouseButton::Right);
    headless::RunUntilIdle();

    Point bc = ClientToScreen(balloon.Handle(), {3, 4});
    Point cc = ClientToScreen(caption.Handle(), {10, 20});
    Point wantBalloon = ScreenToClient(parent.Handle(), bc);
    Point wantCaption = ScreenToClient(parent.Handle(), cc);
    ASSERT_EQ(parent.Count(WM_LBUTTONDOWN), 1);
    ASSERT_EQ(parent.Count(WM_LBUTTONUP), 1);
    EXPECT_EQ(PointFromLParam(parent.Of(WM_LBUTTONDOWN)[0].lParam), wantBalloon);
    EXPECT_EQ(PointFromLParam(parent.Of(WM_LBUTTONUP)[0].lParam), wantBalloon);
    // The button-down message keeps MK_LBUTTON in its key flags.
    EXPECT_EQ(parent.Of(WM_LBUTTONDOWN)[0].wParam & MK_LBUTTON, WParam{MK_LBUTTON});
    ASSERT_EQ(parent.Count(WM_RBUTTONDOWN), 1);
    EXPECT_EQ(PointFromLParam(parent.Of(WM_RBUTTONDOWN)[0].lParam), wantCaption);
    EXPECT_EQ(PointFromLParam(parent.Of(WM_RBUTTONUP)[0].lParam), wantCaption);

    // Moves: the balloon passes them on, the caption panel does not.
    int moves = parent.Count(WM_MOUSEMOVE);
    // One move on the balloon adds exactly one WM_MOUSEMOVE at the parent. The same move on the
    // caption adds none.
    headless::MouseMove(balloon.Handle(), {5, 5});
    headless::RunUntilIdle();
    EXPECT_EQ(parent.Count(WM_MOUSEMOVE), moves + 1);
    EXPECT_EQ(PointFromLParam(parent.Of(WM_MOUSEMOVE).back().lParam),
              ScreenToClient(parent.Handle(), ClientToScreen(balloon.Handle(), {5, 5})));
    headless::MouseMove(caption.Handle(), {5, 5});
    headless::RunUntilIdle();
    EXPECT_EQ(parent.Count(WM_MOUSEMOVE), moves + 1);
}

// Saves two pictures in the test temp directory for inspection by eye; only the saves themselves
// are asserted. The balloon is parked with an empty anchor before the second picture, which shows
// the caption over the parent painted with the "MOTTO" bitmap.
TEST_F(HelpWindowTest, PicturesOfTheBalloonAndTheCaptionPanel) {
    Update(balloon, {268, 50, 474, 93}, BalloonTextTable[3]);
    std::string dir = ::testing::TempDir();
    EXPECT_TRUE(headless::SaveWindowPng(parent.Handle(), dir + "balloon-topview.png"));
    Update(balloon, {}, BalloonTextTable[3]);

    parent.handlers[WM_PAINT] = [this](uint32_t, WParam, LParam) {
        PaintDc dc(parent.Handle());
        PackedDib dib(res::FindBitmap("MOTTO"));
        // If the bitmap resource cannot be read, the parent is left unpainted and the picture is
        // still saved.
        if (dib.IsValid()) dc.StretchDIBits(0, 0, 630, 440, 0, 0, 630, 440, dib);
        return LResult{0};
    };
    InvalidateRect(parent.Handle(), nullptr, true);
    Update(caption, kCaptionAnchor, MottoCaptionTable[0]);
    EXPECT_TRUE(headless::SaveWindowPng(parent.Handle(), dir + "caption-motto.png"));
    std::printf("pictures in %s\n", dir.c_str());
}

}  // namespace
