/*
 * Checks trackbar dragging, keyboard and channel paging, range clamping, ticks and notifications.
 * Make creates a trackbar with id 50, sets its range and position, pumps messages and clears the
 * parent's log. Events therefore sees only what the test itself caused. Events turns each logged
 * WM_HSCROLL or WM_VSCROLL into a code and position pair, checking the message kind and that
 * lParam names the trackbar. Of reaches the control object behind a handle, so tests can read its
 * thumb rect and tick positions directly.
 */
#include <gtest/gtest.h>

#include "tests/support/HeadlessFixture.h"
#include "platform/controls/Controls.h"
#include "platform/controls/Trackbar.h"

namespace platform::test {
namespace {

struct ScrollEvent {
    int code;
    int pos;
    friend bool operator==(const ScrollEvent&, const ScrollEvent&) = default;
};

// Lets googletest print ScrollEvent values in failure messages.
void PrintTo(const ScrollEvent& e, std::ostream* os) { *os << "{code " << e.code << ", pos " << e.pos << "}"; }

Point Center(const Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

class TrackbarTest : public ControlTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(OpenParent("trackbars", {0, 0, 300, 300}));
    }

    Hwnd Make(uint32_t style, Rect r, int min, int max, int pos) {
        ControlSpec spec;
        spec.kind = ControlKind::Trackbar;
        spec.id = 50;
        spec.style = style | WS_VISIBLE | WS_TABSTOP;
        spec.rect = r;
        Hwnd h = CreateControl(parent.Handle(), spec);
        // MakeLParam packs min into the low word and max into the high word.
        SendMessage(h, TBM_SETRANGE, 0, MakeLParam(min, max));
        SendMessage(h, TBM_SETPOS, 1, pos);
        headless::RunUntilIdle();
        parent.log.clear();
        return h;
    }
    // Meant for handles created by Make, whose windows are Trackbar objects.
    static Trackbar& Of(Hwnd h) { return *dynamic_cast<Trackbar*>(WindowFromHandle(h)); }
    static int Pos(Hwnd h) { return static_cast<int>(SendMessage(h, TBM_GETPOS)); }

    // Where the thumb's centre is when the trackbar stands at pos.
    static Point ThumbCenterAt(Hwnd h, int pos) {
        // Restores the old position afterwards, so the trackbar is left as it was found.
        int old = Pos(h);
        SendMessage(h, TBM_SETPOS, 0, pos);
        Point p = Center(Of(h).ThumbRect());
        SendMessage(h, TBM_SETPOS, 0, old);
        return p;
    }

    // Every scroll notification the parent got, checking that each names the
    // trackbar and came as the expected message.
    std::vector<ScrollEvent> Events(Hwnd h, uint32_t message = WM_HSCROLL) const {
        std::vector<ScrollEvent> events;
        for (const Received& r : parent.log) {
            if (r.message != WM_HSCROLL && r.message != WM_VSCROLL) continue;
            EXPECT_EQ(r.message, message);
            EXPECT_EQ(r.lParam, static_cast<LParam>(h.value));
            // The low word of wParam is the code and the high word the position. Paging and
            // TB_ENDTRACK events carry 0 there.
            events.push_back({LoWord(r.wParam), HiWord(r.wParam)});
        }
        return events;
    }
};

struct DragCase {
    const char* name;
    uint32_t style;
    Rect rect;
    uint32_t message;
};

class TrackbarDragTest : public TrackbarTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(TrackbarDragTest, DraggingTheThumbTracksAndEndsWithThePosition) {
    const DragCase& c = GetParam();
    Hwnd h = Make(c.style, c.rect, 0, 4, 1);
    Point from = Center(Of(h).ThumbRect());
    Point to = ThumbCenterAt(h, 3);
    // Pressing on the thumb takes focus and capture. Moving to position 3's thumb centre reports
    // TB_THUMBTRACK 3; releasing reports TB_THUMBPOSITION 3, then TB_ENDTRACK, and frees the
    // capture.
    headless::MouseDown(h, from);
    headless::RunUntilIdle();
    EXPECT_EQ(GetFocus(), h);
    EXPECT_EQ(GetCapture(), h);
    headless::MouseMove(h, to);
    headless::RunUntilIdle();
    EXPECT_EQ(Pos(h), 3);
    headless::MouseUp(h, to);
    headless::RunUntilIdle();
    EXPECT_EQ(Pos(h), 3);
    EXPECT_EQ(GetCapture(), kNoWindow);
    std::vector<ScrollEvent> expected{{TB_THUMBTRACK, 3}, {TB_THUMBPOSITION, 3}, {TB_ENDTRACK, 0}};
    EXPECT_EQ(Events(h, c.message), expected);
}

TEST_P(TrackbarDragTest, DraggingPastTheEndsStopsAtTheRange) {
    const DragCase& c = GetParam();
    Hwnd h = Make(c.style, c.rect, 0, 4, 2);
    Point from = Center(Of(h).ThumbRect());
    bool vertical = c.style & TBS_VERT;
    headless::MouseDown(h, from);
    // Moving 500 px past either end clamps to the range, 4 and then 0, and gives one TB_THUMBTRACK
    // for each.
    headless::MouseMove(h, vertical ? Point{from.x, from.y + 500} : Point{from.x + 500, from.y});
    headless::RunUntilIdle();
    EXPECT_EQ(Pos(h), 4);
    // The -500 coordinate lies outside the window; the capture taken at the press still routes the
    // move and release here.
    headless::MouseMove(h, vertical ? Point{from.x, -500} : Point{-500, from.y});
    headless::MouseUp(h, vertical ? Point{from.x, -500} : Point{-500, from.y});
    headless::RunUntilIdle();
    EXPECT_EQ(Pos(h), 0);
    std::vector<ScrollEvent> expected{{TB_THUMBTRACK, 4}, {TB_THUMBTRACK, 0}, {TB_THUMBPOSITION, 0}, {TB_ENDTRACK, 0}};
    EXPECT_EQ(Events(h, c.message), expected);
}

// The vertical case expects WM_VSCROLL, and the lambda names each instance after DragCase::name.
INSTANTIATE_TEST_SUITE_P(Orientations, TrackbarDragTest,
                         ::testing::Values(DragCase{"Horizontal", TBS_HORZ | TBS_AUTOTICKS, {10, 10, 200, 45}, WM_HSCROLL},
                                           DragCase{"Vertical", TBS_VERT | TBS_BOTH | TBS_AUTOTICKS, {10, 10, 50, 200},
                                                    WM_VSCROLL}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrackbarTest, VerticalHasItsMinimumAtTheTop) {
    // Range 0..9 in a 190-px-high client. The thumb at the minimum sits near the top and the thumb
    // at the maximum near the bottom.
    Hwnd h = Make(TBS_VERT, {10, 10, 40, 200}, 0, 9, 0);
    Rect atMin = Of(h).ThumbRect();
    SendMessage(h, TBM_SETPOS, 1, 9);
    Rect atMax = Of(h).ThumbRect();
    EXPECT_LT(atMin.top, atMax.top);
    EXPECT_LT(atMin.top, 10);
    EXPECT_GT(atMax.bottom, 180);
}

TEST_F(TrackbarTest, KeysMoveByLinePageAndToTheEndsThenEndTrackOnRelease) {
    struct KeyCase {
        int vk;
        int code;
        int pos;
    } cases[] = {
        {VK_LEFT, TB_LINEUP, 4},    {VK_UP, TB_LINEUP, 4},     {VK_RIGHT, TB_LINEDOWN, 6}, {VK_DOWN, TB_LINEDOWN, 6},
        {VK_PRIOR, TB_PAGEUP, 2},   {VK_NEXT, TB_PAGEDOWN, 8}, {VK_HOME, TB_TOP, 0},       {VK_END, TB_BOTTOM, 10},
    };
    Hwnd h = Make(TBS_HORZ, {10, 10, 200, 45}, 0, 10, 5);
    SendMessage(h, TBM_SETPAGESIZE, 0, 3);
    SetFocus(h);
    EXPECT_EQ(SendMessage(h, WM_GETDLGCODE), LResult{DLGC_WANTARROWS});
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.vk);
        // Resets to 5 without notifying and clears the log, so each key starts alike and is
        // checked only against its own events.
        SendMessage(h, TBM_SETPOS, 0, 5);
        parent.log.clear();
        headless::KeyDown(c.vk);
        headless::RunUntilIdle();
        EXPECT_EQ(Pos(h), c.pos);
        headless::KeyUp(c.vk);
        headless::RunUntilIdle();
        // Key down reports the key's code with position 0, and key up reports TB_ENDTRACK.
        std::vector<ScrollEvent> expected{{c.code, 0}, {TB_ENDTRACK, 0}};
        EXPECT_EQ(Events(h), expected);
    }
}

TEST_F(TrackbarTest, KeysStopAtTheEnds) {
    // The range 2..6 is smaller than page size 10. PageDown from 5 clamps to 6 and Right stays
    // there; two PageUps and Left stop at 2.
    Hwnd h = Make(TBS_HORZ, {10, 10, 200, 45}, 2, 6, 5);
    SendMessage(h, TBM_SETPAGESIZE, 0, 10);
    SetFocus(h);
    headless::PressKey(VK_NEXT);
    headless::PressKey(VK_RIGHT);
    headless::RunUntilIdle();
    EXPECT_EQ(Pos(h), 6);
    headless::PressKey(VK_PRIOR);
    headless::PressKey(VK_PRIOR);
    headless::PressKey(VK_LEFT);
    headless::RunUntilIdle();
    EXPECT_EQ(Pos(h), 2);
}

TEST_F(TrackbarTest, HoldingTheButtonInTheChannelPagesTowardThePointerUntilTheThumbIsThere) {
    Hwnd h = Make(TBS_HORZ, {10, 10, 250, 45}, 0, 20, 0);
    // Range 0..20 with the default page size of 4.
    ASSERT_EQ(SendMessage(h, TBM_GETPAGESIZE), 4);  // a fifth of the range
    Point target = ThumbCenterAt(h, 12);
    // Pressing in the channel where position 12's thumb would be pages from 0 to 4 at once. The
    // next page, to 8, comes only at 500 ms, and one more within 100 ms reaches 12. Paging stops
    // once the thumb is under the pointer.
    headless::MouseDown(h, target);
    headless::RunUntilIdle();
    EXPECT_EQ(Pos(h), 4);
    headless::AdvanceClock(499);
    EXPECT_EQ(Pos(h), 4);
    headless::AdvanceClock(1);
    EXPECT_EQ(Pos(h), 8);
    headless::AdvanceClock(100);
    EXPECT_EQ(Pos(h), 12);
    headless::AdvanceClock(2000);
    EXPECT_EQ(Pos(h), 12) << "the thumb is under the pointer now";
    headless::MouseUp(h, target);
    headless::RunUntilIdle();
    // Three TB_PAGEDOWN events, then TB_ENDTRACK on release.
    std::vector<ScrollEvent> expected{{TB_PAGEDOWN, 0}, {TB_PAGEDOWN, 0}, {TB_PAGEDOWN, 0}, {TB_ENDTRACK, 0}};
    EXPECT_EQ(Events(h), expected);

    parent.log.clear();
    // From 12, a click where position 0's thumb would be pages up once, to 8. The button is
    // released before any repeat.
    headless::Click(h, ThumbCenterAt(h, 0));
    headless::RunUntilIdle();
    EXPECT_EQ(Pos(h), 8);
    expected = {{TB_PAGEUP, 0}, {TB_ENDTRACK, 0}};
    EXPECT_EQ(Events(h), expected);
}

TEST_F(TrackbarTest, PositionsSetByMessagesAreKeptInTheRangeWithoutNotifying) {
    // As on the desktop: an out-of-range position lands on the nearer end.
    Hwnd h = Make(TBS_HORZ, {10, 10, 200, 45}, 0, 4, 2);
    // 7 clamps to 4 and -3 to 0. Raising the minimum to 2 lifts the position to 2. Position 9
    // becomes 4, then range -5..3 puts it at 3, and a maximum of 1 pulls it to 1. None of these
    // notifies.
    SendMessage(h, TBM_SETPOS, 1, 7);
    EXPECT_EQ(Pos(h), 4);
    SendMessage(h, TBM_SETPOS, 1, -3);
    EXPECT_EQ(Pos(h), 0);
    SendMessage(h, TBM_SETRANGEMIN, 1, 2);
    EXPECT_EQ(Pos(h), 2);
    SendMessage(h, TBM_SETPOS, 1, 9);
    SendMessage(h, TBM_SETRANGE, 1, MakeLParam(-5, 3));
    EXPECT_EQ(Pos(h), 3);
    EXPECT_EQ(SendMessage(h, TBM_GETRANGEMIN), -5);
    EXPECT_EQ(SendMessage(h, TBM_GETRANGEMAX), 3);
    SendMessage(h, TBM_SETRANGEMAX, 1, 1);
    EXPECT_EQ(Pos(h), 1);
    headless::RunUntilIdle();
    EXPECT_TRUE(Events(h).empty());
}

TEST_F(TrackbarTest, TicksFollowTheStyleAndTheFrequency) {
    Hwnd autoTicks = Make(TBS_HORZ | TBS_AUTOTICKS, {10, 10, 200, 45}, 0, 9, 0);
    // Automatic ticks on 0..9 at the default frequency give one per value: 10.
    EXPECT_EQ(SendMessage(autoTicks, TBM_GETNUMTICS), 10);
    // Frequency 4 gives 0, 4 and 8, plus the end tick at 9.
    SendMessage(autoTicks, TBM_SETTICFREQ, 4);
    EXPECT_EQ(Of(autoTicks).TickPositions(), (std::vector<int>{0, 4, 8, 9}));

    Hwnd ends = Make(TBS_HORZ, {10, 60, 200, 95}, 0, 9, 0);
    // Without TBS_AUTOTICKS only the two end ticks exist. TBM_SETTIC rejects 12, which is outside
    // the range, and TBM_CLEARTICS removes 5 but keeps the ends.
    EXPECT_EQ(Of(ends).TickPositions(), (std::vector<int>{0, 9}));
    EXPECT_TRUE(SendMessage(ends, TBM_SETTIC, 0, 5));
    EXPECT_FALSE(SendMessage(ends, TBM_SETTIC, 0, 12));
    EXPECT_EQ(Of(ends).TickPositions(), (std::vector<int>{0, 5, 9}));
    SendMessage(ends, TBM_CLEARTICS, 1);
    EXPECT_EQ(SendMessage(ends, TBM_GETNUMTICS), 2);

    // TBS_NOTICKS wins over TBS_AUTOTICKS.
    Hwnd none = Make(TBS_HORZ | TBS_NOTICKS | TBS_AUTOTICKS, {10, 110, 200, 145}, 0, 9, 0);
    EXPECT_EQ(SendMessage(none, TBM_GETNUMTICS), 0);
}

TEST_F(TrackbarTest, TicksAreDrawnOnTheSidesTheStyleNames) {
    struct SideCase {
        uint32_t style;
        bool above;
        bool below;
    } cases[] = {
        {TBS_HORZ | TBS_AUTOTICKS, false, true},
        {TBS_HORZ | TBS_TOP | TBS_AUTOTICKS, true, false},
        {TBS_HORZ | TBS_BOTH | TBS_AUTOTICKS, true, true},
        {TBS_HORZ | TBS_NOTICKS, false, false},
    };
    for (const SideCase& c : cases) {
        SCOPED_TRACE(c.style);
        // The thumb stands at 4, away from the column of position 0's tick, and ThumbCenterAt puts
        // it back at 4 before the snapshot.
        Hwnd h = Make(c.style, {10, 10, 200, 50}, 0, 4, 4);
        Rect thumb = Of(h).ThumbRect();
        Point tickAtMin = ThumbCenterAt(h, 0);
        Surface image = headless::ClientImage(h);
        // Looks for a window-text pixel in the tick column between rows y0 and y1, clamped to the
        // image height.
        auto darkBetween = [&](int y0, int y1) {
            for (int y = std::max(0, y0); y < std::min(image.Height(), y1); ++y) {
                if (image.ColorAt(tickAtMin.x, y) == GetSysColor(SysColor::WindowText)) return true;
            }
            return false;
        };
        EXPECT_EQ(darkBetween(0, thumb.top), c.above);
        EXPECT_EQ(darkBetween(thumb.bottom, image.Height()), c.below);
        DestroyWindow(h);
    }
}

TEST_F(TrackbarTest, ReleasingTheCaptureEndsADrag) {
    Hwnd h = Make(TBS_HORZ, {10, 10, 200, 45}, 0, 4, 1);
    headless::MouseDown(h, Center(Of(h).ThumbRect()));
    headless::RunUntilIdle();
    // Losing the capture mid-drag ends the drag with TB_ENDTRACK alone, and the later mouse-up
    // adds nothing.
    ReleaseCapture();
    headless::MouseUp(h, {0, 0});
    headless::RunUntilIdle();
    std::vector<ScrollEvent> expected{{TB_ENDTRACK, 0}};
    EXPECT_EQ(Events(h), expected);
}

}  // namespace
}  // namespace platform::test
