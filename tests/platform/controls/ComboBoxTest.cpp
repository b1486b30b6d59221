/*
 * Exercises the combo box control headlessly. SetUp opens a parent window and a font. MakeCombo
 * builds a box under that parent, fills it and clears the parent's message log. Each test then
 * drives the box with simulated clicks, keys and messages, and checks the selection, drop state,
 * text, capture, focus and the WM_COMMAND codes the parent received. DroppedList and RowInCombo
 * find the list by hit-testing just below the field, so they only give a useful answer while the
 * list is open below it. The clock is advanced before most fresh clicks on the field, so that a
 * click near an earlier one at the same spot is not taken as a double click.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/HeadlessFixture.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/ListBox.h"
#include "platform/text/Cp932.h"

namespace platform::test {
namespace {

// Control id that Notifications compares with the low word of each WM_COMMAND wParam, so messages
// from any other control are ignored.
constexpr int kComboId = 1035;
constexpr uint32_t kDropDownList = CBS_DROPDOWNLIST;
constexpr uint32_t kDropDown = CBS_DROPDOWN;

class ComboBoxTest : public ControlTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(OpenParent("combos", {100, 100, 400, 300}));
        ASSERT_TRUE(font.Create(12, FW_NORMAL, Utf8ToCp932("ＭＳ Ｐゴシック")));
    }

    // The 90-pixel height covers the field and the dropped list together; the first test checks
    // that their sum stays within it. Item i reads "約 0.i秒" in CP932, so a later test can predict
    // the box's text from an index alone.
    Hwnd MakeCombo(uint32_t style, Point at = {20, 20}, int items = 10) {
        ControlSpec spec;
        spec.kind = ControlKind::ComboBox;
        spec.id = kComboId;
        spec.style = style | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL;
        spec.rect = Rect::FromSize(at.x, at.y, 100, 90);
        spec.font = &font;
        Hwnd combo = CreateControl(parent.Handle(), spec);
        for (int i = 0; i < items; ++i) {
            std::string item = Utf8ToCp932("約 0." + std::to_string(i) + "秒");
            SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LParam>(item.c_str()));
        }
        // Pending creation and fill messages are handled before the log is cleared; otherwise they
        // would appear in the first Notifications of every test.
        headless::RunUntilIdle();
        parent.log.clear();
        return combo;
    }

    // Returns the notification codes, taken from the high word of wParam, in the order the parent
    // received them since the last log clear.
    std::vector<int> Notifications() const {
        std::vector<int> codes;
        for (const Received& r : parent.Of(WM_COMMAND)) {
            if (LoWord(r.wParam) == kComboId) codes.push_back(HiWord(r.wParam));
        }
        return codes;
    }
    static int Selection(Hwnd combo) { return static_cast<int>(SendMessage(combo, CB_GETCURSEL)); }
    static bool Dropped(Hwnd combo) { return SendMessage(combo, CB_GETDROPPEDSTATE) != 0; }
    // The dropped list: the window just below the field.
    static Hwnd DroppedList(Hwnd combo) {
        Rect field = GetWindowRect(combo);
        // The point is 10 pixels in from the field's left edge and 4 pixels below its bottom. When
        // the list drops above the field this finds some other window, so the drop-above test
        // hit-tests above the field instead.
        return WindowFromPoint({field.left + 10, field.bottom + 4});
    }
    static void Press(int vk) {
        headless::PressKey(vk);
        headless::RunUntilIdle();
    }
    // The centre of a row of the dropped list, in the combo box's client coordinates.
    static Point RowInCombo(Hwnd combo, int row) {
        Hwnd list = DroppedList(combo);
        int h = static_cast<int>(SendMessage(list, LB_GETITEMHEIGHT));
        // The row centre is computed in the list's client coordinates and then mapped, because the
        // clicks are addressed to the combo box. For example, an item height of 14 and row 2 give
        // y = 2*14 + 7 = 35 in the list.
        return MapWindowPoint(list, combo, {20, row * h + h / 2});
    }

    Font font;
};

TEST_F(ComboBoxTest, FieldKeepsOneItemHeightAndTheListDropsBelowWithTheTemplateHeight) {
    Hwnd combo = MakeCombo(kDropDownList);
    int item = static_cast<int>(SendMessage(combo, CB_GETCOUNT));
    ASSERT_EQ(item, 10);
    Rect field = GetWindowRect(combo);
    // The field is about one item high, far less than the 90 pixels the box was created with; the
    // rest belongs to the dropped list.
    EXPECT_LT(field.Height(), 30);
    EXPECT_GT(field.Height(), 12);
    headless::Click(combo, {50, 8});
    headless::RunUntilIdle();
    ASSERT_TRUE(Dropped(combo));
    Hwnd list = DroppedList(combo);
    ASSERT_TRUE(IsWindowVisible(list));
    Rect drop = GetWindowRect(list);
    EXPECT_EQ(drop.top, field.bottom);
    EXPECT_EQ(drop.left, field.left);
    EXPECT_EQ(drop.Width(), field.Width());
    EXPECT_LE(field.Height() + drop.Height(), 90);
    // The first click both focuses the box and opens it, so SETFOCUS comes before DROPDOWN.
    EXPECT_EQ(Notifications(), (std::vector<int>{CBN_SETFOCUS, CBN_DROPDOWN}));
}

TEST_F(ComboBoxTest, ClickingAnItemSelectsItAndCloses) {
    Hwnd combo = MakeCombo(kDropDownList);
    headless::Click(combo, {50, 8});
    headless::RunUntilIdle();
    parent.log.clear();
    // The log was cleared after opening, so only the codes caused by choosing row 2 are compared.
    headless::Click(combo, RowInCombo(combo, 2));
    headless::RunUntilIdle();
    EXPECT_FALSE(Dropped(combo));
    EXPECT_EQ(Selection(combo), 2);
    EXPECT_EQ(GetWindowText(combo), Utf8ToCp932("約 0.2秒"));
    EXPECT_EQ(Notifications(), (std::vector<int>{CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP}));
    EXPECT_EQ(GetCapture(), kNoWindow);
    EXPECT_EQ(GetFocus(), combo);

    // Pressing on the field, dragging onto an item and releasing there chooses it too.
    headless::AdvanceClock(1000);
    // The field is pressed and the button is released over row 4 without a separate click on the
    // item.
    headless::MouseDown(combo, {50, 8});
    headless::RunUntilIdle();
    headless::MouseMove(combo, RowInCombo(combo, 4));
    headless::MouseUp(combo, RowInCombo(combo, 4));
    headless::RunUntilIdle();
    EXPECT_EQ(Selection(combo), 4);
    EXPECT_FALSE(Dropped(combo));
}

TEST_F(ComboBoxTest, EscapeOrAClickElsewhereClosesWithoutChange) {
    Hwnd combo = MakeCombo(kDropDownList);
    SendMessage(combo, CB_SETCURSEL, 1);
    struct Close {
        const char* how;
        std::function<void()> act;
    } closes[] = {
        {"escape", [] { Press(VK_ESCAPE); }},
        {"click elsewhere", [&] {
             headless::Click(parent.Handle(), {350, 250});
             headless::RunUntilIdle();
         }},
        {"click on the field", [&] {
             headless::Click(combo, {50, 8});
             headless::RunUntilIdle();
         }},
    };
    // For each way of closing: reopen, move the highlight by key and by hovering to row 5, then
    // close. The selection must stay at 1, and only SELENDCANCEL and CLOSEUP may be sent.
    for (const Close& c : closes) {
        headless::AdvanceClock(1000);
        headless::Click(combo, {50, 8});
        headless::RunUntilIdle();
        ASSERT_TRUE(Dropped(combo)) << c.how;
        Press(VK_DOWN);  // moves the highlight only
        headless::MouseMove(combo, RowInCombo(combo, 5));
        headless::RunUntilIdle();
        // Cleared here so that the opening and highlight moves are left out and only the closing
        // codes are compared.
        parent.log.clear();
        c.act();
        EXPECT_FALSE(Dropped(combo)) << c.how;
        EXPECT_EQ(Selection(combo), 1) << c.how;
        EXPECT_EQ(Notifications(), (std::vector<int>{CBN_SELENDCANCEL, CBN_CLOSEUP})) << c.how;
        EXPECT_EQ(GetCapture(), kNoWindow) << c.how;
    }
}

TEST_F(ComboBoxTest, KeysChangeTheSelectionDirectlyAndOpenTheList) {
    Hwnd combo = MakeCombo(kDropDownList);
    SetFocus(combo);
    struct Step {
        int vk;
        int selection;
    } steps[] = {{VK_DOWN, 0}, {VK_DOWN, 1}, {VK_UP, 0}, {VK_UP, 0}, {VK_END, 9}, {VK_HOME, 0}};
    for (const Step& s : steps) {
        Press(s.vk);
        EXPECT_EQ(Selection(combo), s.selection) << s.vk;
    }
    int changes = 0;
    for (int code : Notifications()) changes += code == CBN_SELCHANGE;
    EXPECT_EQ(changes, 5);
    EXPECT_FALSE(Dropped(combo));

    // F4 and Alt+Down open; Down moves the highlight; Enter chooses.
    Press(VK_F1 + 3);
    EXPECT_TRUE(Dropped(combo));
    Press(VK_F1 + 3);
    EXPECT_FALSE(Dropped(combo));
    headless::KeyDown(VK_MENU);
    Press(VK_DOWN);
    headless::KeyUp(VK_MENU);
    EXPECT_TRUE(Dropped(combo));
    // While the list is dropped the box asks for every key, so Enter and Escape reach it instead
    // of the dialog.
    EXPECT_EQ(SendMessage(combo, WM_GETDLGCODE) & DLGC_WANTALLKEYS, static_cast<LResult>(DLGC_WANTALLKEYS));
    Press(VK_DOWN);
    Press(VK_DOWN);
    // Down in the open list moves only the highlight, so the selection stays 0 until Enter picks
    // the highlighted row, two below it: 2.
    EXPECT_EQ(Selection(combo), 0);
    Press(VK_RETURN);
    EXPECT_FALSE(Dropped(combo));
    EXPECT_EQ(Selection(combo), 2);
}

TEST_F(ComboBoxTest, ListDropsAboveWhenTheScreenHasNoRoomBelow) {
    Hwnd combo = MakeCombo(kDropDownList, {20, 170});
    // The screen ends 40 pixels below the field, which is less than the list needs, so the box has
    // to open the list above the field.
    headless::SetScreenSize({1024, static_cast<int>(GetWindowRect(combo).bottom) + 40});
    headless::Click(combo, {50, 8});
    headless::RunUntilIdle();
    ASSERT_TRUE(Dropped(combo));
    Rect field = GetWindowRect(combo);
    Hwnd list = WindowFromPoint({field.left + 10, field.top - 4});
    EXPECT_EQ(GetWindowRect(list).bottom, field.top);
    // A point 3 pixels into the list's top row picks the first visible item, so the expected
    // selection is the list's top index rather than a fixed number.
    headless::Click(combo, MapWindowPoint(list, combo, {20, 3}));
    headless::RunUntilIdle();
    EXPECT_FALSE(Dropped(combo));
    EXPECT_EQ(Selection(combo), static_cast<int>(SendMessage(list, LB_GETTOPINDEX)));
}

TEST_F(ComboBoxTest, DropDownStyleEditsTextWithLimitAndTakesChosenItems) {
    Hwnd combo = MakeCombo(kDropDown | CBS_AUTOHSCROLL);
    // Returns 1 on success. The four-character limit then cuts "123456" to "1234", with one
    // EDITCHANGE for each character taken.
    EXPECT_EQ(SendMessage(combo, CB_LIMITTEXT, 4), 1);
    SetFocus(combo);
    headless::RunUntilIdle();
    parent.log.clear();
    headless::TypeText("123456");
    headless::RunUntilIdle();
    EXPECT_EQ(GetWindowText(combo), "1234");
    int edits = 0;
    for (int code : Notifications()) edits += code == CBN_EDITCHANGE;
    EXPECT_EQ(edits, 4);

    // The arrow button opens the list; a chosen item replaces the text.
    Rect client = GetClientRect(combo);
    // 6 pixels from the right edge, at mid-height, is on the arrow button rather than in the edit
    // part.
    headless::Click(combo, {client.right - 6, client.bottom / 2});
    headless::RunUntilIdle();
    ASSERT_TRUE(Dropped(combo));
    headless::Click(combo, RowInCombo(combo, 3));
    headless::RunUntilIdle();
    EXPECT_EQ(Selection(combo), 3);
    EXPECT_EQ(GetWindowText(combo), Utf8ToCp932("約 0.3秒"));
    // Down in the edit moves the selection as in a list.
    Press(VK_DOWN);
    EXPECT_EQ(Selection(combo), 4);
    EXPECT_EQ(GetWindowText(combo), Utf8ToCp932("約 0.4秒"));
}

TEST_F(ComboBoxTest, SortedItemsFindSelectAndDelete) {
    // Built with no items so that only these three strings are present. CBS_SORT orders them
    // without regard to case: Alpha, beta, gamma.
    Hwnd combo = MakeCombo(kDropDownList | CBS_SORT, {20, 20}, 0);
    for (const char* s : {"beta", "Alpha", "gamma"}) SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LParam>(s));
    char buffer[16] = {};
    // The return value is the copied length, 5 for "Alpha".
    EXPECT_EQ(SendMessage(combo, CB_GETLBTEXT, 0, reinterpret_cast<LParam>(buffer)), 5);
    EXPECT_STREQ(buffer, "Alpha");
    // FINDSTRING matches a prefix without regard to case, so "G" finds "gamma" at index 2;
    // FINDSTRINGEXACT refuses the partial "bet".
    EXPECT_EQ(SendMessage(combo, CB_FINDSTRING, static_cast<WParam>(-1), reinterpret_cast<LParam>("G")), 2);
    EXPECT_EQ(SendMessage(combo, CB_FINDSTRINGEXACT, static_cast<WParam>(-1), reinterpret_cast<LParam>("bet")), CB_ERR);
    EXPECT_EQ(SendMessage(combo, CB_SELECTSTRING, static_cast<WParam>(-1), reinterpret_cast<LParam>("bet")), 1);
    EXPECT_EQ(GetWindowText(combo), "beta");
    // Deleting "Alpha" shifts "beta" from index 1 to 0 and the selection follows it. The second
    // delete removes "beta" itself, leaving nothing selected and empty text.
    SendMessage(combo, CB_DELETESTRING, 0);
    EXPECT_EQ(Selection(combo), 0);
    SendMessage(combo, CB_DELETESTRING, 0);
    EXPECT_EQ(Selection(combo), -1);
    EXPECT_EQ(GetWindowText(combo), "");
    EXPECT_EQ(SendMessage(combo, CB_SETCURSEL, 5), CB_ERR);
    // Every change here came through messages, and none of them notifies the parent.
    EXPECT_TRUE(Notifications().empty());
}

// An index that names no item clears the selection, whatever was selected
// before.
TEST_F(ComboBoxTest, OutOfRangeSelectionLeavesNoneSelected) {
    for (uint32_t style : {kDropDownList, kDropDown}) {
        // -1 is the explicit "none"; 10 is one past the last of the ten items; the others lie
        // further out on each side. A fresh box is built for each case and destroyed at its end.
        for (int index : {-1, 10, 11, 1000, -5}) {
            Hwnd combo = MakeCombo(style);
            ASSERT_EQ(SendMessage(combo, CB_SETCURSEL, 3), 3);
            EXPECT_EQ(SendMessage(combo, CB_SETCURSEL, static_cast<WParam>(index)), CB_ERR) << index;
            EXPECT_EQ(Selection(combo), -1) << index;
            EXPECT_EQ(GetWindowText(combo), "") << index;
            EXPECT_TRUE(Notifications().empty());
            DestroyWindow(combo);
        }
    }
}

TEST_F(ComboBoxTest, DisabledBoxIsGreyAndDoesNotOpen) {
    Hwnd combo = MakeCombo(kDropDownList);
    SendMessage(combo, CB_SETCURSEL, 0);
    EnableWindow(combo, false);
    headless::Click(combo, {50, 8});
    headless::RunUntilIdle();
    EXPECT_FALSE(Dropped(combo));
    // The pixel at (70, 4) lies inside the field; it takes the face colour while disabled and the
    // window background once enabled again.
    EXPECT_EQ(headless::ClientImage(combo).ColorAt(70, 4), GetSysColor(SysColor::Face));
    EnableWindow(combo, true);
    headless::RunUntilIdle();
    EXPECT_EQ(headless::ClientImage(combo).ColorAt(70, 4), GetSysColor(SysColor::WindowBg));
}

// The list is a window of its own that something else may destroy; the box
// then has no items and never opens, whatever reaches it.
TEST_F(ComboBoxTest, ListDestroyedFromOutsideLeavesAnEmptyBoxThatNeverOpens) {
    for (uint32_t style : {kDropDownList, kDropDown}) {
        SCOPED_TRACE(style == kDropDownList ? "drop-down list" : "drop-down");
        Hwnd combo = MakeCombo(style);
        SendMessage(combo, CB_SETCURSEL, 2);
        // The list is opened only so that DroppedList can find its window, and closed again before
        // the window is destroyed.
        SendMessage(combo, CB_SHOWDROPDOWN, 1);
        const Hwnd list = DroppedList(combo);
        ASSERT_EQ(GetWindowClass(list)->name, "ComboLBox");
        SendMessage(combo, CB_SHOWDROPDOWN, 0);
        ASSERT_TRUE(DestroyWindow(list));

        SetFocus(combo);
        headless::Click(combo, {90, 8});
        headless::RunUntilIdle();
        // VK_F1 + 3 is F4. These are the keys that would move the selection or open, choose or
        // close the list.
        for (int vk : {int{VK_DOWN}, int{VK_NEXT}, VK_F1 + 3, int{VK_RETURN}, int{VK_ESCAPE}}) Press(vk);
        SendMessage(combo, CB_SHOWDROPDOWN, 1);
        EXPECT_FALSE(Dropped(combo));
        EXPECT_NE(GetCapture(), combo);
        EXPECT_EQ(SendMessage(combo, CB_GETCOUNT), CB_ERR);
        EXPECT_EQ(SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LParam>("more")), CB_ERR);
        // The buffer is pre-filled so that a call which writes nothing can be told apart. Empty
        // text is required only of the drop-down list style.
        char text[16] = "unchanged";
        SendMessage(combo, WM_GETTEXT, sizeof text, reinterpret_cast<LParam>(text));
        if (style == kDropDownList) {
            EXPECT_STREQ(text, "");
        }
        headless::RunUntilIdle();
        EXPECT_TRUE(DestroyWindow(combo));
    }
}

}  // namespace
}  // namespace platform::test
