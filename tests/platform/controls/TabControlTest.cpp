/*
 * Checks a tab control's selection rules, notifications, item storage, layout and painting. The
 * fixture creates the control with id 1003 and three tabs. The parent's WM_NOTIFY handler checks
 * that each notification names that control, then records the code with the selection at that
 * moment. Setting refuse makes the handler answer TCN_SELCHANGING with 1, which the tests expect
 * to veto the change. Insert and Text convert between UTF-8 and CP932, and ItemRect gives a tab's
 * rect in the control's client coordinates.
 */
#include <gtest/gtest.h>

#include "tests/support/HeadlessFixture.h"
#include "platform/controls/Controls.h"
#include "platform/controls/TabControl.h"
#include "platform/text/Cp932.h"

namespace platform::test {
namespace {

// Integer midpoint; for example, {10, 0, 50, 20} gives {30, 10}.
Point Center(const Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

class TabControlTest : public ControlTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(OpenParent("tabs", {0, 0, 400, 300}));
        // Installed before CreateControl, so it sees every notification from the first one on.
        parent.handlers[WM_NOTIFY] = [this](uint32_t, WParam wParam, LParam lParam) {
            auto* header = reinterpret_cast<NmHdr*>(lParam);
            EXPECT_EQ(header->hwndFrom, tab);
            EXPECT_EQ(header->idFrom, 1003u);
            EXPECT_EQ(wParam, 1003u);
            // Reading the selection inside the handler shows the order of events: TCN_SELCHANGING
            // still sees the old index and TCN_SELCHANGE sees the new one.
            int selection = static_cast<int>(SendMessage(tab, TCM_GETCURSEL));
            notes.push_back({header->code, selection});
            return header->code == TCN_SELCHANGING && refuse ? LResult{1} : LResult{0};
        };
        ControlSpec spec;
        spec.kind = ControlKind::TabControl;
        spec.id = 1003;
        spec.style = WS_VISIBLE | WS_TABSTOP;
        spec.rect = {10, 10, 390, 250};
        spec.font = &font;
        tab = CreateControl(parent.Handle(), spec);
        ASSERT_TRUE(tab);
        // Index 99 is past the end. The tests then find the labels at 0, 1 and 2 in this order, so
        // an over-large index appends.
        for (const char* label : {" 転送設定 ", " 転送トーキ ", " リモート設定 "}) Insert(99, label);
        headless::RunUntilIdle();
    }

    int Insert(int index, const char* utf8, LParam param = 0) {
        std::string text = Utf8ToCp932(utf8);
        TcItem item;
        item.mask = TCIF_TEXT | TCIF_PARAM;
        item.text = text.c_str();
        item.param = param;
        return static_cast<int>(SendMessage(tab, TCM_INSERTITEM, static_cast<WParam>(index), reinterpret_cast<LParam>(&item)));
    }
    std::string Text(int index) {
        // The buffer starts non-empty, and a failed TCM_GETITEM returns "(none)" instead of
        // reading it.
        char buffer[64] = "unchanged";
        TcItem item;
        item.mask = TCIF_TEXT;
        item.textBuffer = buffer;
        item.textMax = sizeof buffer;
        if (!SendMessage(tab, TCM_GETITEM, static_cast<WParam>(index), reinterpret_cast<LParam>(&item))) return "(none)";
        return Cp932ToUtf8(buffer);
    }
    Rect ItemRect(int index) {
        Rect r;
        SendMessage(tab, TCM_GETITEMRECT, static_cast<WParam>(index), reinterpret_cast<LParam>(&r));
        return r;
    }
    int Selection() { return static_cast<int>(SendMessage(tab, TCM_GETCURSEL)); }

    struct Note {
        uint32_t code;
        int selection;  // when the parent heard it
        // Defaulted equality lets EXPECT_EQ compare whole vectors of notes.
        friend bool operator==(const Note&, const Note&) = default;
    };

    // Member initialisers run before SetUp, so the font exists when spec.font is pointed at it.
    Font font{LogFont{12, 0, FW_NORMAL, false, false, false, Utf8ToCp932("ＭＳ ゴシック")}};
    Hwnd tab;
    std::vector<Note> notes;
    bool refuse = false;
};

TEST_F(TabControlTest, ClickingAnotherTabAsksThenSelectsThenTells) {
    EXPECT_EQ(Selection(), 0);
    headless::Click(tab, Center(ItemRect(2)));
    headless::RunUntilIdle();
    EXPECT_EQ(Selection(), 2);
    // The click on tab 2 asks while 0 is still selected, reports after 2 is selected, and also
    // focuses the control.
    EXPECT_EQ(notes, (std::vector<Note>{{TCN_SELCHANGING, 0}, {TCN_SELCHANGE, 2}}));
    EXPECT_EQ(GetFocus(), tab);

    notes.clear();
    // Clicking the tab that is already selected, or the display area below the tabs, sends
    // nothing.
    headless::Click(tab, Center(ItemRect(2)));
    headless::Click(tab, {200, 150});  // the display area
    headless::RunUntilIdle();
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(Selection(), 2);
}

TEST_F(TabControlTest, ARefusalKeepsTheSelection) {
    refuse = true;
    // With refuse set, the click and the arrow key each ask once, and the selection stays at 0.
    headless::Click(tab, Center(ItemRect(1)));
    headless::PressKey(VK_RIGHT);
    headless::RunUntilIdle();
    EXPECT_EQ(Selection(), 0);
    EXPECT_EQ(notes, (std::vector<Note>{{TCN_SELCHANGING, 0}, {TCN_SELCHANGING, 0}}));
}

TEST_F(TabControlTest, LeftAndRightMoveTheSelectionUpToTheEnds) {
    SetFocus(tab);
    EXPECT_EQ(SendMessage(tab, WM_GETDLGCODE), LResult{DLGC_WANTARROWS});
    // Three right presses from 0 reach 2. The third finds no tab past the end and sends nothing,
    // so only six notes arrive.
    for (int vk : {VK_RIGHT, VK_RIGHT, VK_RIGHT}) headless::PressKey(vk);
    headless::RunUntilIdle();
    EXPECT_EQ(Selection(), 2);
    headless::PressKey(VK_LEFT);
    headless::RunUntilIdle();
    EXPECT_EQ(Selection(), 1);
    EXPECT_EQ(notes, (std::vector<Note>{{TCN_SELCHANGING, 0},
                                        {TCN_SELCHANGE, 1},
                                        {TCN_SELCHANGING, 1},
                                        {TCN_SELCHANGE, 2},
                                        {TCN_SELCHANGING, 2},
                                        {TCN_SELCHANGE, 1}}));
}

TEST_F(TabControlTest, SetCurSelSelectsSilently) {
    // TCM_SETCURSEL returns the previous selection, 0. For the out-of-range 7 it returns -1 and
    // leaves 2 selected, and neither call notifies.
    EXPECT_EQ(SendMessage(tab, TCM_SETCURSEL, 2), 0);
    EXPECT_EQ(Selection(), 2);
    EXPECT_EQ(SendMessage(tab, TCM_SETCURSEL, 7), -1);
    EXPECT_EQ(Selection(), 2);
    EXPECT_TRUE(notes.empty());
}

TEST_F(TabControlTest, ItemsAreInsertedChangedAndDeletedAroundTheSelection) {
    EXPECT_EQ(SendMessage(tab, TCM_GETITEMCOUNT), 3);
    EXPECT_EQ(Text(1), " 転送トーキ ");
    SendMessage(tab, TCM_SETCURSEL, 1);
    // Inserting at 0, in front of the selected tab 1, shifts that tab to index 2, and the
    // selection follows it.
    EXPECT_EQ(Insert(0, " フリー転送制御 ", 42), 0);
    EXPECT_EQ(Selection(), 2) << "the same tab stays selected";
    TcItem item;
    item.mask = TCIF_PARAM;
    ASSERT_TRUE(SendMessage(tab, TCM_GETITEM, 0, reinterpret_cast<LParam>(&item)));
    EXPECT_EQ(item.param, 42);

    std::string renamed = Utf8ToCp932("改名");
    item.mask = TCIF_TEXT;
    item.text = renamed.c_str();
    // There are now 4 tabs, so 3 is the last index and 9 fails.
    EXPECT_TRUE(SendMessage(tab, TCM_SETITEM, 3, reinterpret_cast<LParam>(&item)));
    EXPECT_EQ(Text(3), "改名");
    EXPECT_FALSE(SendMessage(tab, TCM_SETITEM, 9, reinterpret_cast<LParam>(&item)));
    EXPECT_EQ(Text(9), "(none)");

    // Deleting tab 0, before the selected tab 2, moves the selection to 1. Deleting that selected
    // tab leaves nothing selected (-1).
    EXPECT_TRUE(SendMessage(tab, TCM_DELETEITEM, 0));
    EXPECT_EQ(Selection(), 1);
    EXPECT_TRUE(SendMessage(tab, TCM_DELETEITEM, 1));
    EXPECT_EQ(Selection(), -1);
    SendMessage(tab, TCM_DELETEALLITEMS);
    EXPECT_EQ(SendMessage(tab, TCM_GETITEMCOUNT), 0);
    // In an empty control, the first tab inserted becomes selected without a notification.
    EXPECT_EQ(Insert(0, "x"), 0);
    EXPECT_EQ(Selection(), 0) << "the first tab is selected";
    EXPECT_TRUE(notes.empty());
}

TEST_F(TabControlTest, GetItemCutsTheTextToTheBuffer) {
    char buffer[4] = "";
    TcItem item;
    item.mask = TCIF_TEXT;
    item.textBuffer = buffer;
    item.textMax = sizeof buffer;
    ASSERT_TRUE(SendMessage(tab, TCM_GETITEM, 0, reinterpret_cast<LParam>(&item)));
    // The 4-byte buffer holds 3 bytes plus the terminator: the leading space and the two-byte
    // CP932 form of the first full-width character.
    EXPECT_EQ(std::string(buffer), Utf8ToCp932(" 転").substr(0, 3));
}

TEST_F(TabControlTest, TabsStandInARowAboveTheDisplayArea) {
    Rect first = ItemRect(0), second = ItemRect(1);
    EXPECT_EQ(first.right, second.left);
    EXPECT_EQ(first.top, second.top);
    EXPECT_GT(second.Width(), first.Width()) << "wider text, wider tab";
    Rect area = GetClientRect(tab);
    // With wParam 0 the client rect shrinks to the display area. With 1 it grows back, and the
    // round trip must restore the client rect exactly.
    SendMessage(tab, TCM_ADJUSTRECT, 0, reinterpret_cast<LParam>(&area));
    EXPECT_GT(area.top, first.bottom);
    EXPECT_GT(area.left, 0);
    // The client area is 390 - 10 = 380 wide.
    EXPECT_LT(area.right, 380);
    Rect back = area;
    SendMessage(tab, TCM_ADJUSTRECT, 1, reinterpret_cast<LParam>(&back));
    EXPECT_EQ(back, GetClientRect(tab));
}

TEST_F(TabControlTest, TheSelectedTabJoinsTheDisplayArea) {
    // Under an unselected tab runs the area's white top edge; under the
    // selected one it is gone.
    SendMessage(tab, TCM_SETCURSEL, 1);
    headless::RunUntilIdle();
    Surface image = headless::ClientImage(tab);
    // The row at the tabs' bottom is where the display area's top edge runs.
    int edge = ItemRect(0).bottom;
    Color white = GetSysColor(SysColor::Highlight);
    EXPECT_EQ(image.ColorAt(Center(ItemRect(0)).x, edge), white);
    EXPECT_NE(image.ColorAt(Center(ItemRect(1)).x, edge), white);
    // Highlight two pixels left of and above the selected tab's rect shows that it is drawn beyond
    // its item rect.
    EXPECT_EQ(image.ColorAt(ItemRect(1).left - 2, ItemRect(1).top), white) << "the selected tab stands wider";
    EXPECT_EQ(image.ColorAt(Center(ItemRect(1)).x, ItemRect(1).top - 2), white) << "and higher";
}

TEST_F(TabControlTest, PagesInTheDisplayAreaShowAndTakeClicksThoughCreatedAfterIt) {
    TestWindow page;
    // The red page is created after the tab control and overlaps its display area. Parent point
    // (100, 100) lies inside both.
    ASSERT_TRUE(page.CreateChild(parent.Handle(), {30, 50, 200, 200}, 134, 0, 0, Rgb(255, 0, 0)));
    headless::RunUntilIdle();
    EXPECT_EQ(headless::ClientImage(parent.Handle()).ColorAt(100, 100), Rgb(255, 0, 0));
    headless::Click(page.Handle(), {20, 20});
    headless::RunUntilIdle();
    EXPECT_EQ(page.Count(WM_LBUTTONDOWN), 1);

    SendMessage(tab, TCM_SETCURSEL, 1);
    // Clicking tab 2 repaints the tab control. Red still at (100, 100) means that repaint did not
    // cover the page.
    headless::Click(tab, Center(ItemRect(2)));
    headless::RunUntilIdle();
    EXPECT_EQ(Selection(), 2) << "the tabs still take their clicks";
    EXPECT_EQ(headless::ClientImage(parent.Handle()).ColorAt(100, 100), Rgb(255, 0, 0)) << "repainting keeps the page";
}

}  // namespace
}  // namespace platform::test
