/*
 * Exercises the single-line edit control headlessly. MakeEdit creates a field under the parent,
 * focuses it and clears the log. Tests then type, press keys, click, paste or send messages, and
 * check the text, the selection, counts of EN_ codes, beeps and pixels of the rendered client
 * area. Much of the file covers CP932: double-byte characters kept whole, Unicode input converted
 * or refused, and the allowed and skipped character sets set with EM_SETALLOWEDCHARS and
 * EM_SETSKIPPEDCHARS. Beeps are always measured as the difference from BeepCount taken just before
 * the action, because the count runs across the whole test.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/HeadlessFixture.h"
#include "platform/controls/Clipboard.h"
#include "platform/controls/Edit.h"
#include "platform/text/Cp932.h"

namespace platform::test {
namespace {

constexpr int kEditId = 1100;
constexpr uint32_t kAutoScroll = ES_AUTOHSCROLL;

class EditTest : public ControlTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(OpenParent("edits", {0, 0, 300, 120}));
    }

    // Every field is placed at (10, 10), 22 pixels high; the middle-button test relies on two
    // fields covering each other. Focus is given and settled before the log is cleared, so focus
    // codes do not show up in later checks.
    Hwnd MakeEdit(uint32_t style, std::string_view text = {}, int width = 200) {
        ControlSpec spec;
        spec.kind = ControlKind::Edit;
        spec.id = kEditId;
        spec.text = text;
        spec.style = style | WS_VISIBLE | WS_TABSTOP;
        spec.exStyle = WS_EX_CLIENTEDGE;
        spec.rect = Rect::FromSize(10, 10, width, 22);
        Hwnd edit = CreateControl(parent.Handle(), spec);
        SetFocus(edit);
        headless::RunUntilIdle();
        parent.log.clear();
        return edit;
    }

    std::vector<int> Notifications() const {
        std::vector<int> codes;
        for (const Received& r : parent.Of(WM_COMMAND)) {
            if (LoWord(r.wParam) == kEditId) codes.push_back(HiWord(r.wParam));
        }
        return codes;
    }
    // Counts how often one code appears among the logged notifications for this field.
    int CountOf(int code) const {
        int n = 0;
        for (int c : Notifications()) n += c == code;
        return n;
    }
    static std::pair<int, int> Sel(Hwnd edit) {
        // Both start at -1, so a call that fills in nothing shows up as {-1, -1}.
        int start = -1, end = -1;
        SendMessage(edit, EM_GETSEL, reinterpret_cast<WParam>(&start), reinterpret_cast<LParam>(&end));
        return {start, end};
    }
    // Modifiers go down before the key and come up in reverse order, so the key is seen with the
    // modifiers held.
    static void Press(int vk, bool shift = false, bool ctrl = false) {
        if (shift) headless::KeyDown(VK_SHIFT);
        if (ctrl) headless::KeyDown(VK_CONTROL);
        headless::PressKey(vk);
        if (ctrl) headless::KeyUp(VK_CONTROL);
        if (shift) headless::KeyUp(VK_SHIFT);
        headless::RunUntilIdle();
    }
    static void Type(std::string_view text) {
        headless::TypeText(text);
        headless::RunUntilIdle();
    }
};

TEST_F(EditTest, TypingStopsAtTheLimitWithMaxTextAndChangesNotifyInOrder) {
    Hwnd edit = MakeEdit(kAutoScroll);
    SendMessage(edit, EM_LIMITTEXT, 5);
    EXPECT_EQ(SendMessage(edit, EM_GETLIMITTEXT), 5);
    Type("abcdefg");
    EXPECT_EQ(GetWindowText(edit), "abcde");
    EXPECT_EQ(CountOf(EN_CHANGE), 5);
    // Limit 5 with "abcdefg": five characters go in with one EN_CHANGE each, and 'f' and 'g' each
    // raise EN_MAXTEXT.
    EXPECT_EQ(CountOf(EN_MAXTEXT), 2);
    std::vector<int> codes = Notifications();
    ASSERT_GE(codes.size(), 2u);
    EXPECT_EQ(codes[0], EN_UPDATE);
    EXPECT_EQ(codes[1], EN_CHANGE);

    // A selection makes room: typing replaces it.
    Press(VK_LEFT, true);
    // Shift+Left selects 'e' (4 to 5). Typing over a selection is accepted even at the limit,
    // giving "abcdz".
    Type("z");
    EXPECT_EQ(GetWindowText(edit), "abcdz");
}

TEST_F(EditTest, StylesFilterAndConvertWhatIsTyped) {
    struct Case {
        uint32_t style;
        const char* typed;
        const char* text;
    } cases[] = {
        {ES_NUMBER, "a1b2 3", "123"},
        {ES_UPPERCASE, "abC1", "ABC1"},
        {ES_LOWERCASE, "ABc1", "abc1"},
        {ES_READONLY, "abc", "old"},
    };
    for (const Case& c : cases) {
        // The read-only case starts with "old" so its expected text shows that nothing was typed
        // in.
        Hwnd edit = MakeEdit(kAutoScroll | c.style, c.style == ES_READONLY ? "old" : "");
        Type(c.typed);
        EXPECT_EQ(GetWindowText(edit), c.text) << c.typed;
        DestroyWindow(edit);
    }
}

TEST_F(EditTest, ShiftArrowsHomeEndSelectAndTypingReplaces) {
    Hwnd edit = MakeEdit(kAutoScroll, "hello");
    SendMessage(edit, EM_SETSEL, 5, 5);
    Press(VK_LEFT, true);
    Press(VK_LEFT, true);
    // Caret at 5, then two Shift+Left give 3 to 5. Shift+Home stretches the selection to 0, and
    // Right then collapses it to 5.
    EXPECT_EQ(Sel(edit), (std::pair{3, 5}));
    Press(VK_HOME, true);
    EXPECT_EQ(Sel(edit), (std::pair{0, 5}));
    Press(VK_RIGHT);  // collapses to the end of the selection
    EXPECT_EQ(Sel(edit), (std::pair{5, 5}));
    Press(VK_HOME);
    Press(VK_RIGHT);
    Press(VK_END, true);
    // Home, then Right, put the caret at 1, and Shift+End selects 1 to 5. Typing "ipo" replaces
    // "ello" to give "hipo".
    EXPECT_EQ(Sel(edit), (std::pair{1, 5}));
    Type("ipo");
    EXPECT_EQ(GetWindowText(edit), "hipo");

    // An end of -1 means the end of the text: 0 to 4 for "hipo".
    SendMessage(edit, EM_SETSEL, 0, static_cast<LParam>(-1));
    EXPECT_EQ(Sel(edit), (std::pair{0, 4}));
    // A start of -1 removes the selection; only the empty range is checked, not where the caret
    // stays.
    SendMessage(edit, EM_SETSEL, static_cast<WParam>(-1), 0);
    EXPECT_EQ(Sel(edit).first, Sel(edit).second);
    EXPECT_EQ(SendMessage(edit, WM_GETDLGCODE), static_cast<LResult>(DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL));
}

TEST_F(EditTest, MouseDragAndShiftClickSelect) {
    Hwnd edit = MakeEdit(kAutoScroll, "0123456789");
    headless::AdvanceClock(1000);
    // The drag goes from x = 1 to x = 150, past the end of ten digits in a field 200 pixels wide,
    // so it covers the whole text: 0 to 10.
    headless::MouseDown(edit, {1, 8});
    headless::MouseMove(edit, {150, 8});
    headless::MouseUp(edit, {150, 8});
    headless::RunUntilIdle();
    EXPECT_EQ(Sel(edit), (std::pair{0, 10}));
    EXPECT_EQ(GetCapture(), kNoWindow);

    headless::AdvanceClock(1000);
    headless::Click(edit, {150, 8});
    headless::RunUntilIdle();
    EXPECT_EQ(Sel(edit), (std::pair{10, 10}));
    headless::AdvanceClock(1000);
    headless::KeyDown(VK_SHIFT);
    // Shift+click from a caret at 10 to the start reports the range in order, 0 to 10.
    headless::Click(edit, {1, 8});
    headless::KeyUp(VK_SHIFT);
    headless::RunUntilIdle();
    EXPECT_EQ(Sel(edit), (std::pair{0, 10}));

    // The selection is drawn highlighted while focused.
    Surface image = headless::ClientImage(edit);
    bool highlighted = false;
    // Scans row 9 across the first 40 pixels for the highlight background.
    for (int x = 0; x < 40; ++x) highlighted |= image.ColorAt(x, 9) == GetSysColor(SysColor::HighlightBg);
    EXPECT_TRUE(highlighted);
}

TEST_F(EditTest, CaretMovesAndDeletesWholeDoubleByteCharacters) {
    // 表 and ソ end in 0x5C, which must never count as a character of its own.
    std::string text = Utf8ToCp932("a表ソb");
    // 'a' and 'b' take one byte each, and 表 and ソ two each, for 6 bytes.
    ASSERT_EQ(text.size(), 6u);
    Hwnd edit = MakeEdit(kAutoScroll, text);
    Press(VK_END);
    Press(VK_LEFT);
    Press(VK_LEFT);
    // From 6, Left passes 'b' to 5 and then the whole of ソ to 3, never stopping at 4.
    EXPECT_EQ(Sel(edit), (std::pair{3, 3}));
    // Backspace at 3 removes 表 (bytes 1 and 2), leaving the caret at 1, so Delete then removes ソ.
    Press(VK_BACK);
    EXPECT_EQ(GetWindowText(edit), Utf8ToCp932("aソb"));
    Press(VK_DELETE);
    EXPECT_EQ(GetWindowText(edit), "ab");

    // Positions inside a character snap to its start.
    SetWindowText(edit, text);
    // 2 is inside 表 (bytes 1 and 2) and 4 is inside ソ (bytes 3 and 4), so the range becomes 1 to
    // 3. Shift+Right then moves the end past ソ to 5.
    SendMessage(edit, EM_SETSEL, 2, 4);
    EXPECT_EQ(Sel(edit), (std::pair{1, 3}));
    Press(VK_RIGHT, true);
    EXPECT_EQ(Sel(edit), (std::pair{1, 5}));

    // A short buffer gets whole characters only.
    char buffer[3] = {};
    // Three bytes leave room for two bytes of text and the terminator. "a表" would need three, so
    // only "a" is copied and 1 is returned.
    EXPECT_EQ(SendMessage(edit, WM_GETTEXT, sizeof buffer, reinterpret_cast<LParam>(buffer)), 1);
    EXPECT_STREQ(buffer, "a");
}

TEST_F(EditTest, PasteDropsControlCharactersAndIsCutToTheLimit) {
    Hwnd edit = MakeEdit(kAutoScroll);
    SendMessage(edit, EM_LIMITTEXT, 8);
    // CR, LF and TAB are dropped, which leaves "12345表ソ" at 9 bytes; the limit of 8 keeps "12345表"
    // (7 bytes) and refuses ソ whole.
    SetClipboardText(Utf8ToCp932("12\r\n34\t5表ソ"));
    Press('V', false, true);
    // "12345表" is 7 bytes; "ソ" would make 9.
    EXPECT_EQ(GetWindowText(edit), Utf8ToCp932("12345表"));
    EXPECT_EQ(CountOf(EN_MAXTEXT), 1);
    // The paste counts as one edit: one EN_CHANGE and one EN_MAXTEXT for everything cut off.
    EXPECT_EQ(CountOf(EN_CHANGE), 1);

    Hwnd number = MakeEdit(kAutoScroll | ES_NUMBER);
    SetClipboardText(Utf8ToCp932("03-1234表"));
    SendMessage(number, WM_PASTE);
    // ES_NUMBER keeps only the digits of "03-1234表".
    EXPECT_EQ(GetWindowText(number), "031234");
}

TEST_F(EditTest, ClipboardKeysCopyCutPasteAndSelectAll) {
    Hwnd edit = MakeEdit(kAutoScroll, "copy me");
    Press('A', false, true);
    EXPECT_EQ(Sel(edit), (std::pair{0, 7}));
    EXPECT_EQ(GetWindowText(edit), "copy me");  // Ctrl+A typed no 'a'
    Press('C', false, true);
    EXPECT_EQ(GetClipboardText(), "copy me");
    Press(VK_HOME);
    Press(VK_END, true);
    // Overrides the Shift+End selection just made, so that Ctrl+X cuts exactly "copy ".
    SendMessage(edit, EM_SETSEL, 0, 5);
    Press('X', false, true);
    EXPECT_EQ(GetClipboardText(), "copy ");
    EXPECT_EQ(GetWindowText(edit), "me");
    Press(VK_END);
    Press('V', false, true);
    EXPECT_EQ(GetWindowText(edit), "mecopy ");

    // Password fields show stars and give nothing away.
    Hwnd secret = MakeEdit(kAutoScroll | ES_PASSWORD, "1234");
    SetClipboardText("kept");
    SendMessage(secret, EM_SETSEL, 0, static_cast<LParam>(-1));
    Press('C', false, true);
    Press('X', false, true);
    // Copy and cut from a password field both leave the clipboard as "kept" and the text
    // untouched.
    EXPECT_EQ(GetClipboardText(), "kept");
    EXPECT_EQ(GetWindowText(secret), "1234");
}

// Characters arrive as Unicode (from the keyboard or an input method) and
// go in as CP932; what CP932 cannot hold is refused with the beep.
TEST_F(EditTest, TypedCharactersGoInAsCp932AndOthersAreRefused) {
    Hwnd edit = MakeEdit(kAutoScroll);
    struct Case {
        char32_t ch;
        const char* textAfter;  // UTF-8
        bool beeps;
    } cases[] = {
        {U'日', "日", false},
        {U'ｱ', "日ｱ", false},    // half-width katakana: one byte
        {U'é', "日ｱ", true},
        {U'🙂', "日ｱ", true},
        {U'表', "日ｱ表", false},
    };
    // Every case types into the same field, so each expected text includes what earlier cases
    // added. é and the emoji have no CP932 form: each beeps once and adds nothing.
    for (const Case& c : cases) {
        const int beeps = headless::BeepCount();
        // 0x41 is the key code given with each character; the character itself is what the field
        // receives.
        headless::KeyDown(0x41, c.ch);
        headless::KeyUp(0x41);
        headless::RunUntilIdle();
        EXPECT_EQ(Cp932ToUtf8(GetWindowText(edit)), c.textAfter) << static_cast<uint32_t>(c.ch);
        EXPECT_EQ(headless::BeepCount() - beeps, c.beeps ? 1 : 0) << static_cast<uint32_t>(c.ch);
    }
    // A number field refuses a full-width digit as it refuses a letter.
    Hwnd number = MakeEdit(kAutoScroll | ES_NUMBER);
    SetFocus(number);
    // Only the resulting text is checked here, not a beep.
    headless::KeyDown(0x31, U'１');
    headless::RunUntilIdle();
    EXPECT_EQ(GetWindowText(number), "");
}

// Text from another program comes as UTF-8: what CP932 cannot hold is left
// out with the beep, the rest goes through the filter and the limit.
TEST_F(EditTest, PastedTextOutsideCp932IsRefusedWithTheBeep) {
    Hwnd edit = MakeEdit(kAutoScroll);
    // The emoji is dropped with one beep, and the rest of the UTF-8 text is pasted.
    SetSelectionText(Selection::Clipboard, "03🙂1234");
    const int beeps = headless::BeepCount();
    Press('V', false, true);
    EXPECT_EQ(GetWindowText(edit), "031234");
    EXPECT_EQ(headless::BeepCount() - beeps, 1);

    SetSelectionText(Selection::Clipboard, "🙂");
    // Shift+Insert pastes as well. Text made only of the emoji adds nothing and beeps a second
    // time, counted from the same starting count.
    Press(VK_INSERT, true);
    EXPECT_EQ(GetWindowText(edit), "031234");
    EXPECT_EQ(headless::BeepCount() - beeps, 2);
}

// Selecting text offers it as the primary selection; the middle button
// pastes the primary selection where it presses.
TEST_F(EditTest, SelectionIsOfferedAsPrimaryAndTheMiddleButtonPastesIt) {
    Hwnd edit = MakeEdit(kAutoScroll, "abc");
    SetClipboardText("clip");
    Press(VK_HOME);
    Press(VK_RIGHT, true);
    Press(VK_RIGHT, true);
    // Two Shift+Right from Home select "ab", which becomes the primary selection while the
    // clipboard keeps "clip".
    EXPECT_EQ(GetClipboardText(Selection::Primary), "ab");
    EXPECT_EQ(GetClipboardText(), "clip");

    Hwnd other = MakeEdit(kAutoScroll, "");
    // Focus goes back to the first field so that its "ab" stays the primary selection before the
    // middle click.
    SetFocus(edit);
    ShowWindow(edit, SW_HIDE);  // both stand at one place
    // With the first field hidden, (5, 5) falls on the second field. The press both pastes "ab"
    // there and moves the focus to it.
    headless::Click(other, {5, 5}, MouseButton::Middle);
    headless::RunUntilIdle();
    EXPECT_EQ(GetWindowText(other), "ab");
    EXPECT_EQ(GetFocus(), other);
    EXPECT_EQ(GetWindowText(edit), "abc");
}

TEST_F(EditTest, SetTextReplaceSelAndFocusNotifications) {
    Hwnd edit = MakeEdit(kAutoScroll);
    SetWindowText(edit, "set");
    // SetWindowText is the program's own change and sends no notification.
    EXPECT_TRUE(Notifications().empty());
    EXPECT_EQ(GetWindowText(edit), "set");
    SendMessage(edit, EM_SETSEL, 3, 3);
    SendMessage(edit, EM_REPLACESEL, 0, reinterpret_cast<LParam>(" more"));
    EXPECT_EQ(GetWindowText(edit), "set more");
    EXPECT_EQ(Notifications(), (std::vector<int>{EN_UPDATE, EN_CHANGE}));

    parent.log.clear();
    SetFocus(parent.Handle());
    SetFocus(edit);
    // Moving focus away and back sends KILLFOCUS and then SETFOCUS.
    EXPECT_EQ(Notifications(), (std::vector<int>{EN_KILLFOCUS, EN_SETFOCUS}));
}

TEST_F(EditTest, LongTextScrollsWithAutoScrollAndIsRefusedWithout) {
    // A field 60 pixels wide keeps all 26 letters with ES_AUTOHSCROLL. The pixel scan from x = 30
    // shows that the view scrolled to keep the end visible.
    Hwnd scrolling = MakeEdit(kAutoScroll, {}, 60);
    Type("abcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(GetWindowText(scrolling), "abcdefghijklmnopqrstuvwxyz");
    // The caret at the end is in view: the right part of the field has text.
    Surface image = headless::ClientImage(scrolling);
    bool dark = false;
    for (int x = 30; x < image.Width(); ++x) {
        for (int y = 0; y < image.Height(); ++y) dark |= image.ColorAt(x, y) == Rgb(0, 0, 0);
    }
    EXPECT_TRUE(dark);

    // Without ES_AUTOHSCROLL, a 40-pixel field stops taking letters once it is full. Only loose
    // bounds are checked, plus at least one EN_MAXTEXT.
    Hwnd fixed = MakeEdit(0, {}, 40);
    Type("abcdefghijklmnopqrstuvwxyz");
    std::string kept = GetWindowText(fixed);
    EXPECT_GT(kept.size(), 2u);
    EXPECT_LT(kept.size(), 26u);
    EXPECT_GE(CountOf(EN_MAXTEXT), 1);
}

TEST_F(EditTest, CaretBlinksOnTheVirtualClockOnlyWhileFocused) {
    Hwnd edit = MakeEdit(kAutoScroll, "x");
    SendMessage(edit, EM_SETSEL, 0, 0);
    headless::RunUntilIdle();
    auto caretShown = [&] {
        Surface image = headless::ClientImage(edit);
        for (int y = 0; y < image.Height(); ++y) {
            if (image.ColorAt(2, y) == Rgb(0, 0, 0)) return true;
        }
        return false;
    };
    EXPECT_TRUE(caretShown());
    // The caret is looked for in column 2 at offset 0. It shows at once, hides after 530 ms and
    // shows again after another 530 ms.
    headless::AdvanceClock(530);
    EXPECT_FALSE(caretShown());
    headless::AdvanceClock(530);
    EXPECT_TRUE(caretShown());
    // After focus moves away the caret is gone, whatever the clock does.
    SetFocus(parent.Handle());
    headless::AdvanceClock(2000);
    EXPECT_FALSE(caretShown());
}

TEST_F(EditTest, DisabledAndReadOnlyFieldsAreGrey) {
    Hwnd edit = MakeEdit(kAutoScroll, "text");
    // (150, 3) is to the right of "text", on the background, which turns to the face colour when
    // the field is disabled or read-only.
    EXPECT_EQ(headless::ClientImage(edit).ColorAt(150, 3), GetSysColor(SysColor::WindowBg));
    EnableWindow(edit, false);
    headless::RunUntilIdle();
    EXPECT_EQ(headless::ClientImage(edit).ColorAt(150, 3), GetSysColor(SysColor::Face));
    Hwnd readOnly = MakeEdit(kAutoScroll | ES_READONLY, "text");
    EXPECT_EQ(headless::ClientImage(readOnly).ColorAt(150, 3), GetSysColor(SysColor::Face));
}

// Allowed set for the filter tests: the ten ASCII digits only.
constexpr const char* kDigits = "0123456789";

// The user's refused input never enters the text and always beeps; text set
// by the program is taken as it is.
TEST_F(EditTest, RefusedTypingBeepsAndEntersNothing) {
    struct Case {
        uint32_t style;
        const char* allowed;  // null: no set
        const char* typed;
        const char* text;
        int beeps;
    } cases[] = {
        {0, kDigits, "1a2#3", "123", 2},
        {0, "0123456789*", "*1 2;3", "*123", 2},
        {ES_NUMBER, nullptr, "a1b2 3", "123", 3},
        {ES_UPPERCASE, "ABC", "abcd", "ABC", 1},
        {0, nullptr, "a b#;", "a b#;", 0},
    };
    for (const Case& c : cases) {
        Hwnd edit = MakeEdit(kAutoScroll | c.style);
        if (c.allowed) SendMessage(edit, EM_SETALLOWEDCHARS, 0, reinterpret_cast<LParam>(c.allowed));
        const int before = headless::BeepCount();
        Type(c.typed);
        EXPECT_EQ(GetWindowText(edit), c.text) << c.typed;
        EXPECT_EQ(headless::BeepCount() - before, c.beeps) << c.typed;
        DestroyWindow(edit);
    }
}

TEST_F(EditTest, RefusedCharacterKeepsTheSelectionAndKeysDoNotBeep) {
    Hwnd edit = MakeEdit(kAutoScroll);
    SendMessage(edit, EM_SETALLOWEDCHARS, 0, reinterpret_cast<LParam>(kDigits));
    Type("123");
    // With all of "123" selected, refused characters must neither replace nor change the
    // selection.
    SendMessage(edit, EM_SETSEL, 0, -1);
    parent.log.clear();
    const int before = headless::BeepCount();
    Type("x");
    // Sent directly as a Unicode character outside the digits: the second refusal and the second
    // beep.
    SendMessage(edit, WM_CHAR, static_cast<WParam>(U'表'));
    EXPECT_EQ(GetWindowText(edit), "123");
    EXPECT_EQ(Sel(edit), std::make_pair(0, 3));
    EXPECT_EQ(headless::BeepCount() - before, 2);
    EXPECT_TRUE(Notifications().empty());

    // Editing keys arrive as control characters too: they are keys, not input.
    Press(VK_END);
    // End, then Backspace, remove '3'. Enter and Escape neither insert anything nor beep, so the
    // count stays at 2.
    Press(VK_BACK);
    Press(VK_RETURN);
    Press(VK_ESCAPE);
    EXPECT_EQ(GetWindowText(edit), "12");
    EXPECT_EQ(headless::BeepCount() - before, 2);

    // Null lets everything in again.
    SendMessage(edit, EM_SETALLOWEDCHARS, 0, 0);
    // After the set is cleared with a null pointer, 'x' is taken.
    Type("x");
    EXPECT_EQ(GetWindowText(edit), "12x");
    EXPECT_EQ(headless::BeepCount() - before, 2);
}

TEST_F(EditTest, PasteKeepsTheAllowedCharactersWithABeep) {
    Hwnd edit = MakeEdit(kAutoScroll, "9");
    SendMessage(edit, EM_SETALLOWEDCHARS, 0, reinterpret_cast<LParam>(kDigits));
    SendMessage(edit, EM_SETSEL, 0, -1);
    int before = headless::BeepCount();
    SetClipboardText(Utf8ToCp932("03-1234 5678表"));
    Press('V', false, true);
    // "03-1234 5678表" replaces the selected "9". The dash, the space and 表 are dropped, with one
    // beep for the whole paste.
    EXPECT_EQ(GetWindowText(edit), "0312345678");
    EXPECT_EQ(headless::BeepCount() - before, 1);

    // Nothing of it allowed: the text and its selection stay.
    SendMessage(edit, EM_SETSEL, 2, 4);
    before = headless::BeepCount();
    SetClipboardText("#;");
    Press('V', false, true);
    // When nothing in the clipboard is allowed, the paste changes neither the text nor the
    // selection from 2 to 4, and still beeps once.
    EXPECT_EQ(GetWindowText(edit), "0312345678");
    EXPECT_EQ(Sel(edit), std::make_pair(2, 4));
    EXPECT_EQ(headless::BeepCount() - before, 1);

    // A clean paste is silent.
    before = headless::BeepCount();
    SetClipboardText("55");
    Press('V', false, true);
    // "55" replaces the selected "12": "03" + "55" + "345678".
    EXPECT_EQ(GetWindowText(edit), "0355345678");
    EXPECT_EQ(headless::BeepCount() - before, 0);
}

TEST_F(EditTest, TheLimitBeepsForTheUserOnly) {
    Hwnd edit = MakeEdit(kAutoScroll);
    SendMessage(edit, EM_LIMITTEXT, 3);
    SendMessage(edit, EM_SETALLOWEDCHARS, 0, reinterpret_cast<LParam>(kDigits));
    int before = headless::BeepCount();
    Type("1234");
    EXPECT_EQ(GetWindowText(edit), "123");
    // Limit 3: the fourth digit is refused with one beep. The two-digit paste into the full field
    // below is refused too and beeps a second time.
    EXPECT_EQ(headless::BeepCount() - before, 1);
    SetClipboardText("99");
    SendMessage(edit, EM_SETSEL, 2, 2);
    Press('V', false, true);
    EXPECT_EQ(GetWindowText(edit), "123");
    EXPECT_EQ(headless::BeepCount() - before, 2);

    // The program's own text is not the user's input.
    before = headless::BeepCount();
    SetWindowText(edit, "1#");
    // Text set by the program keeps the '#' that the allowed set would refuse.
    EXPECT_EQ(GetWindowText(edit), "1#");
    SendMessage(edit, EM_SETSEL, 2, 2);
    SendMessage(edit, EM_REPLACESEL, 0, reinterpret_cast<LParam>("456"));
    // EM_REPLACESEL is held to the limit of 3, so only '4' of "456" goes in, without a beep and
    // without the digits filter applying to "1#".
    EXPECT_EQ(GetWindowText(edit), "1#4");
    EXPECT_EQ(headless::BeepCount() - before, 0);
}


// An edit of chosen characters takes the full-width forms and dashes as the
// ASCII characters they stand for, and leaves out the characters it is told
// to skip without a sound, typed or pasted; what is left that it does not
// take is refused with the beep. Without chosen characters, text stays as
// typed.
TEST_F(EditTest, SkippedCharactersGoSilentlyAndFullWidthFormsCountAsAscii) {
    const struct {
        const char* skipped;  // null: none
        const char* pasted;
        const char* text;
        int beeps;
    } cases[] = {
        {" -().", "090-1234-5678", "09012345678", 0},
        {" -().", "０３１２３４５６７８", "0312345678", 0},
        {" -().", "(03) 1234.5678", "0312345678", 0},
        {" -().", "03ー1234‐5678　9", "0312345678" "9", 0},
        {" -().", "03-12ab#", "0312", 1},
        {nullptr, "03-1234", "031234", 1},
        {nullptr, "０３", "03", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pasted);
        Hwnd edit = MakeEdit(kAutoScroll);
        SendMessage(edit, EM_SETALLOWEDCHARS, 0, reinterpret_cast<LParam>(kDigits));
        // A null pointer leaves the field with no skipped characters.
        SendMessage(edit, EM_SETSKIPPEDCHARS, 0, reinterpret_cast<LParam>(c.skipped));
        const int before = headless::BeepCount();
        SetClipboardText(Utf8ToCp932(c.pasted));
        Press('V', false, true);
        EXPECT_EQ(GetWindowText(edit), c.text);
        EXPECT_EQ(headless::BeepCount() - before, c.beeps);
        DestroyWindow(edit);
    }

    // Typed: the same path. A separator typed over a selection leaves it.
    Hwnd edit = MakeEdit(kAutoScroll);
    SendMessage(edit, EM_SETALLOWEDCHARS, 0, reinterpret_cast<LParam>(kDigits));
    SendMessage(edit, EM_SETSKIPPEDCHARS, 0, reinterpret_cast<LParam>(" -"));
    const int before = headless::BeepCount();
    // The dash is skipped, so "03-1" gives "031". The full-width ２ then folds to '2'.
    Type("03-1");
    SendMessage(edit, WM_CHAR, static_cast<WParam>(U'２'));
    SendMessage(edit, EM_SETSEL, 0, 2);
    // The full-width minus folds to '-', which is skipped, so the selection from 0 to 2 is neither
    // replaced nor changed.
    SendMessage(edit, WM_CHAR, static_cast<WParam>(U'－'));
    EXPECT_EQ(GetWindowText(edit), "0312");
    EXPECT_EQ(Sel(edit), std::make_pair(0, 2));
    EXPECT_EQ(headless::BeepCount() - before, 0);
    Type("x");
    EXPECT_EQ(headless::BeepCount() - before, 1);

    // Without chosen characters nothing is folded or skipped.
    Hwnd free = MakeEdit(kAutoScroll);
    // This field has no allowed set, and its skipped set is cleared as well. Pasted full-width
    // digits and the dash stay exactly as they were.
    SendMessage(free, EM_SETSKIPPEDCHARS, 0, 0);
    SetClipboardText(Utf8ToCp932("０３-1"));
    Press('V', false, true);
    EXPECT_EQ(Cp932ToUtf8(GetWindowText(free)), "０３-1");
}

}  // namespace
}  // namespace platform::test
