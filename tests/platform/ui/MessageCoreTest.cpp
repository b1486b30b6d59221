/*
 * Tests the headless message core through TestWindow, which logs every message it receives (Of and
 * Count filter that log) and lets a test replace the handling of a message through handlers. Sent
 * messages run at once, while posted messages, scripted input and timers wait for
 * headless::RunUntilIdle or headless::AdvanceClock. That is why most tests pump before they check.
 * The tests cover ordering, default WM_GETTEXT, destruction order and deferred deletion, quitting,
 * the close box, owned windows, nested modal loops, virtual-clock timers, mouse routing, double
 * clicks, capture, focus and keys, and FindWindow over foreign windows.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "tests/support/TestWindow.h"
#include "platform/system/Tick.h"

namespace platform::test {
namespace {

class MessageCoreTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(headless::Start()); }
    void TearDown() override { headless::Stop(); }
};

TEST_F(MessageCoreTest, SendRunsAtOnceAndPostedMessagesArriveInOrder) {
    TestWindow w;
    ASSERT_TRUE(w.CreateTop("send", {100, 100, 300, 200}));
    // The handler's return value becomes SendMessage's result: 21 doubled gives 42.
    w.handlers[WM_USER + 1] = [](uint32_t, WParam wp, LParam) { return static_cast<LResult>(wp * 2); };
    // Creation messages are pumped first and the log is cleared, so only this test's messages are
    // compared.
    headless::RunUntilIdle();
    w.log.clear();

    PostMessage(w.Handle(), WM_USER + 2, 1);
    PostMessage(w.Handle(), WM_USER + 3, 2);
    // SendMessage calls the handler directly instead of queueing, so it is logged ahead of the two
    // posts made before it.
    EXPECT_EQ(SendMessage(w.Handle(), WM_USER + 1, 21), 42);
    PostMessage(w.Handle(), WM_USER + 2, 3);
    ASSERT_EQ(w.log.size(), 1u);  // only the sent one so far
    headless::RunUntilIdle();
    std::vector<std::pair<uint32_t, WParam>> got;
    for (const Received& r : w.log) got.push_back({r.message, r.wParam});
    // The sent message comes first, then all posts in posting order, including the one posted
    // after the send.
    std::vector<std::pair<uint32_t, WParam>> want{{WM_USER + 1, 21}, {WM_USER + 2, 1}, {WM_USER + 3, 2}, {WM_USER + 2, 3}};
    EXPECT_EQ(got, want);
}

TEST_F(MessageCoreTest, DefaultGetTextNeverEndsInsideACharacter) {
    TestWindow w;
    ASSERT_TRUE(w.CreateTop("A\x95\x5C" "B", {100, 100, 300, 200}));  // "A表B"
    const struct {
        WParam bufferSize;
        const char* text;
    } cases[] = {{1, ""}, {2, "A"}, {3, "A"}, {4, "A\x95\x5C"}, {5, "A\x95\x5C" "B"}, {64, "A\x95\x5C" "B"}};
    for (const auto& c : cases) {
        char buffer[64];
        // Filling with 'x' makes a missing terminator show up in the string comparison.
        std::memset(buffer, 'x', sizeof buffer);
        const LResult copied = SendMessage(w.Handle(), WM_GETTEXT, c.bufferSize, reinterpret_cast<LParam>(buffer));
        EXPECT_STREQ(buffer, c.text) << c.bufferSize;
        EXPECT_EQ(copied, static_cast<LResult>(std::strlen(c.text))) << c.bufferSize;
    }
}

TEST_F(MessageCoreTest, PrivateMessagesKeepTheirNumbers) {
    // 0x400 + 0x64 = 0x464, so WM_USER is pinned at 0x400 along with the other fixed numbers.
    EXPECT_EQ(WM_USER + 0x64, 0x464u);
    EXPECT_EQ(WM_PAINT, 0x000Fu);
    EXPECT_EQ(WM_LBUTTONDBLCLK, 0x0203u);
    EXPECT_EQ(WM_TIMER, 0x0113u);
}

TEST_F(MessageCoreTest, MessagesToDestroyedWindowsAreDropped) {
    TestWindow w;
    ASSERT_TRUE(w.CreateTop("gone", {0, 0, 50, 50}));
    Hwnd h = w.Handle();
    // A message posted before the destroy stays queued but is dropped when pumped. After the
    // destroy, a post returns false and a send returns 0.
    ASSERT_TRUE(PostMessage(h, WM_USER + 7));
    ASSERT_TRUE(DestroyWindow(h));
    EXPECT_FALSE(IsWindow(h));
    EXPECT_FALSE(PostMessage(h, WM_USER + 8));
    EXPECT_EQ(SendMessage(h, WM_USER + 9), 0);
    headless::RunUntilIdle();
    EXPECT_EQ(w.Count(WM_USER + 7), 0);
    EXPECT_EQ(w.Count(WM_DESTROY), 1);
    EXPECT_EQ(w.Count(WM_NCDESTROY), 1);
}

TEST_F(MessageCoreTest, CreateFailsWhenWmCreateReturnsMinusOne) {
    TestWindow w;
    // Returning -1 from WM_CREATE aborts creation; the window still gets WM_DESTROY and
    // WM_NCDESTROY once each, its handle is cleared and its caption cannot be found.
    w.handlers[WM_CREATE] = [](uint32_t, WParam, LParam) { return LResult{-1}; };
    EXPECT_FALSE(w.CreateTop("fail", {0, 0, 50, 50}));
    EXPECT_FALSE(w.Handle());
    EXPECT_EQ(w.Count(WM_DESTROY), 1);
    EXPECT_EQ(w.Count(WM_NCDESTROY), 1);
    EXPECT_FALSE(FindWindow("fail"));
}

TEST_F(MessageCoreTest, DestroySendsWmDestroyParentFirstAndNcDestroyChildrenFirst) {
    std::vector<std::string> order;
    TestWindow parent, child;
    ASSERT_TRUE(parent.CreateTop("tree", {0, 0, 100, 100}));
    ASSERT_TRUE(child.CreateChild(parent.Handle(), {10, 10, 20, 20}, 1));
    // Captures name by value and order by reference; order outlives every handler call, since
    // DestroyWindow runs the handlers synchronously.
    auto track = [&order](TestWindow& w, std::string name) {
        w.handlers[WM_DESTROY] = [&order, name](uint32_t, WParam, LParam) {
            order.push_back("destroy " + name);
            return LResult{0};
        };
        w.handlers[WM_NCDESTROY] = [&order, name](uint32_t, WParam, LParam) {
            order.push_back("ncdestroy " + name);
            return LResult{0};
        };
    };
    track(parent, "parent");
    track(child, "child");
    DestroyWindow(parent.Handle());
    // WM_DESTROY goes from the parent down to the child, and WM_NCDESTROY from the child back up
    // to the parent.
    std::vector<std::string> want{"destroy parent", "destroy child", "ncdestroy child", "ncdestroy parent"};
    EXPECT_EQ(order, want);
    EXPECT_FALSE(child.Handle());
}

// Deletes itself after its window is gone; records when that happened.
class SelfDeleting : public TestWindow {
public:
    // SetDeleteAfterDestroy lets the window delete its own object after destruction. The handler
    // destroys its own window and records whether the object was already gone at that point.
    SelfDeleting(bool* deleted, bool* deletedDuringHandler) : m_deleted(deleted), m_during(deletedDuringHandler) {
        SetDeleteAfterDestroy(true);
        handlers[WM_LBUTTONDOWN] = [this](uint32_t, WParam, LParam) {
            DestroyWindow();
            // Still allowed: the object lives until this handler returns.
            *m_during = *m_deleted;
            // The member is written after DestroyWindow, which works only because deletion waits
            // until the handler returns.
            marker = 1;
            return LResult{0};
        };
    }
    ~SelfDeleting() override { *m_deleted = true; }
    int marker = 0;

private:
    bool* m_deleted;
    bool* m_during;
};

TEST_F(MessageCoreTest, WindowClosedFromItsOwnHandlerIsDeletedAfterTheHandler) {
    // deletedDuring starts true, so the test passes only if the handler explicitly wrote false.
    bool deleted = false, deletedDuring = true;
    // There is no delete: the object frees itself through SetDeleteAfterDestroy.
    auto* w = new SelfDeleting(&deleted, &deletedDuring);
    ASSERT_TRUE(w->CreateTop("self", {0, 0, 80, 80}));
    Hwnd h = w->Handle();
    headless::RunUntilIdle();
    headless::Click(h, {5, 5});
    headless::RunUntilIdle();
    EXPECT_TRUE(deleted);
    EXPECT_FALSE(deletedDuring);
    EXPECT_FALSE(IsWindow(h));
}

TEST_F(MessageCoreTest, DestroyingTheMainWindowEndsTheLoop) {
    TestWindow w;
    ASSERT_TRUE(w.CreateTop("main", {0, 0, 80, 80}));
    // Once SetMainWindow has marked the window, its destruction ends the loop with exit code 0.
    // The posted WM_CLOSE has no handler here, so the default handling destroys the window.
    SetMainWindow(w.Handle());
    PostMessage(w.Handle(), WM_CLOSE);
    headless::RunUntilIdle();
    EXPECT_FALSE(IsWindow(w.Handle()));
    EXPECT_TRUE(headless::QuitSeen());
    EXPECT_EQ(headless::ExitCode(), 0);
}

TEST_F(MessageCoreTest, CloseBoxSendsCloseUnlessTheWindowIsDisabled) {
    TestWindow w;
    ASSERT_TRUE(w.CreateTop("close", {0, 0, 80, 80}));
    // The handler returns 0 without the default handling, so the close is refused and the window
    // stays.
    w.handlers[WM_CLOSE] = [](uint32_t, WParam, LParam) { return LResult{0}; };  // refuses
    // A click on the close box of a disabled window produces no WM_SYSCOMMAND or WM_CLOSE.
    EnableWindow(w.Handle(), false);
    headless::ClickCloseBox(w.Handle());
    headless::RunUntilIdle();
    EXPECT_EQ(w.Count(WM_CLOSE), 0);
    EnableWindow(w.Handle(), true);
    headless::ClickCloseBox(w.Handle());
    headless::RunUntilIdle();
    EXPECT_EQ(w.Count(WM_SYSCOMMAND), 1);
    EXPECT_EQ(w.Count(WM_CLOSE), 1);
    EXPECT_TRUE(IsWindow(w.Handle()));
    // Removing the handler restores the default handling, and the next close-box click destroys
    // the window.
    w.handlers.erase(WM_CLOSE);
    headless::ClickCloseBox(w.Handle());
    headless::RunUntilIdle();
    EXPECT_FALSE(IsWindow(w.Handle()));
}

TEST_F(MessageCoreTest, OwnedWindowsAreDestroyedBeforeTheirOwner) {
    TestWindow owner, popup;
    ASSERT_TRUE(owner.CreateTop("owner", {0, 0, 100, 100}));
    ASSERT_TRUE(popup.CreateTop("popup", {20, 20, 60, 60}, WS_CAPTION, 0, owner.Handle()));
    EXPECT_EQ(GetOwner(popup.Handle()), owner.Handle());
    // Destroying the owner also destroys the popup it owns, which gets WM_DESTROY once.
    DestroyWindow(owner.Handle());
    EXPECT_FALSE(IsWindow(popup.Handle()));
    EXPECT_EQ(popup.Count(WM_DESTROY), 1);
}

TEST_F(MessageCoreTest, NestedModalLoopDisablesTheOwnerUntilItEnds) {
    TestWindow main, dialog;
    ASSERT_TRUE(main.CreateTop("main", {100, 100, 400, 300}));
    int result = 0;
    bool ownerEnabledInside = true;
    int clicksOnOwnerWhileModal = 0;
    // The first click opens the dialog and runs the nested modal loop inside this handler. A click
    // arriving while the dialog exists would be counted instead.
    main.handlers[WM_LBUTTONDOWN] = [&](uint32_t, WParam, LParam) {
        if (IsWindow(dialog.Handle())) {
            ++clicksOnOwnerWhileModal;
            return LResult{0};
        }
        dialog.CreateTop("dialog", {300, 300, 400, 350}, WS_CAPTION, WS_EX_DLGMODALFRAME, main.Handle());
        result = RunModalLoop(dialog.Handle());
        dialog.DestroyWindow();
        return LResult{0};
    };
    // The button-up runs inside the modal loop: it records whether main is enabled, then ends the
    // loop with 7, which RunModalLoop returns.
    dialog.handlers[WM_LBUTTONUP] = [&](uint32_t, WParam, LParam) {
        ownerEnabledInside = IsWindowEnabled(main.Handle());
        EndModalLoop(dialog.Handle(), 7);
        return LResult{0};
    };
    headless::RunUntilIdle();
    // These clicks run only once the queue is idle. Here that happens inside the modal loop opened
    // by the click below, so the first click meets a disabled owner.
    headless::WhenIdle([&] {
        headless::Click(main.Handle(), {10, 10});  // dropped: the owner is disabled
        headless::Click(dialog.Handle(), {5, 5});
    });
    headless::Click(main.Handle(), {50, 50});
    headless::RunUntilIdle();
    EXPECT_EQ(result, 7);
    EXPECT_FALSE(ownerEnabledInside);
    EXPECT_EQ(clicksOnOwnerWhileModal, 0);
    EXPECT_TRUE(IsWindowEnabled(main.Handle()));
    EXPECT_FALSE(IsWindow(dialog.Handle()));
    EXPECT_EQ(GetActiveWindow(), main.Handle());
    EXPECT_FALSE(headless::QuitSeen());
}

TEST_F(MessageCoreTest, ModalLoopWithoutScriptedInputEndsInsteadOfHanging) {
    TestWindow main, dialog;
    ASSERT_TRUE(main.CreateTop("main", {100, 100, 400, 300}));
    ASSERT_TRUE(dialog.CreateTop("dialog", {150, 150, 250, 200}, WS_CAPTION, 0, main.Handle()));
    // With no scripted input, the headless modal loop returns -1 and writes a note mentioning
    // headless to stderr, instead of waiting forever; the owner is enabled again.
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunModalLoop(dialog.Handle()), -1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("headless"), std::string::npos);
    EXPECT_TRUE(IsWindowEnabled(main.Handle()));
}

TEST_F(MessageCoreTest, TimersFireOnTheVirtualClock) {
    TestWindow w;
    ASSERT_TRUE(w.CreateTop("timer", {0, 0, 50, 50}));
    uint32_t start = GetTickCount();
    // SetTimer returns the timer id. With periods of 500 and 100, 499 ms give id 2 four ticks, and
    // the 500th ms adds one tick from each id, six in all.
    EXPECT_EQ(SetTimer(w.Handle(), 1, 500), 1u);
    EXPECT_EQ(SetTimer(w.Handle(), 2, 100), 2u);
    headless::AdvanceClock(499);
    EXPECT_EQ(w.Count(WM_TIMER), 4);  // id 2 at 100, 200, 300, 400
    headless::AdvanceClock(1);
    auto ticks = w.Of(WM_TIMER);
    ASSERT_EQ(ticks.size(), 6u);  // id 1 at 500 and id 2 at 500
    EXPECT_EQ(GetTickCount() - start, 500u);
    KillTimer(w.Handle(), 2);
    // With id 2 killed, 1000 ms more give id 1 ticks at 1000 and 1500: 8 in total, 3 of them from
    // id 1.
    headless::AdvanceClock(1000);
    int ones = 0;
    for (const Received& r : w.Of(WM_TIMER)) ones += r.wParam == 1;
    EXPECT_EQ(ones, 3);  // at 500, 1000 and 1500
    EXPECT_EQ(w.Count(WM_TIMER), 8);
    // Resetting an id restarts its period.
    headless::AdvanceClock(400);
    // At 1900 the timer is reset, so its next tick moves from 2000 to 2400; 499 ms later there is
    // nothing, and 1 ms more gives the ninth.
    SetTimer(w.Handle(), 1, 500);
    headless::AdvanceClock(499);
    EXPECT_EQ(w.Count(WM_TIMER), 8);
    headless::AdvanceClock(1);
    EXPECT_EQ(w.Count(WM_TIMER), 9);
    DestroyWindow(w.Handle());
    // Destroying the window stops its timers.
    headless::AdvanceClock(2000);
    EXPECT_EQ(w.Count(WM_TIMER), 9);
}

TEST_F(MessageCoreTest, ClicksGoToTheTopmostEnabledWindowUnderThePointer) {
    TestWindow main, child, disabled, popup;
    ASSERT_TRUE(main.CreateTop("main", {100, 100, 400, 300}));
    ASSERT_TRUE(child.CreateChild(main.Handle(), {10, 10, 110, 110}, 1));
    ASSERT_TRUE(disabled.CreateChild(main.Handle(), {150, 10, 250, 110}, 2, WS_DISABLED));
    headless::RunUntilIdle();

    headless::Click(main.Handle(), {20, 30});
    headless::Click(main.Handle(), {160, 20});
    headless::RunUntilIdle();
    ASSERT_EQ(child.Count(WM_LBUTTONDOWN), 1);
    // Main's 20,30 lies inside the child at 10,10, so the child gets 10,20 in its own coordinates.
    EXPECT_EQ(PointFromLParam(child.Of(WM_LBUTTONDOWN)[0].lParam), (Point{10, 20}));
    EXPECT_EQ(disabled.Count(WM_LBUTTONDOWN), 0);
    ASSERT_EQ(main.Count(WM_LBUTTONDOWN), 1);  // the disabled child passes it to its parent
    // The click on the disabled child reaches main in main's own coordinates, 160,20. MK_LBUTTON
    // is set on the down message and cleared on the up, since the button is released by then.
    EXPECT_EQ(PointFromLParam(main.Of(WM_LBUTTONDOWN)[0].lParam), (Point{160, 20}));
    EXPECT_EQ(main.Of(WM_LBUTTONDOWN)[0].wParam, WParam{MK_LBUTTON});
    EXPECT_EQ(main.Of(WM_LBUTTONUP)[0].wParam, WParam{0});

    // A popup over the main window takes the clicks in its area.
    ASSERT_TRUE(popup.CreateTop("popup", {110, 110, 200, 200}, WS_POPUP | WS_BORDER, 0, main.Handle()));
    headless::RunUntilIdle();
    headless::Click(child.Handle(), {50, 50});  // screen 160,160: inside the popup
    headless::RunUntilIdle();
    EXPECT_EQ(child.Count(WM_LBUTTONDOWN), 1);
    ASSERT_EQ(popup.Count(WM_LBUTTONDOWN), 1);
    EXPECT_EQ(PointFromLParam(popup.Of(WM_LBUTTONDOWN)[0].lParam), (Point{50, 50}));
    // Hidden windows take nothing.
    ShowWindow(popup.Handle(), SW_HIDE);
    headless::Click(child.Handle(), {50, 50});
    headless::RunUntilIdle();
    EXPECT_EQ(child.Count(WM_LBUTTONDOWN), 2);
}

TEST_F(MessageCoreTest, DoubleClicksNeedTheClassStyleAndTheTimeLimit) {
    TestWindow plain, dbl;
    ASSERT_TRUE(plain.CreateTop("plain", {0, 0, 100, 100}));
    // CS_DBLCLKS is passed as the class style; only such a window turns a quick second press into
    // WM_LBUTTONDBLCLK, while both button-ups still arrive.
    ASSERT_TRUE(dbl.CreateTop("dbl", {200, 0, 300, 100}, WS_CAPTION, 0, kNoWindow, CS_DBLCLKS));
    headless::RunUntilIdle();
    for (TestWindow* w : {&plain, &dbl}) {
        headless::Click(w->Handle(), {10, 10});
        headless::Click(w->Handle(), {11, 10});
        headless::RunUntilIdle();
    }
    EXPECT_EQ(plain.Count(WM_LBUTTONDOWN), 2);
    EXPECT_EQ(plain.Count(WM_LBUTTONDBLCLK), 0);
    EXPECT_EQ(dbl.Count(WM_LBUTTONDOWN), 1);
    EXPECT_EQ(dbl.Count(WM_LBUTTONDBLCLK), 1);
    EXPECT_EQ(dbl.Count(WM_LBUTTONUP), 2);
    // Too slow, and a third click after a double click, are plain presses.
    headless::Click(dbl.Handle(), {10, 10});
    headless::RunUntilIdle();
    EXPECT_EQ(dbl.Count(WM_LBUTTONDOWN), 2);
    headless::AdvanceClock(501);
    // The press before this one was a plain third click, and a 501 ms gap is past the limit, so
    // this press does not pair with it either.
    headless::Click(dbl.Handle(), {10, 10});
    headless::RunUntilIdle();
    EXPECT_EQ(dbl.Count(WM_LBUTTONDOWN), 3);
    EXPECT_EQ(dbl.Count(WM_LBUTTONDBLCLK), 1);
}

TEST_F(MessageCoreTest, CaptureSendsTheMouseToTheCapturingWindow) {
    TestWindow main, a, b;
    ASSERT_TRUE(main.CreateTop("main", {0, 0, 300, 200}));
    ASSERT_TRUE(a.CreateChild(main.Handle(), {0, 0, 100, 100}, 1));
    ASSERT_TRUE(b.CreateChild(main.Handle(), {150, 0, 250, 100}, 2));
    // a captures the mouse on button-down and releases it on button-up. Between those, a move over
    // b and the release go to a in a's coordinates: b's 10,10 is main's 160,10, and a sits at 0,0.
    a.handlers[WM_LBUTTONDOWN] = [&](uint32_t, WParam, LParam) {
        SetCapture(a.Handle());
        return LResult{0};
    };
    a.handlers[WM_LBUTTONUP] = [&](uint32_t, WParam, LParam) {
        ReleaseCapture();
        return LResult{0};
    };
    headless::RunUntilIdle();
    headless::MouseDown(a.Handle(), {50, 50});
    headless::MouseMove(b.Handle(), {10, 10});
    headless::MouseUp(b.Handle(), {10, 10});
    headless::RunUntilIdle();
    EXPECT_EQ(b.Count(WM_MOUSEMOVE), 0);
    EXPECT_EQ(b.Count(WM_LBUTTONUP), 0);
    ASSERT_EQ(a.Count(WM_LBUTTONUP), 1);
    EXPECT_EQ(PointFromLParam(a.Of(WM_LBUTTONUP)[0].lParam), (Point{160, 10}));
    // ReleaseCapture tells a through WM_CAPTURECHANGED, and GetCapture is null afterwards.
    EXPECT_EQ(a.Count(WM_CAPTURECHANGED), 1);
    EXPECT_FALSE(GetCapture());
    // Without capture, clicks over b reach b again.
    headless::Click(b.Handle(), {10, 10});
    headless::RunUntilIdle();
    EXPECT_EQ(b.Count(WM_LBUTTONUP), 1);
}

TEST_F(MessageCoreTest, HidingTheWindowWithTheFocusHandsItOnToAVisibleWindow) {
    TestWindow main, page, field, tool;
    ASSERT_TRUE(main.CreateTop("main", {0, 0, 300, 200}));
    ASSERT_TRUE(page.CreateChild(main.Handle(), {0, 0, 200, 150}, 1));
    ASSERT_TRUE(field.CreateChild(page.Handle(), {10, 10, 100, 30}, 2));
    headless::RunUntilIdle();

    // A hidden child: its nearest visible ancestor takes the focus.
    SetFocus(field.Handle());
    // Hiding page also hides field, so focus moves to main, the nearest visible ancestor, and
    // typed text no longer reaches field.
    ShowWindow(page.Handle(), SW_HIDE);
    EXPECT_EQ(GetFocus(), main.Handle());
    headless::TypeText("x");
    headless::RunUntilIdle();
    EXPECT_EQ(field.Count(WM_CHAR), 0);

    // A hidden owned top-level window: its owner is activated and focused.
    ASSERT_TRUE(tool.CreateTop("tool", {20, 20, 120, 80}, WS_CAPTION, 0, main.Handle()));
    headless::RunUntilIdle();
    SetFocus(tool.Handle());
    ShowWindow(tool.Handle(), SW_HIDE);
    EXPECT_EQ(GetActiveWindow(), main.Handle());
    EXPECT_EQ(GetFocus(), main.Handle());
}

TEST_F(MessageCoreTest, FocusMovesWithKillAndSetFocusAndKeysFollowIt) {
    TestWindow main, a, b;
    ASSERT_TRUE(main.CreateTop("main", {0, 0, 300, 200}));
    ASSERT_TRUE(a.CreateChild(main.Handle(), {0, 0, 100, 100}, 1));
    ASSERT_TRUE(b.CreateChild(main.Handle(), {150, 0, 250, 100}, 2));
    headless::RunUntilIdle();
    // Activating the top-level window gives it the focus before any SetFocus.
    EXPECT_EQ(GetFocus(), main.Handle());  // activation focuses the top-level

    SetFocus(a.Handle());
    EXPECT_EQ(GetFocus(), a.Handle());
    SetFocus(b.Handle());
    ASSERT_EQ(a.Count(WM_KILLFOCUS), 1);
    // WM_KILLFOCUS carries the window gaining focus in wParam, and WM_SETFOCUS carries the window
    // losing it.
    EXPECT_EQ(HwndOf(a.Of(WM_KILLFOCUS)[0].wParam), b.Handle());
    ASSERT_EQ(b.Count(WM_SETFOCUS), 1);
    EXPECT_EQ(HwndOf(b.Of(WM_SETFOCUS)[0].wParam), a.Handle());

    headless::TypeText("aB");
    headless::PressKey(VK_RETURN);
    headless::RunUntilIdle();
    std::string typed;
    for (const Received& r : b.Of(WM_CHAR)) typed += static_cast<char>(r.wParam);
    // Each character becomes a WM_CHAR for the focused window, and Return gives '\r'.
    EXPECT_EQ(typed, "aB\r");
    EXPECT_EQ(a.Count(WM_CHAR), 0);
    EXPECT_EQ(b.Count(WM_KEYDOWN), 4);  // A, Shift, B, Return

    // A disabled window loses the focus and cannot take it.
    EnableWindow(b.Handle(), false);
    EXPECT_FALSE(GetFocus());
    EXPECT_FALSE(SetFocus(b.Handle()));
    EXPECT_FALSE(GetFocus());
    EXPECT_EQ(b.Count(WM_ENABLE), 1);
}

TEST_F(MessageCoreTest, KeyStateFollowsTheKeys) {
    TestWindow main;
    ASSERT_TRUE(main.CreateTop("main", {0, 0, 100, 100}));
    int16_t during = 0;
    main.handlers[WM_LBUTTONDOWN] = [&](uint32_t, WParam, LParam) {
        // GetKeyState is read inside the handler; the high bit 0x8000 means the key is down.
        during = GetKeyState('I');
        return LResult{0};
    };
    headless::KeyDown('I');
    headless::Click(main.Handle(), {5, 5});
    headless::RunUntilIdle();
    EXPECT_TRUE(during & 0x8000);
    headless::KeyUp('I');
    headless::RunUntilIdle();
    EXPECT_FALSE(GetKeyState('I') & 0x8000);
}

TEST_F(MessageCoreTest, FindWindowByExactCaptionAndClosingAnotherProgramsWindow) {
    TestWindow main;
    ASSERT_TRUE(main.CreateTop("Quilmo", {0, 0, 100, 100}));
    EXPECT_EQ(FindWindow("Quilmo"), main.Handle());
    // Only exact captions match, never a prefix.
    EXPECT_FALSE(FindWindow("Quilm"));
    std::string katakana = "\xB8\xB2\xD9\xD3";  // half-width katakana in CP932
    EXPECT_FALSE(FindWindow(katakana));
    // AddForeignWindow adds a window that does not belong to this program: FindWindow finds it,
    // IsWindow rejects it, and a WM_CLOSE posted to it is counted by ForeignCloseCount.
    uint64_t other = headless::AddForeignWindow(katakana);
    Hwnd found = FindWindow(katakana);
    ASSERT_TRUE(found);
    EXPECT_FALSE(IsWindow(found));  // not one of ours
    EXPECT_TRUE(PostMessage(found, WM_CLOSE));
    EXPECT_EQ(headless::ForeignCloseCount(other), 1);
}

}  // namespace
}  // namespace platform::test
