/*
 * Drives the up-down control headlessly under a parent test window that logs every message and
 * answers the control's delta-position notifications. Tests check stepping, range clamping,
 * wrapping, buddy text, auto-repeat, painting and keyboard stepping. Each test creates the control
 * with Make, sets range and position by message, clicks the centre of the increment or decrement
 * rectangle the control reports, then reads the position back with UDM_GETPOS. The WM_NOTIFY
 * handler reads the fixture's refuse and changeDelta fields, so a test sets them before a click to
 * veto or rewrite that step. Buddy windows belong to the fixture's buddies list.
 */
#include <gtest/gtest.h>

#include "tests/support/TestWindow.h"
#include "platform/controls/Controls.h"
#include "platform/controls/UpDown.h"
#include "platform/dialog/Dialog.h"
#include "platform/text/Cp932.h"

namespace platform::test {
namespace {

// Integer midpoint, so odd sizes round toward zero; for example {150, 10, 166, 40} gives (158,
// 25).
Point Center(const Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// A parent that lets the buddy's arrow keys reach the up-down, as a dialog does.
class Parent : public TestWindow {
public:
    // Up and down arrow keys bound for a buddy go to the up-down here, before the buddy gets them.
    // The arrow-key test counts the buddy's WM_KEYDOWN to check this: up and down never arrive,
    // but left still does.
    bool PreTranslateMessage(Message& message) override { return ForwardBuddyArrowKey(message); }
};

class UpDownTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The headless environment must be running before any window exists; TearDown stops it
        // after every test.
        ASSERT_TRUE(headless::Start());
        ASSERT_TRUE(parent.CreateTop("up-downs", {0, 0, 300, 200}));
        // Records pos and delta as the control proposed them, before changeDelta overwrites the
        // delta, so notified shows the proposal. Returning 1 when refuse is set vetoes the step.
        parent.handlers[WM_NOTIFY] = [this](uint32_t, WParam, LParam lParam) {
            auto* change = reinterpret_cast<NmUpDown*>(lParam);
            EXPECT_EQ(change->hdr.code, UDN_DELTAPOS);
            notified.push_back({change->pos, change->delta});
            if (changeDelta) change->delta = *changeDelta;
            return refuse ? LResult{1} : LResult{0};
        };
    }
    void TearDown() override { headless::Stop(); }

    // Every up-down gets id 60 and WS_VISIBLE. The default rectangle is 16 wide and 30 tall.
    // Running until idle lets creation settle before the test sends messages.
    Hwnd Make(uint32_t style, Rect r = {150, 10, 166, 40}) {
        ControlSpec spec;
        spec.kind = ControlKind::UpDown;
        spec.id = 60;
        spec.style = style | WS_VISIBLE;
        spec.rect = r;
        Hwnd h = CreateControl(parent.Handle(), spec);
        headless::RunUntilIdle();
        return h;
    }
    // Buddies are child windows with id 70, kept alive by the unique_ptr in buddies until the
    // fixture is destroyed.
    Hwnd MakeBuddy(Rect r = {10, 10, 110, 30}) {
        auto* buddy = new TestWindow;
        buddies.emplace_back(buddy);
        buddy->CreateChild(parent.Handle(), r, 70);
        return buddy->Handle();
    }
    static UpDown& Of(Hwnd h) { return *dynamic_cast<UpDown*>(WindowFromHandle(h)); }
    // UDM_GETPOS packs the position in the low word. Casting through int16_t restores negative
    // positions, so a low word of 0xFFFC reads as -4.
    static int Pos(Hwnd h) { return static_cast<int16_t>(LoWord(static_cast<uintptr_t>(SendMessage(h, UDM_GETPOS)))); }
    // Draining the queue after the click puts the notification and scroll messages in the parent's
    // log before the caller checks them.
    static void ClickUp(Hwnd h) { headless::Click(h, Center(Of(h).IncrementRect())); headless::RunUntilIdle(); }
    static void ClickDown(Hwnd h) { headless::Click(h, Center(Of(h).DecrementRect())); headless::RunUntilIdle(); }

    // Low and high words of each scroll message the parent got.
    std::vector<std::pair<int, int>> Scrolls(uint32_t message = WM_VSCROLL) const {
        std::vector<std::pair<int, int>> out;
        // The low word of wParam is the scroll code. The high word is sign-extended as the
        // position.
        for (const Received& r : parent.Of(message)) out.push_back({LoWord(r.wParam), static_cast<int16_t>(HiWord(r.wParam))});
        return out;
    }

    Parent parent;
    std::vector<std::unique_ptr<TestWindow>> buddies;
    std::vector<std::pair<int, int>> notified;  // pos, delta
    // When true, the WM_NOTIFY handler returns 1 and the control must not move.
    bool refuse = false;
    // When set, replaces the delta the control proposed in the notification before the handler
    // returns.
    std::optional<int> changeDelta;
};

// Range 0..5 starting at 2: up gives 3, then two downs give 2 and 1. Each notification carries the
// position before the step and the proposed delta, so the log is (2,1), (3,-1), (2,-1).
TEST_F(UpDownTest, ClicksStepAndTellTheParentBeforeAndAfter) {
    Hwnd h = Make(0);
    SendMessage(h, UDM_SETRANGE32, 0, 5);
    SendMessage(h, UDM_SETPOS, 0, 2);
    ClickUp(h);
    EXPECT_EQ(Pos(h), 3);
    ClickDown(h);
    ClickDown(h);
    EXPECT_EQ(Pos(h), 1);
    EXPECT_EQ(notified, (std::vector<std::pair<int, int>>{{2, 1}, {3, -1}, {2, -1}}));
    // Every step that moves sends SB_THUMBPOSITION and then SB_ENDSCROLL, both carrying the new
    // position.
    std::vector<std::pair<int, int>> expected{{SB_THUMBPOSITION, 3}, {SB_ENDSCROLL, 3}, {SB_THUMBPOSITION, 2},
                                              {SB_ENDSCROLL, 2},     {SB_THUMBPOSITION, 1}, {SB_ENDSCROLL, 1}};
    EXPECT_EQ(Scrolls(), expected);
    // The scroll messages name the up-down itself through lParam.
    for (const Received& r : parent.Of(WM_VSCROLL)) EXPECT_EQ(r.lParam, static_cast<LParam>(h.value));
}

TEST_F(UpDownTest, HorizontalStepsUpWithTheRightArrowAndReportsAsHorizontal) {
    Hwnd h = Make(UDS_HORZ, {150, 10, 190, 26});
    SendMessage(h, UDM_SETRANGE32, 0, 9);
    // With UDS_HORZ the decrement button lies left of the increment button. Clicking the increment
    // button moves 0 to 1 and reports only through WM_HSCROLL.
    EXPECT_LT(Of(h).DecrementRect().left, Of(h).IncrementRect().left);
    ClickUp(h);
    EXPECT_EQ(Pos(h), 1);
    EXPECT_EQ(parent.Count(WM_VSCROLL), 0);
    EXPECT_EQ(Scrolls(WM_HSCROLL).front(), std::make_pair(int{SB_THUMBPOSITION}, 1));
}

TEST_F(UpDownTest, TheParentMayRefuseOrChangeAStep) {
    Hwnd h = Make(0);
    // UDM_SETRANGE takes the maximum in the low word and the minimum in the high word, so this
    // range is 0..20.
    SendMessage(h, UDM_SETRANGE, 0, MakeLParam(20, 0));
    SendMessage(h, UDM_SETPOS, 0, 10);
    // A refused step keeps 10. The parent was still asked once, and no SB_THUMBPOSITION follows.
    refuse = true;
    ClickUp(h);
    EXPECT_EQ(Pos(h), 10);
    EXPECT_EQ(notified.size(), 1u);
    EXPECT_TRUE(Scrolls().empty() || Scrolls().front().first != SB_THUMBPOSITION);

    refuse = false;
    // A down click whose delta is rewritten to +5 moves 10 to 15, so the parent's delta decides
    // the direction.
    changeDelta = 5;
    ClickDown(h);
    EXPECT_EQ(Pos(h), 15);
    // 15 plus 100 would be 115; the result is clamped to the maximum, 20.
    changeDelta = 100;
    ClickUp(h);
    EXPECT_EQ(Pos(h), 20);
}

TEST_F(UpDownTest, AtTheEndsItStopsOrWraps) {
    struct EndCase {
        uint32_t style;
        int start;
        bool up;
        int expected;
    } cases[] = {
        {0, 9, true, 9},
        {0, 0, false, 0},
        {UDS_WRAP, 9, true, 0},
        {UDS_WRAP, 0, false, 9},
        {UDS_WRAP, 5, true, 6},
    };
    // Every case uses range 0..9. A step past either end stays put without UDS_WRAP and jumps to
    // the other end with it.
    for (const EndCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " start " << c.start);
        Hwnd h = Make(c.style);
        SendMessage(h, UDM_SETRANGE32, 0, 9);
        SendMessage(h, UDM_SETPOS, 0, c.start);
        // Clearing the logs per case makes the counts below cover this one click only.
        parent.log.clear();
        notified.clear();
        c.up ? ClickUp(h) : ClickDown(h);
        EXPECT_EQ(Pos(h), c.expected);
        EXPECT_EQ(notified.size(), 1u) << "asked even when it cannot move";
        bool moved = c.expected != c.start;
        // A step that moves sends two scroll messages; one that cannot move sends one. For
        // example, 9 up without wrap keeps 9 and sends one message.
        EXPECT_EQ(parent.Count(WM_VSCROLL), moved ? 2 : 1);
        // Destroyed so the next case's control, which also has id 60, is the only up-down.
        DestroyWindow(h);
    }
}

// The default range is maximum 0 and minimum 100. With maximum 0 and minimum 10, up moves toward
// the maximum: 5 goes to 4 with delta -1, then two downs give 6.
TEST_F(UpDownTest, ARangeWithItsMaximumBelowItsMinimumCountsDownWhenPressingUp) {
    Hwnd h = Make(0);
    EXPECT_EQ(SendMessage(h, UDM_GETRANGE), MakeLParam(0, 100)) << "the desktop's default: 100 down to 0";
    SendMessage(h, UDM_SETRANGE, 0, MakeLParam(0, 10));  // maximum 0, minimum 10
    SendMessage(h, UDM_SETPOS, 0, 5);
    ClickUp(h);
    EXPECT_EQ(Pos(h), 4);
    EXPECT_EQ(notified.back(), std::make_pair(5, -1));
    ClickDown(h);
    ClickDown(h);
    EXPECT_EQ(Pos(h), 6);
    int min = 0, max = 0;
    // UDM_GETRANGE32 writes the minimum through wParam and the maximum through lParam.
    SendMessage(h, UDM_GETRANGE32, reinterpret_cast<WParam>(&min), reinterpret_cast<LParam>(&max));
    EXPECT_EQ(min, 10);
    EXPECT_EQ(max, 0);
}

// Positions set by message are clamped: 30 becomes 23 and -4 becomes 0. Narrowing the range to
// 0..9 pulls 20 down to 9. None of this notifies the parent.
TEST_F(UpDownTest, PositionsSetByMessagesAreKeptInTheRange) {
    Hwnd h = Make(0);
    SendMessage(h, UDM_SETRANGE32, 0, 23);
    EXPECT_EQ(SendMessage(h, UDM_SETPOS, 0, 30), 0);
    EXPECT_EQ(Pos(h), 23);
    SendMessage(h, UDM_SETPOS32, 0, -4);
    EXPECT_EQ(Pos(h), 0);
    SendMessage(h, UDM_SETPOS, 0, 20);
    SendMessage(h, UDM_SETRANGE32, 0, 9);
    EXPECT_EQ(Pos(h), 9);
    EXPECT_TRUE(notified.empty());
}

TEST_F(UpDownTest, TheBuddyShowsThePositionAndIsReadBack) {
    Hwnd buddy = MakeBuddy();
    Hwnd h = Make(UDS_SETBUDDYINT);
    SendMessage(h, UDM_SETBUDDY, WParamOf(buddy));
    EXPECT_EQ(SendMessage(h, UDM_GETBUDDY), static_cast<LResult>(buddy.value));
    SendMessage(h, UDM_SETRANGE32, 0, 50000);
    SendMessage(h, UDM_SETPOS32, 0, 12345);
    // UDS_SETBUDDYINT without UDS_NOTHOUSANDS writes 12345 with a thousands separator.
    EXPECT_EQ(GetWindowText(buddy), "12,345");
    SendMessage(h, UDM_SETPOS32, 0, 7);
    ClickUp(h);
    EXPECT_EQ(GetWindowText(buddy), "8");

    // What the user typed counts as the position.
    SetWindowText(buddy, " 41 ");
    // Surrounding spaces are accepted. A zero high word marks a good read.
    EXPECT_EQ(SendMessage(h, UDM_GETPOS), MakeLParam(41, 0));
    ClickUp(h);
    EXPECT_EQ(GetWindowText(buddy), "42");
    // The notification reports 41 as the old position, so the buddy text is read before the step.
    EXPECT_EQ(notified.back(), std::make_pair(41, 1));

    SetWindowText(buddy, "4x");
    LResult result = SendMessage(h, UDM_GETPOS);
    // Text with no whole number sets a nonzero high word, while the low word keeps the last good
    // position, 42.
    EXPECT_NE(HiWord(static_cast<uintptr_t>(result)), 0) << "no number in the buddy";
    EXPECT_EQ(LoWord(static_cast<uintptr_t>(result)), 42);
    bool error = false;
    // UDM_GETPOS32 returns the same fallback and reports failure through the bool pointed to by
    // lParam.
    EXPECT_EQ(SendMessage(h, UDM_GETPOS32, 0, reinterpret_cast<LParam>(&error)), 42);
    EXPECT_TRUE(error);
}

TEST_F(UpDownTest, WithoutThousandsTheBuddyTextHasNoCommas) {
    Hwnd buddy = MakeBuddy();
    Hwnd h = Make(UDS_SETBUDDYINT | UDS_NOTHOUSANDS);
    SendMessage(h, UDM_SETBUDDY, WParamOf(buddy));
    // UDM_SETRANGE32 takes the minimum in wParam and the maximum in lParam. The minimum here is
    // negative, so -1234 is in range.
    SendMessage(h, UDM_SETRANGE32, -5000, 5000);
    SendMessage(h, UDM_SETPOS32, 0, -1234);
    EXPECT_EQ(GetWindowText(buddy), "-1234");
}

// UDS_AUTOBUDDY takes the sibling created just before the control. The up-down keeps its 16-pixel
// width and the buddy's top and bottom, and the buddy shrinks to make room. With right alignment
// the buddy spans 10..94 and the up-down 94..110; with left alignment the up-down spans 10..26 and
// the buddy 26..110.
TEST_F(UpDownTest, AutoBuddyTakesThePreviousSiblingAndStandsAtItsSide) {
    struct AlignCase {
        uint32_t style;
        Rect buddy;
        Rect self;
    } cases[] = {
        {UDS_ALIGNRIGHT, {10, 10, 94, 30}, {94, 10, 110, 30}},
        {UDS_ALIGNLEFT, {26, 10, 110, 30}, {10, 10, 26, 30}},
    };
    for (const AlignCase& c : cases) {
        Hwnd buddy = MakeBuddy({10, 10, 110, 30});
        Hwnd h = Make(UDS_AUTOBUDDY | UDS_SETBUDDYINT | c.style, {200, 100, 216, 150});
        EXPECT_EQ(SendMessage(h, UDM_GETBUDDY), static_cast<LResult>(buddy.value));
        // Window rectangles are read in screen coordinates and mapped into the parent's client
        // coordinates.
        EXPECT_EQ(MapWindowRect(kNoWindow, parent.Handle(), GetWindowRect(buddy)), c.buddy);
        EXPECT_EQ(MapWindowRect(kNoWindow, parent.Handle(), GetWindowRect(h)), c.self);
        // Both are destroyed so each case starts with only the sibling it creates.
        DestroyWindow(h);
        DestroyWindow(buddy);
    }
}

// A press steps at once. The first repeat comes after 500 ticks, since 499 changes nothing, and
// later repeats come every 100 ticks: 300 more ticks give 5.
TEST_F(UpDownTest, HoldingAButtonRepeatsOnTheClockWhileThePointerIsOnIt) {
    Hwnd h = Make(0);
    SendMessage(h, UDM_SETRANGE32, 0, 100);
    Point up = Center(Of(h).IncrementRect());
    headless::MouseDown(h, up);
    headless::RunUntilIdle();
    EXPECT_EQ(Pos(h), 1);
    headless::AdvanceClock(499);
    EXPECT_EQ(Pos(h), 1);
    headless::AdvanceClock(1);
    EXPECT_EQ(Pos(h), 2);
    headless::AdvanceClock(300);
    EXPECT_EQ(Pos(h), 5);

    // Over the other button, 1000 ticks bring no steps. Back on the held button, repeats resume
    // every 100 ticks without the 500-tick delay, so 200 ticks give 7.
    headless::MouseMove(h, Center(Of(h).DecrementRect()));
    headless::RunUntilIdle();
    headless::AdvanceClock(1000);
    EXPECT_EQ(Pos(h), 5) << "off the button nothing repeats";
    headless::MouseMove(h, up);
    headless::RunUntilIdle();
    headless::AdvanceClock(200);
    EXPECT_EQ(Pos(h), 7);

    // Releasing stops the repeats and gives up mouse capture.
    headless::MouseUp(h, up);
    headless::RunUntilIdle();
    headless::AdvanceClock(1000);
    EXPECT_EQ(Pos(h), 7);
    EXPECT_EQ(GetCapture(), kNoWindow);
}

TEST_F(UpDownTest, AHeldButtonLooksPressed) {
    Hwnd h = Make(0);
    Rect up = Of(h).IncrementRect();
    // Samples the top-left pixel of the increment button from the control's client image.
    auto corner = [&] { return headless::ClientImage(h).ColorAt(up.left, up.top); };
    Color released = corner();
    headless::MouseDown(h, Center(up));
    headless::RunUntilIdle();
    EXPECT_EQ(corner(), GetSysColor(SysColor::Shadow));
    headless::MouseUp(h, Center(up));
    headless::RunUntilIdle();
    EXPECT_EQ(corner(), released);
    // Ensures the pressed check is meaningful, because the released pixel differs from the shadow
    // colour.
    EXPECT_NE(released, GetSysColor(SysColor::Shadow));
}

// Two up-downs share one buddy. Only h has UDS_ARROWKEYS, and it steps 7 to 8 to 9 and back to 8.
TEST_F(UpDownTest, ArrowKeysInTheBuddyStepTheUpDown) {
    Hwnd buddy = MakeBuddy();
    Hwnd plain = Make(UDS_SETBUDDYINT, {150, 50, 166, 80});
    SendMessage(plain, UDM_SETBUDDY, WParamOf(buddy));
    Hwnd h = Make(UDS_SETBUDDYINT | UDS_ARROWKEYS);
    SendMessage(h, UDM_SETBUDDY, WParamOf(buddy));
    SendMessage(h, UDM_SETRANGE32, 0, 23);
    SendMessage(h, UDM_SETPOS32, 0, 7);
    SetFocus(buddy);
    headless::PressKey(VK_UP);
    headless::PressKey(VK_UP);
    headless::PressKey(VK_DOWN);
    headless::RunUntilIdle();
    EXPECT_EQ(Pos(h), 8);
    EXPECT_EQ(GetWindowText(buddy), "8");
    TestWindow* buddyWindow = buddies.front().get();
    EXPECT_EQ(buddyWindow->Count(WM_KEYDOWN), 0) << "the up-down took the keys";

    // Left arrow is not an up-down key, so it reaches the buddy.
    headless::PressKey(VK_LEFT);
    headless::RunUntilIdle();
    EXPECT_EQ(buddyWindow->Count(WM_KEYDOWN), 1);
}


// The host window does not forward keys, so the dialog's own message handling must route the
// edit's arrow keys to its auto-buddied up-down. In range 0..23, two ups from 22 stop at 23, and
// one down gives 22.
TEST_F(UpDownTest, InADialogTheBuddysArrowKeysStepTheUpDown) {
    DialogTemplate page;
    page.style = WS_CHILD | WS_VISIBLE | DS_SETFONT;
    page.cx = 100;
    page.cy = 40;
    // The template's face name is given as CP932 bytes.
    page.faceName = Utf8ToCp932("ＭＳ Ｐゴシック");
    DialogItem edit;
    edit.kind = ControlKind::Edit;
    edit.id = 1100;
    edit.style = WS_BORDER | WS_TABSTOP;
    edit.x = 5, edit.y = 5, edit.cx = 20, edit.cy = 15;
    DialogItem upDown;
    upDown.kind = ControlKind::UpDown;
    upDown.id = 1032;
    upDown.style = UDS_AUTOBUDDY | UDS_ALIGNRIGHT | UDS_SETBUDDYINT | UDS_ARROWKEYS;
    upDown.x = 25, upDown.y = 5, upDown.cx = 9, upDown.cy = 15;
    page.items = {edit, upDown};
    TestWindow plainTop;  // does not forward keys itself
    ASSERT_TRUE(plainTop.CreateTop("dialog host", {0, 0, 200, 100}));
    Dialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(page, plainTop.Handle()));
    Hwnd h = dialog.GetDlgItem(1032);
    SendMessage(h, UDM_SETRANGE32, 0, 23);
    SendMessage(h, UDM_SETPOS32, 0, 22);
    // Focusing the edit makes it the window that receives the pressed keys.
    dialog.GotoDlgCtrl(dialog.GetDlgItem(1100));
    headless::PressKey(VK_UP);
    headless::PressKey(VK_UP);
    headless::RunUntilIdle();
    EXPECT_EQ(dialog.GetDlgItemText(1100), "23");
    headless::PressKey(VK_DOWN);
    headless::RunUntilIdle();
    EXPECT_EQ(dialog.GetDlgItemText(1100), "22");
    dialog.DestroyWindow();
}

}  // namespace
}  // namespace platform::test
