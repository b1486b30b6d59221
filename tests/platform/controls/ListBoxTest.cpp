/*
 * Exercises the list box headlessly. SetUp opens a parent window and a font. MakeList creates a
 * list with that font, and Fill adds lines through Append the way the program fills its lists.
 * Tests check the stored bytes, sorting, insert and delete against the selection, selection by
 * mouse and keys, the scroll bar, integral height, painted pixels and the LBN_ codes logged by the
 * parent. Page is the number of whole rows in the client area, and the expected top indexes are
 * computed from it.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/HeadlessFixture.h"
#include "platform/controls/ListBox.h"
#include "platform/text/Cp932.h"

namespace platform::test {
namespace {

constexpr int kListId = 1001;
constexpr uint32_t kVScroll = WS_VSCROLL;

class ListBoxTest : public ControlTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(OpenParent("lists", {0, 0, 300, 300}));
        ASSERT_TRUE(font.Create(12, FW_NORMAL, Utf8ToCp932("ＭＳ ゴシック")));
    }

    // The default rectangle is 150 by 100 pixels at (10, 10), with a client edge.
    Hwnd MakeList(uint32_t style, Rect r = Rect::FromSize(10, 10, 150, 100)) {
        ControlSpec spec;
        spec.kind = ControlKind::ListBox;
        spec.id = kListId;
        spec.style = style | WS_VISIBLE | WS_TABSTOP;
        spec.exStyle = WS_EX_CLIENTEDGE;
        spec.rect = r;
        spec.font = &font;
        Hwnd list = CreateControl(parent.Handle(), spec);
        headless::RunUntilIdle();
        return list;
    }

    // As the program fills its lists: add, select the last line, deselect.
    static void Append(Hwnd list, const std::string& line) {
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LParam>(line.c_str()));
        int count = static_cast<int>(SendMessage(list, LB_GETCOUNT));
        // Selecting the new last line scrolls it into view. Selecting -1 then clears the selection
        // without scrolling back, so the end stays visible with nothing selected.
        SendMessage(list, LB_SETCURSEL, static_cast<WParam>(count - 1));
        SendMessage(list, LB_SETCURSEL, static_cast<WParam>(-1));
    }

    void Fill(Hwnd list, int lines) {
        for (int i = 0; i < lines; ++i) Append(list, "line " + std::to_string(i));
        headless::RunUntilIdle();
    }

    // Codes of the notifications the list sent, in order.
    std::vector<int> Notifications() const {
        std::vector<int> codes;
        for (const Received& r : parent.Of(WM_COMMAND)) {
            if (LoWord(r.wParam) == kListId) codes.push_back(HiWord(r.wParam));
        }
        return codes;
    }

    int ItemHeight(Hwnd list) const { return static_cast<int>(SendMessage(list, LB_GETITEMHEIGHT)); }
    // Row centre in client coordinates, 30 pixels in: with an item height of 16, row 2 gives y =
    // 40.
    Point RowCentre(Hwnd list, int row) const { return {30, row * ItemHeight(list) + ItemHeight(list) / 2}; }
    int Selection(Hwnd list) const { return static_cast<int>(SendMessage(list, LB_GETCURSEL)); }
    int Top(Hwnd list) const { return static_cast<int>(SendMessage(list, LB_GETTOPINDEX)); }
    // Integer division leaves out a partial row. For example, 96 pixels of client area with
    // 16-pixel items give 6.
    int Page(Hwnd list) const { return GetClientRect(list).Height() / ItemHeight(list); }

    Font font;
};

TEST_F(ListBoxTest, AppendSelectDeselectLeavesTheEndInViewAndNothingSelected) {
    Hwnd list = MakeList(kVScroll | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT);
    Fill(list, 28);
    EXPECT_EQ(SendMessage(list, LB_GETCOUNT), 28);
    EXPECT_EQ(Selection(list), -1);
    EXPECT_EQ(Top(list), 28 - Page(list));
    EXPECT_EQ(ListBoxText(list, 27), "line 27");
    // Filling by messages never notifies.
    EXPECT_TRUE(Notifications().empty());

    // The last line is painted: no row of the list is highlighted, the
    // bottom row holds text (dark pixels) and the scroll bar is there.
    Surface image = headless::ClientImage(list);
    // Top of the bottom whole row. Its dark pixels show that the last line's text was painted.
    int lastRowY = (Page(list) - 1) * ItemHeight(list);
    bool dark = false;
    for (int y = lastRowY; y < lastRowY + ItemHeight(list); ++y) {
        for (int x = 0; x < 60; ++x) dark |= image.ColorAt(x, y) == Rgb(0, 0, 0);
    }
    EXPECT_TRUE(dark);
    // Three pixels in from the right edge lies the scroll bar, painted in the face colour.
    EXPECT_EQ(image.ColorAt(image.Width() - 3, 4), GetSysColor(SysColor::Face));
}

TEST_F(ListBoxTest, TextsAreKeptAsBytesAndReadSafely) {
    Hwnd list = MakeList(kVScroll);
    std::string sjis = Utf8ToCp932("表示能力ソ");  // trail bytes 0x5C
    SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LParam>(sjis.c_str()));
    SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LParam>(""));
    EXPECT_EQ(ListBoxText(list, 0), sjis);
    // The length is the byte count of the CP932 text, not a character count.
    EXPECT_EQ(SendMessage(list, LB_GETTEXTLEN, 0), static_cast<LResult>(sjis.size()));
    EXPECT_EQ(ListBoxText(list, 1), "");
    // Index 2 past the end, index -1 and a missing window all read as empty text.
    EXPECT_EQ(ListBoxText(list, 2), "");
    EXPECT_EQ(ListBoxText(list, -1), "");
    EXPECT_EQ(ListBoxText(kNoWindow, 0), "");
    // A null buffer for LB_GETTEXT and a null string for LB_ADDSTRING are both refused with
    // LB_ERR.
    EXPECT_EQ(SendMessage(list, LB_GETTEXT, 0, 0), LB_ERR);
    EXPECT_EQ(SendMessage(list, LB_ADDSTRING, 0, 0), LB_ERR);
}

TEST_F(ListBoxTest, InsertDeleteAndResetKeepTheSelectionOnItsItem) {
    Hwnd list = MakeList(kVScroll);
    for (const char* s : {"a", "b", "c"}) SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LParam>(s));
    SendMessage(list, LB_SETCURSEL, 1);
    // Inserting at 0 moves "b" to index 2, and the selection moves with it.
    EXPECT_EQ(SendMessage(list, LB_INSERTSTRING, 0, reinterpret_cast<LParam>("x")), 0);
    EXPECT_EQ(ListBoxText(list, Selection(list)), "b");
    // Index -1 appends, giving x, a, b, c, z, with "z" at 4.
    EXPECT_EQ(SendMessage(list, LB_INSERTSTRING, static_cast<WParam>(-1), reinterpret_cast<LParam>("z")), 4);
    // Deleting returns the new count. After "x" goes, "b" is back at index 1 and still selected.
    EXPECT_EQ(SendMessage(list, LB_DELETESTRING, 0), 4);
    EXPECT_EQ(ListBoxText(list, Selection(list)), "b");
    // Deleting the selected item "b" clears the selection.
    EXPECT_EQ(SendMessage(list, LB_DELETESTRING, 1), 3);
    EXPECT_EQ(Selection(list), -1);
    // 7 is past the end, and 3 equals the count of the remaining a, c, z; both are refused.
    EXPECT_EQ(SendMessage(list, LB_DELETESTRING, 7), LB_ERR);
    EXPECT_EQ(SendMessage(list, LB_SETCURSEL, 3), LB_ERR);
    SendMessage(list, LB_RESETCONTENT);
    EXPECT_EQ(SendMessage(list, LB_GETCOUNT), 0);
    EXPECT_EQ(Selection(list), -1);
}

TEST_F(ListBoxTest, SortedListOrdersWithoutCaseAndKeepsDoubleByteTextsWhole) {
    Hwnd list = MakeList(kVScroll | LBS_SORT);
    // "ア" is 0x83 0x41 and "ソ" 0x83 0x5C: a folded trail byte would put "ソ" first.
    std::string a = Utf8ToCp932("ア"), so = Utf8ToCp932("ソ");
    for (const std::string& s : {so, std::string("beta"), std::string("Gamma"), a, std::string("delta"),
                                 std::string("Alpha")}) {
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LParam>(s.c_str()));
    }
    std::vector<std::string> order;
    for (int i = 0; i < 6; ++i) order.push_back(ListBoxText(list, i));
    // The ASCII texts sort without regard to case and come before the double-byte ones, and ア
    // stays ahead of ソ.
    EXPECT_EQ(order, (std::vector<std::string>{"Alpha", "beta", "delta", "Gamma", a, so}));
}

TEST_F(ListBoxTest, MouseSelectsAndNotifiesOnlyOnChange) {
    Hwnd list = MakeList(kVScroll | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT);
    Fill(list, 5);
    headless::Click(list, RowCentre(list, 2));
    headless::RunUntilIdle();
    EXPECT_EQ(Selection(list), 2);
    EXPECT_EQ(GetFocus(), list);
    headless::AdvanceClock(1000);  // no double click
    // A second click on the already selected row, after the clock moved on, is neither a change
    // nor a double click, so no second SELCHANGE is sent.
    headless::Click(list, RowCentre(list, 2));
    headless::RunUntilIdle();
    EXPECT_EQ(Notifications(), (std::vector<int>{LBN_SETFOCUS, LBN_SELCHANGE}));

    headless::Click(list, RowCentre(list, 3));
    // Two quick clicks on row 3: the first changes the selection, and the second reports a double
    // click.
    headless::Click(list, RowCentre(list, 3));
    headless::RunUntilIdle();
    EXPECT_EQ(Selection(list), 3);
    EXPECT_EQ(Notifications(), (std::vector<int>{LBN_SETFOCUS, LBN_SELCHANGE, LBN_SELCHANGE, LBN_DBLCLK}));

    // Dragging moves the selection with the pointer.
    headless::MouseDown(list, RowCentre(list, 0));
    headless::MouseMove(list, RowCentre(list, 4));
    headless::MouseUp(list, RowCentre(list, 4));
    headless::RunUntilIdle();
    EXPECT_EQ(Selection(list), 4);
    EXPECT_EQ(GetCapture(), kNoWindow);

    // Below the last item nothing changes.
    headless::AdvanceClock(1000);
    // y = 90 lies below the fifth row, so the selection stays on 4.
    headless::Click(list, {30, 90});
    headless::RunUntilIdle();
    EXPECT_EQ(Selection(list), 4);

    // The selected row is drawn highlighted.
    Surface image = headless::ClientImage(list);
    EXPECT_EQ(image.ColorAt(100, RowCentre(list, 4).y), GetSysColor(SysColor::HighlightBg));
    EXPECT_EQ(image.ColorAt(100, RowCentre(list, 2).y), GetSysColor(SysColor::WindowBg));
}

TEST_F(ListBoxTest, WithoutNotifyStyleTheParentHearsNothing) {
    Hwnd list = MakeList(kVScroll);
    Fill(list, 3);
    headless::Click(list, RowCentre(list, 1));
    headless::PressKey(VK_DOWN);
    headless::RunUntilIdle();
    // The click and the Down key still select; only the notifications are withheld.
    EXPECT_EQ(Selection(list), 2);
    EXPECT_TRUE(Notifications().empty());
}

TEST_F(ListBoxTest, KeysMoveTheSelectionAndKeepItInView) {
    Hwnd list = MakeList(kVScroll | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT);
    Fill(list, 30);
    SendMessage(list, LB_SETCURSEL, 0);
    SendMessage(list, LB_SETCURSEL, static_cast<WParam>(-1));
    SetFocus(list);
    int page = Page(list);
    struct Step {
        int vk;
        int selection;
    } steps[] = {
        {VK_DOWN, 0},  // nothing selected: the caret item is taken first
        {VK_DOWN, 1},          {VK_UP, 0},    {VK_UP, 0},        {VK_NEXT, page - 1},
        {VK_NEXT, 2 * page - 2}, {VK_END, 29}, {VK_DOWN, 29}, {VK_PRIOR, 29 - (page - 1)}, {VK_HOME, 0},
    };
    for (const Step& s : steps) {
        headless::PressKey(s.vk);
        headless::RunUntilIdle();
        EXPECT_EQ(Selection(list), s.selection) << "key " << s.vk;
        // After every step the selected row must lie inside the visible page.
        EXPECT_LE(Top(list), s.selection);
        EXPECT_LT(s.selection, Top(list) + page);
    }
    int changes = 0;
    for (int code : Notifications()) changes += code == LBN_SELCHANGE;
    EXPECT_EQ(changes, 8);  // Up at the top and Down at the end change nothing
    EXPECT_EQ(SendMessage(list, WM_GETDLGCODE) & DLGC_WANTARROWS, static_cast<LResult>(DLGC_WANTARROWS));
}

TEST_F(ListBoxTest, SetCurSelScrollsTheItemIntoView) {
    Hwnd list = MakeList(kVScroll | LBS_NOINTEGRALHEIGHT);
    Fill(list, 30);
    SendMessage(list, LB_SETTOPINDEX, 0);
    EXPECT_EQ(SendMessage(list, LB_SETCURSEL, 20), 20);
    // Selecting below the view scrolls just far enough to show item 20 on the bottom row; with 6
    // rows the top index is 15. An item above the view becomes the top row.
    EXPECT_EQ(Top(list), 20 - Page(list) + 1);
    SendMessage(list, LB_SETCURSEL, 3);
    EXPECT_EQ(Top(list), 3);
    SendMessage(list, LB_SETTOPINDEX, 29);
    // The top index is held to 30 - Page, so the last page is always full.
    EXPECT_EQ(Top(list), 30 - Page(list));
}

TEST_F(ListBoxTest, ScrollBarArrowsTrackAndThumbScroll) {
    Hwnd list = MakeList(kVScroll | LBS_NOINTEGRALHEIGHT);
    Fill(list, 30);
    SendMessage(list, LB_SETTOPINDEX, 0);
    Rect client = GetClientRect(list);
    // Horizontal centre of the scroll bar column at the right of the client area.
    int barX = client.right - kScrollBarWidth / 2;
    int page = Page(list);

    headless::Click(list, {barX, client.bottom - 4});  // down arrow
    headless::RunUntilIdle();
    EXPECT_EQ(Top(list), 1);
    headless::Click(list, {barX, 4});  // up arrow
    headless::RunUntilIdle();
    EXPECT_EQ(Top(list), 0);
    // Just above the down arrow lies the track below the thumb; a click there scrolls by Page - 1
    // rows.
    headless::Click(list, {barX, client.bottom - kScrollBarWidth - 3});  // track below the thumb
    headless::RunUntilIdle();
    EXPECT_EQ(Top(list), page - 1);
    headless::Click(list, {barX, kScrollBarWidth + 1});  // track above the thumb
    headless::RunUntilIdle();
    EXPECT_EQ(Top(list), 0);
    // Clicks on the scroll bar neither select nor take the focus.
    EXPECT_EQ(Selection(list), -1);

    // Holding an arrow repeats.
    headless::MouseDown(list, {barX, client.bottom - 4});
    headless::RunUntilIdle();
    // Holding the down arrow scrolls once on press, repeats after 350 ms and then every 50 ms.
    // Three more repeats by 500 ms make five rows.
    headless::AdvanceClock(350 + 3 * 50);
    headless::MouseUp(list, {barX, client.bottom - 4});
    headless::RunUntilIdle();
    EXPECT_EQ(Top(list), 5);

    // Dragging the thumb to the bottom shows the end.
    headless::MouseDown(list, {barX, kScrollBarWidth + 2 + 5 * (client.Height() - 2 * kScrollBarWidth) / 30});
    // The press was placed inside the thumb, which for a top index of 5 sits 5/30 of the way down
    // the track. Dragging far below the bar stops at the last page.
    headless::MouseMove(list, {barX, client.bottom + 40});
    headless::MouseUp(list, {barX, client.bottom + 40});
    headless::RunUntilIdle();
    EXPECT_EQ(Top(list), 30 - page);
    EXPECT_EQ(GetCapture(), kNoWindow);
}

TEST_F(ListBoxTest, ScrollBarShowsOnlyWhenItemsDoNotFit) {
    Hwnd list = MakeList(kVScroll | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT);
    Fill(list, 2);
    Rect client = GetClientRect(list);
    // Two lines fit without scrolling, so that strip shows the window background. With 22 lines
    // the scroll bar appears in the face colour.
    EXPECT_EQ(headless::ClientImage(list).ColorAt(client.right - 3, 4), GetSysColor(SysColor::WindowBg));
    Fill(list, 20);
    EXPECT_EQ(headless::ClientImage(list).ColorAt(client.right - 3, 4), GetSysColor(SysColor::Face));
}

TEST_F(ListBoxTest, IntegralHeightDropsThePartialRow) {
    Hwnd whole = MakeList(kVScroll, Rect::FromSize(10, 10, 100, 100));
    Hwnd free = MakeList(kVScroll | LBS_NOINTEGRALHEIGHT, Rect::FromSize(120, 10, 100, 100));
    int h = ItemHeight(whole);
    ASSERT_GT(h, 8);
    // The 100-pixel window with a client edge has 96 pixels of client area. The integral list
    // shrinks to whole rows, for example 6 * 14 = 84 with 14-pixel items, more than 96 - 14.
    EXPECT_EQ(GetClientRect(whole).Height() % h, 0);
    EXPECT_GT(GetClientRect(whole).Height(), 96 - h);
    EXPECT_EQ(GetClientRect(free).Height(), 96);
}

}  // namespace
}  // namespace platform::test
