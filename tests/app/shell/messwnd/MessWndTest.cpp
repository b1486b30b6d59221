/*
 * Exercises the AT command window in a headless window system, and how it takes log lines and
 * setting dumps. The fixture starts the headless session, sets a bitmap lookup and a font, then
 * creates a top-level owner window and the message window owned by it. Each test drives the window
 * through messages, synthetic clicks or direct calls. It then checks styles, geometry, list box
 * contents or the messages the owner records. Setup must run in this order because the session has
 * to exist before any window does, and TearDown undoes it in reverse.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>

#include "common/PrivateMessages.h"
#include "app/shell/messwnd/MessWnd.h"
#include "link/ComLink.h"
#include "platform/gfx/PackedDib.h"
#include "platform/text/Cp932.h"
#include "platform/ui/WindowRef.h"
#include "res/Resources.h"
#include "tests/support/TestWindow.h"

namespace {

using namespace platform;
using platform::test::TestWindow;

// Caches each bitmap by name in a function-static map, so repeated lookups of one name return the
// same pointer for the whole run. A name whose bitmap is invalid is cached too and yields nullptr
// every time. The transparent comparator lets find take a string_view without building a string.
const PackedDib* ResourceBitmap(std::string_view name) {
    static std::map<std::string, PackedDib, std::less<>> dibs;
    auto it = dibs.find(name);
    // The key is copied into an owned string because the view may not outlive this call.
    if (it == dibs.end()) it = dibs.emplace(std::string(name), PackedDib(res::FindBitmap(name))).first;
    return it->second.IsValid() ? &it->second : nullptr;
}

std::vector<std::string> ListLines(Hwnd list) {
    std::vector<std::string> lines;
    int count = static_cast<int>(SendMessage(list, LB_GETCOUNT));
    for (int n = 0; n < count; ++n) {
        // LB_GETTEXTLEN excludes the terminator, so one extra char leaves room for the NUL that
        // LB_GETTEXT writes; "OK" needs a 3-char buffer.
        std::string text(SendMessage(list, LB_GETTEXTLEN, n) + 1, '\0');
        SendMessage(list, LB_GETTEXT, n, reinterpret_cast<LParam>(text.data()));
        // Trims at the first NUL so the line compares equal to plain literals; the "OK" buffer
        // shrinks back to 2.
        text.resize(std::strlen(text.c_str()));
        lines.push_back(text);
    }
    return lines;
}

class MessWndTest : public ::testing::Test {
protected:
    void SetUp() override {
        // ASSERT in SetUp stops the test before any window is made if the session fails to start.
        ASSERT_TRUE(headless::Start());
        SetDialogBitmapLookup(ResourceBitmap);
        font.Create(12, FW_NORMAL, Cp932Literal("ＭＳ ゴシック"));
        ASSERT_TRUE(owner.CreateTop("Quilmo", {0, 0, 630, 440}));
        // As the main window's first paint does.
        ref = CreateOwned(std::make_unique<CMessWnd>(owner.Handle(), &font));
        wnd = ref.Get();
        hwnd = ref.Handle();
        ASSERT_TRUE(IsWindow(hwnd));
        // Flushes messages posted during creation so every test starts from a settled window.
        headless::RunUntilIdle();
    }
    void TearDown() override {
        // The owned window goes first, then its owner, and the session stops last.
        DestroyWindow(hwnd);
        owner.DestroyWindow();
        headless::Stop();
    }

    Hwnd LogList() const { return GetDlgItem(wnd->LogPage(), IDC_ATLOG); }

    Font font;
    TestWindow owner;
    WindowRef<CMessWnd> ref;
    CMessWnd* wnd = nullptr;
    Hwnd hwnd;
};

// It comes hidden, so that it never shows at start-up; whoever shows it
// finds the log page in front.
TEST_F(MessWndTest, IsCreatedHidden) {
    EXPECT_EQ(GetWindowStyle(hwnd) & WS_VISIBLE, 0u);
    EXPECT_FALSE(IsWindowVisible(hwnd));
    EXPECT_EQ(GetWindowStyle(wnd->LogPage()) & WS_VISIBLE, uint32_t{WS_VISIBLE});
    EXPECT_EQ(GetWindowStyle(wnd->ValuePage()) & WS_VISIBLE, 0u);
    ShowWindow(hwnd, SW_SHOW);
    EXPECT_TRUE(IsWindowVisible(hwnd));
    EXPECT_TRUE(IsWindowVisible(wnd->LogPage()));
}

TEST_F(MessWndTest, HasTheLogPageShownAndTheValuePageHiddenInsideItsTabs) {
    EXPECT_EQ(GetWindowText(hwnd), Cp932Literal("ＡＴコマンドウィンドウ"));
    EXPECT_EQ(GetOwner(hwnd), owner.Handle());
    EXPECT_EQ(GetWindowStyle(hwnd) & (WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX),
              uint32_t{WS_CAPTION} | WS_SYSMENU | WS_MINIMIZEBOX);

    Rect page = GetClientRect(wnd->LogPage());
    EXPECT_EQ(GetClientRect(wnd->ValuePage()), page);
    EXPECT_GT(page.Width(), 400);
    Rect frame = GetWindowRect(hwnd);
    // Frame is 50 wider and 80 taller than a page. The tab control sits at (10,10) and is 20 wider
    // and 30 taller, and each page starts at (20,34). A 420-wide page gives a 440-wide tab control
    // and a 470-wide frame.
    EXPECT_EQ(frame.Width(), page.Width() + 50);
    EXPECT_EQ(frame.Height(), page.Height() + 80);
    EXPECT_EQ(MapWindowRect(kNoWindow, hwnd, GetWindowRect(wnd->TabControl())),
              Rect::FromSize(10, 10, page.Width() + 20, page.Height() + 30));
    for (Hwnd p : {wnd->LogPage(), wnd->ValuePage()}) {
        EXPECT_EQ(MapWindowPoint(p, hwnd, {0, 0}), (Point{20, 34}));
    }
    ShowWindow(hwnd, SW_SHOW);
    EXPECT_TRUE(IsWindowVisible(wnd->LogPage()));
    EXPECT_FALSE(IsWindowVisible(wnd->ValuePage()));
    for (int id : {IDC_ATLOG}) EXPECT_TRUE(IsWindow(GetDlgItem(wnd->LogPage(), id)));
    for (int id : {IDC_TEL1VALUES, IDC_TEL2VALUES}) EXPECT_TRUE(IsWindow(GetDlgItem(wnd->ValuePage(), id)));
}

TEST_F(MessWndTest, LogsWhileHiddenAndKeepsTheLastLineInView) {
    // The main window passes the link's lines on so.
    struct PassLines : CSessionObserver {
        CMessWnd* wnd;
        explicit PassLines(CMessWnd* to) : wnd(to) {}
        // Each line the link reports goes straight into the window's log list.
        void AppendLogLine(const char* line) override { wnd->AppendLogLine(line); }
    } log(wnd);
    CComLink link;
    link.SetObserver(&log);
    // The link gets "ATI3\r", "\r" and "OK", but the log holds only "ATI3" and "OK", so the
    // carriage return is dropped and the empty reply adds no line.
    link.OnReplyLine("ATI3\r");
    link.OnReplyLine("\r");
    link.OnReplyLine("OK");
    EXPECT_FALSE(IsWindowVisible(hwnd));
    EXPECT_EQ(ListLines(LogList()), (std::vector<std::string>{"ATI3", "OK"}));

    for (int n = 0; n < 40; ++n) wnd->AppendLogLine(("line " + std::to_string(n)).c_str());
    // Appending selects nothing, so the current selection stays LB_ERR.
    EXPECT_EQ(SendMessage(LogList(), LB_GETCURSEL), LB_ERR);
    ShowWindow(hwnd, SW_SHOW);
    headless::RunUntilIdle();
    std::vector<std::string> lines = ListLines(LogList());
    ASSERT_EQ(lines.size(), 42u);
    EXPECT_EQ(lines.back(), "line 39");
    // A top index above zero shows the list scrolled down to keep the last of the 42 lines in view
    // once shown.
    EXPECT_GT(SendMessage(LogList(), LB_GETTOPINDEX), 0);
    EXPECT_TRUE(headless::SaveWindowPng(hwnd, ::testing::TempDir() + "at-command-window.png"));
}

TEST_F(MessWndTest, ValueListsGetThirtySixLinesPerShowingAndAreNotEmptied) {
    CAnaSetting tel1;
    CAnaSetting tel2;
    tel1.m_nPort = 1;
    tel2.m_nPort = 2;
    wnd->AppendSettingValues(tel1, tel2);
    Hwnd list1 = GetDlgItem(wnd->ValuePage(), IDC_TEL1VALUES);
    Hwnd list2 = GetDlgItem(wnd->ValuePage(), IDC_TEL2VALUES);
    std::vector<std::string> lines = ListLines(list1);
    ASSERT_EQ(lines.size(), 36u);
    char text[kTextBufferSize];
    const struct {
        int line, setting;
    } cases[] = {{0, 0}, {24, 24}, {25, 28}, {33, 36}, {34, 38}, {35, 39}};
    for (const auto& c : cases) {
        tel1.FormatDumpText(c.setting, text);
        EXPECT_EQ(lines[c.line], text) << c.setting;
    }
    tel2.FormatDumpText(20, text);
    EXPECT_EQ(ListLines(list2)[20], text);

    wnd->AppendSettingValues(tel1, tel2);
    // The second call adds another 36 lines per list on top of the first, giving 72; nothing is
    // cleared.
    EXPECT_EQ(SendMessage(list1, LB_GETCOUNT), 72);
    EXPECT_EQ(SendMessage(list2, LB_GETCOUNT), 72);
}

TEST_F(MessWndTest, TabSwitchShowsOneOfThePages) {
    ShowWindow(hwnd, SW_SHOW);
    Hwnd tab = wnd->TabControl();
    ASSERT_EQ(SendMessage(tab, TCM_GETITEMCOUNT), 2);
    Rect item{};
    SendMessage(tab, TCM_GETITEMRECT, 1, reinterpret_cast<LParam>(&item));
    // Clicks the centre of the second tab item, the same way a user would pick the value page.
    headless::Click(tab, {(item.left + item.right) / 2, (item.top + item.bottom) / 2});
    headless::RunUntilIdle();
    EXPECT_FALSE(IsWindowVisible(wnd->LogPage()));
    EXPECT_TRUE(IsWindowVisible(wnd->ValuePage()));

    SendMessage(tab, TCM_GETITEMRECT, 0, reinterpret_cast<LParam>(&item));
    headless::Click(tab, {(item.left + item.right) / 2, (item.top + item.bottom) / 2});
    headless::RunUntilIdle();
    EXPECT_TRUE(IsWindowVisible(wnd->LogPage()));
    EXPECT_FALSE(IsWindowVisible(wnd->ValuePage()));
}

TEST_F(MessWndTest, MinimizingHidesItAndTellsTheOwner) {
    ShowWindow(hwnd, SW_SHOW);
    SendMessage(hwnd, WM_SIZE, SIZE_RESTORED, 0);
    headless::RunUntilIdle();
    EXPECT_EQ(owner.Count(UM_MESSWNDHIDE), 0);

    // The SIZE_RESTORED message sent earlier tells the owner nothing. A minimize hides the window
    // and posts exactly one UM_MESSWNDHIDE with wParam 0.
    const WParam sizeMinimized = 1;
    SendMessage(hwnd, WM_SIZE, sizeMinimized, 0);
    headless::RunUntilIdle();
    EXPECT_FALSE(IsWindowVisible(hwnd));
    ASSERT_EQ(owner.Count(UM_MESSWNDHIDE), 1);
    EXPECT_EQ(owner.Of(UM_MESSWNDHIDE)[0].wParam, 0u);
}

// The owner logs into it for the whole run, so nothing but the owner's end
// may destroy it.
TEST_F(MessWndTest, TheUserCannotCloseIt) {
    ShowWindow(hwnd, SW_SHOW);
    const struct {
        const char* name;
        std::function<void()> close;
    } cases[] = {
        {"close box", [&] { headless::ClickCloseBox(hwnd); }},
        {"system menu Close", [&] { PostMessage(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0); }},
        {"WM_CLOSE", [&] { PostMessage(hwnd, WM_CLOSE, 0, 0); }},
    };
    // Each close path is tried in turn on the same window, which must still exist and stay visible
    // after every one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.close();
        headless::RunUntilIdle();
        ASSERT_TRUE(IsWindow(hwnd));
        EXPECT_TRUE(IsWindowVisible(hwnd));
    }
    wnd->AppendLogLine("OK");
    EXPECT_EQ(ListLines(LogList()), std::vector<std::string>{"OK"});

    // Destroying the owner takes the owned window with it.
    owner.DestroyWindow();
    headless::RunUntilIdle();
    EXPECT_FALSE(IsWindow(hwnd)) << "it goes with its owner";
}

}  // namespace
