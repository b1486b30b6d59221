/*
 * Tests the headless Button control: its checks, notifications, keyboard and mouse handling,
 * dialog codes and painted pictures. ButtonTest opens a parent window and a 12-pixel font in
 * SetUp. Add creates each button through CreateControl with that font, always adding WS_VISIBLE
 * and WS_TABSTOP, and runs until idle so the button is ready. Notifications counts the parent's
 * WM_COMMAND messages by control id and code, so expected click counts are read from what the
 * parent received. ButtonPictureTest captures the client image after pending paints and counts
 * pixels of exact system colours.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/HeadlessFixture.h"
#include "platform/controls/ControlPaint.h"
#include "platform/controls/Controls.h"
#include "platform/text/Cp932.h"

namespace platform::test {
namespace {

class ButtonTest : public ControlTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(OpenParent("buttons", {0, 0, 320, 260}));
        // The face name is converted to CP932 like all control text here.
        ASSERT_TRUE(font.Create(12, FW_NORMAL, Utf8ToCp932("ＭＳ Ｐゴシック")));
    }

    // Every button also gets WS_VISIBLE and WS_TABSTOP, whatever style is passed.
    Hwnd Add(int id, uint32_t style, Rect r, const char* utf8 = "") {
        std::string text = Utf8ToCp932(utf8);
        ControlSpec spec;
        spec.kind = ControlKind::Button;
        spec.id = id;
        spec.text = text;
        spec.style = style | WS_VISIBLE | WS_TABSTOP;
        spec.rect = r;
        spec.font = &font;
        Hwnd button = CreateControl(parent.Handle(), spec);
        headless::RunUntilIdle();
        return button;
    }

    int Notifications(int id, int code) const {
        int n = 0;
        for (const Received& r : parent.Of(WM_COMMAND)) {
            // The id is in the low word and the notification code in the high word.
            if (LoWord(r.wParam) == id && HiWord(r.wParam) == code) ++n;
        }
        return n;
    }
    static int Check(Hwnd b) { return static_cast<int>(SendMessage(b, BM_GETCHECK)); }
    static bool Pushed(Hwnd b) { return SendMessage(b, BM_GETSTATE) & BST_PUSHED; }
    // {5,5} lies inside every button these tests create.
    static void ClickAt(Hwnd b, Point p = {5, 5}) {
        headless::Click(b, p);
        headless::RunUntilIdle();
    }

    // Its address goes into each spec, so it must outlive the buttons.
    Font font;
};

// The setting pages' layout: a TEL1 column of radio buttons without text and
// a TEL2 column beside it, each its own group, with a label inside the
// TEL1 span that must not end the group.
TEST_F(ButtonTest, RadioGroupsSideBySideStayApart) {
    std::vector<Hwnd> tel1, tel2;
    // Ids 1009..1012, 18 wide at x 15, rows 29 apart; only i == 0 carries WS_GROUP.
    for (int i = 0; i < 4; ++i) {
        tel1.push_back(Add(1009 + i, BS_AUTORADIOBUTTON | BS_MULTILINE | (i == 0 ? WS_GROUP : 0),
                           Rect::FromSize(15, 20 + 29 * i, 18, 27)));
        if (i == 1) {
            // Created between tel1[1] and tel1[2], so it sits inside the TEL1 span of the sibling
            // order.
            ControlSpec label{ControlKind::Static, 1021, "TEL1", SS_LEFT | WS_VISIBLE, 0, Rect::FromSize(60, 0, 30, 12)};
            CreateControl(parent.Handle(), label);
        }
    }
    // Ids 1013..1016; the WS_GROUP on the first starts a group separate from TEL1.
    for (int i = 0; i < 4; ++i) {
        tel2.push_back(Add(1013 + i, BS_AUTORADIOBUTTON | BS_MULTILINE | (i == 0 ? WS_GROUP : 0),
                           Rect::FromSize(46, 20 + 29 * i, 150, 27), "設定したサブアドレスのみ着信"));
    }
    // The button clicked, then the expected check of each button in both columns after that click.
    struct Step {
        std::vector<Hwnd>* column;
        int row;
        std::vector<int> tel1;
        std::vector<int> tel2;
    } steps[] = {
        {&tel2, 1, {0, 0, 0, 0}, {0, 1, 0, 0}},
        {&tel1, 2, {0, 0, 1, 0}, {0, 1, 0, 0}},
        {&tel1, 0, {1, 0, 0, 0}, {0, 1, 0, 0}},
        {&tel2, 3, {1, 0, 0, 0}, {0, 0, 0, 1}},
        {&tel1, 3, {0, 0, 0, 1}, {0, 0, 0, 1}},
        {&tel1, 3, {0, 0, 0, 1}, {0, 0, 0, 1}},
    };
    int step = 0;
    // Step 2 clicks tel1[2] while tel2[1] stays checked, which shows the columns do not share a
    // group. The last two steps click tel1[3] twice, and it stays checked because an auto radio
    // button is not unchecked by a click.
    for (const Step& s : steps) {
        ClickAt((*s.column)[s.row]);
        std::vector<int> got1, got2;
        for (Hwnd b : tel1) got1.push_back(Check(b));
        for (Hwnd b : tel2) got2.push_back(Check(b));
        EXPECT_EQ(got1, s.tel1) << "step " << step;
        EXPECT_EQ(got2, s.tel2) << "step " << step;
        ++step;
    }
    // 1012 is tel1[3], clicked in the last two steps; the click on an already checked button still
    // notifies.
    EXPECT_EQ(Notifications(1012, BN_CLICKED), 2);
    // The checked button of a group is its tab stop.
    EXPECT_TRUE(GetWindowStyle(tel1[3]) & WS_TABSTOP);
    EXPECT_FALSE(GetWindowStyle(tel1[0]) & WS_TABSTOP);
}

TEST_F(ButtonTest, PressFollowsThePointerAndOnlyAReleaseInsideClicks) {
    Hwnd b = Add(1, BS_PUSHBUTTON, Rect::FromSize(10, 10, 80, 24), "OK");
    // Pressing pushes the button and takes the focus. Moving to x 120, past its width of 80,
    // unpushes it, and moving back pushes it again.
    headless::MouseDown(b, {10, 10});
    headless::RunUntilIdle();
    EXPECT_TRUE(Pushed(b));
    EXPECT_EQ(GetFocus(), b);
    headless::MouseMove(b, {120, 10});
    headless::RunUntilIdle();
    EXPECT_FALSE(Pushed(b));
    headless::MouseMove(b, {20, 10});
    headless::RunUntilIdle();
    EXPECT_TRUE(Pushed(b));
    // Releasing outside ends the press and the capture without a click.
    headless::MouseUp(b, {120, 40});
    headless::RunUntilIdle();
    EXPECT_FALSE(Pushed(b));
    EXPECT_EQ(GetCapture(), kNoWindow);
    EXPECT_EQ(Notifications(1, BN_CLICKED), 0);

    ClickAt(b);
    EXPECT_EQ(Notifications(1, BN_CLICKED), 1);
}

TEST_F(ButtonTest, DoubleClickActsAsTwoClicks) {
    Hwnd plain = Add(1, BS_AUTOCHECKBOX, Rect::FromSize(10, 10, 120, 16), "２回鳴らす");
    Hwnd notify = Add(2, BS_AUTOCHECKBOX | BS_NOTIFY, Rect::FromSize(10, 40, 120, 16), "notify");
    for (Hwnd b : {plain, notify}) {
        ClickAt(b);
        // Both clicks count, so each box toggles twice and ends unchecked.
        ClickAt(b);  // within the double-click time: WM_LBUTTONDBLCLK
        EXPECT_EQ(Check(b), BST_UNCHECKED);
    }
    EXPECT_EQ(Notifications(1, BN_CLICKED), 2);
    EXPECT_EQ(Notifications(2, BN_CLICKED), 2);
    EXPECT_EQ(Notifications(1, BN_DOUBLECLICKED), 0);
    // Only the BS_NOTIFY box also reports the double click.
    EXPECT_EQ(Notifications(2, BN_DOUBLECLICKED), 1);
}

TEST_F(ButtonTest, ClicksChangeTheCheckByKind) {
    struct Case {
        const char* name;
        uint32_t style;
        std::vector<int> afterEachClick;
    } cases[] = {
        {"auto check box", BS_AUTOCHECKBOX, {1, 0, 1}},
        {"auto three-state", BS_AUTO3STATE, {1, 2, 0}},
        {"plain check box", BS_CHECKBOX, {0, 0, 0}},
        {"plain radio button", BS_RADIOBUTTON | WS_GROUP, {0, 0, 0}},
        {"auto radio button", BS_AUTORADIOBUTTON | WS_GROUP, {1, 1, 1}},
        {"push button", BS_PUSHBUTTON, {0, 0, 0}},
    };
    // Ids start at 101 because of the pre-increment below.
    int id = 100;
    for (const Case& c : cases) {
        Hwnd b = Add(++id, c.style, Rect::FromSize(10, 10, 120, 20), "x");
        std::vector<int> got;
        for (size_t i = 0; i < c.afterEachClick.size(); ++i) {
            // The gap keeps the three clicks from merging into double clicks.
            headless::AdvanceClock(1000);  // no double clicks
            ClickAt(b);
            got.push_back(Check(b));
        }
        EXPECT_EQ(got, c.afterEachClick) << c.name;
        // Every kind, including those whose check never changes, notifies each of the three
        // clicks.
        EXPECT_EQ(Notifications(id, BN_CLICKED), 3) << c.name;
        // Destroyed so the next kind can use the same rectangle.
        DestroyWindow(b);
    }
}

TEST_F(ButtonTest, SpaceKeyPressesAndItsReleaseClicks) {
    Hwnd check = Add(1, BS_AUTOCHECKBOX, Rect::FromSize(10, 10, 120, 16), "check");
    SetFocus(check);
    // Space down only pushes; the click comes with its release.
    headless::KeyDown(VK_SPACE);
    headless::RunUntilIdle();
    EXPECT_TRUE(Pushed(check));
    EXPECT_EQ(Notifications(1, BN_CLICKED), 0);
    headless::KeyUp(VK_SPACE);
    headless::RunUntilIdle();
    EXPECT_FALSE(Pushed(check));
    EXPECT_EQ(Check(check), BST_CHECKED);
    EXPECT_EQ(Notifications(1, BN_CLICKED), 1);

    // Losing the focus while Space is down cancels the press.
    Hwnd other = Add(2, BS_PUSHBUTTON, Rect::FromSize(10, 40, 80, 24), "other");
    // The check box still has the focus here, so this press is its press.
    headless::KeyDown(VK_SPACE);
    headless::RunUntilIdle();
    SetFocus(other);
    headless::KeyUp(VK_SPACE);
    headless::RunUntilIdle();
    EXPECT_FALSE(Pushed(check));
    // Neither button clicks: the press was cancelled and the key-up reached a button that never
    // pressed.
    EXPECT_EQ(Notifications(1, BN_CLICKED), 1);
    EXPECT_EQ(Notifications(2, BN_CLICKED), 0);
}

TEST_F(ButtonTest, DisabledButtonsIgnoreInput) {
    Hwnd b = Add(1, BS_AUTOCHECKBOX, Rect::FromSize(10, 10, 120, 16), "off");
    SetFocus(b);
    EnableWindow(b, false);
    ClickAt(b);
    headless::PressKey(VK_SPACE);
    // BM_CLICK is refused too, not only user input.
    SendMessage(b, BM_CLICK);
    headless::RunUntilIdle();
    EXPECT_EQ(Check(b), BST_UNCHECKED);
    EXPECT_EQ(Notifications(1, BN_CLICKED), 0);
    // Disabling during a press ends it.
    EnableWindow(b, true);
    headless::MouseDown(b, {5, 5});
    headless::RunUntilIdle();
    // Disabling during the press clears the pushed state and the capture, so the later release
    // cannot click.
    EnableWindow(b, false);
    EXPECT_FALSE(Pushed(b));
    EXPECT_EQ(GetCapture(), kNoWindow);
    headless::MouseUp(b, {5, 5});
    headless::RunUntilIdle();
    EXPECT_EQ(Notifications(1, BN_CLICKED), 0);
}

TEST_F(ButtonTest, ParentMayDestroyTheButtonWhileItIsClicked) {
    struct Case {
        const char* name;
        uint32_t style;
        // Case lambdas capture nothing, so they convert to plain function pointers.
        void (*click)(Hwnd);
    } cases[] = {
        {"mouse on a radio button", BS_AUTORADIOBUTTON | WS_GROUP, [](Hwnd b) { ClickAt(b); }},
        {"mouse on a push button", BS_PUSHBUTTON, [](Hwnd b) { ClickAt(b); }},
        {"space on a check box", BS_AUTOCHECKBOX,
         [](Hwnd b) {
             SetFocus(b);
             headless::PressKey(VK_SPACE);
             headless::RunUntilIdle();
         }},
        {"BM_CLICK", BS_PUSHBUTTON, [](Hwnd b) { SendMessage(b, BM_CLICK); }},
    };
    for (const Case& c : cases) {
        Hwnd b = Add(7, c.style, Rect::FromSize(10, 10, 100, 24), "close");
        // A second button is present during each click and is destroyed afterwards, so every case
        // starts from the same two windows.
        Add(8, BS_AUTORADIOBUTTON, Rect::FromSize(10, 40, 100, 24), "sibling");
        Hwnd sibling = GetDlgItem(parent.Handle(), 8);
        int destroyed = 0;
        // lParam of WM_COMMAND holds the button's handle, and the handler destroys that button
        // from inside its own click.
        parent.handlers[WM_COMMAND] = [&](uint32_t, WParam wParam, LParam lParam) {
            if (LoWord(wParam) == 7 && HiWord(wParam) == BN_CLICKED) {
                DestroyWindow(HwndOf(static_cast<uintptr_t>(lParam)));
                ++destroyed;
            }
            return LResult{0};
        };
        c.click(b);
        headless::RunUntilIdle();
        // Exactly one notification arrives and the button is gone, on every input path.
        EXPECT_EQ(destroyed, 1) << c.name;
        EXPECT_FALSE(IsWindow(b)) << c.name;
        // The handler is removed so the sibling's destruction and later cases see the default
        // handling.
        parent.handlers.erase(WM_COMMAND);
        DestroyWindow(sibling);
    }
}

TEST_F(ButtonTest, DialogCodesAndStyleChanges) {
    struct Case {
        uint32_t style;
        LResult code;
    } cases[] = {
        {BS_PUSHBUTTON, DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON},
        {BS_DEFPUSHBUTTON, DLGC_BUTTON | DLGC_DEFPUSHBUTTON},
        {BS_AUTORADIOBUTTON, DLGC_BUTTON | DLGC_RADIOBUTTON},
        {BS_RADIOBUTTON, DLGC_BUTTON | DLGC_RADIOBUTTON},
        {BS_AUTOCHECKBOX, DLGC_BUTTON},
        {BS_3STATE, DLGC_BUTTON},
        {BS_GROUPBOX, DLGC_STATIC},
    };
    for (const Case& c : cases) {
        Hwnd b = Add(1, c.style, Rect::FromSize(10, 10, 80, 24), "x");
        // The dialog code depends only on the button style.
        EXPECT_EQ(SendMessage(b, WM_GETDLGCODE), c.code) << c.style;
        DestroyWindow(b);
    }
    Hwnd b = Add(1, BS_PUSHBUTTON, Rect::FromSize(10, 10, 80, 24), "OK");
    // Switches to a default button with redraw; the code follows and the tab stop added by Add is
    // kept.
    SendMessage(b, BM_SETSTYLE, BS_DEFPUSHBUTTON, 1);
    EXPECT_EQ(SendMessage(b, WM_GETDLGCODE), LResult{DLGC_BUTTON | DLGC_DEFPUSHBUTTON});
    EXPECT_TRUE(GetWindowStyle(b) & WS_TABSTOP);
}

TEST_F(ButtonTest, CheckValuesAreLimitedToTheKind) {
    Hwnd two = Add(1, BS_AUTOCHECKBOX, Rect::FromSize(10, 10, 80, 16), "2");
    Hwnd three = Add(2, BS_AUTO3STATE, Rect::FromSize(10, 30, 80, 16), "3");
    Hwnd push = Add(3, BS_PUSHBUTTON, Rect::FromSize(10, 50, 80, 24), "p");
    SendMessage(two, BM_SETCHECK, BST_INDETERMINATE);
    SendMessage(three, BM_SETCHECK, BST_INDETERMINATE);
    SendMessage(push, BM_SETCHECK, BST_CHECKED);
    // A two-state box turns indeterminate into checked, and a push button ignores BM_SETCHECK.
    EXPECT_EQ(Check(two), BST_CHECKED);
    EXPECT_EQ(Check(three), BST_INDETERMINATE);
    EXPECT_EQ(Check(push), BST_UNCHECKED);
    SetFocus(three);
    // BM_GETSTATE combines the check value with the BST_FOCUS flag.
    EXPECT_EQ(SendMessage(three, BM_GETSTATE), LResult{BST_INDETERMINATE | BST_FOCUS});
}

// Pixels where the picture is the state.
class ButtonPictureTest : public ButtonTest {
protected:
    Surface Picture(Hwnd b) {
        // Drains pending paints so the image shows the latest state.
        headless::RunUntilIdle();
        return headless::ClientImage(b);
    }
    // Counts exact colour matches in r, with right and bottom excluded.
    static int Count(const Surface& s, Rect r, Color c) {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right; ++x) n += s.ColorAt(x, y) == c;
        }
        return n;
    }
};

TEST_F(ButtonPictureTest, CheckedRadioButtonHasItsDot) {
    Hwnd b = Add(1, BS_AUTORADIOBUTTON | WS_GROUP, Rect::FromSize(10, 10, 100, 20), "TEL1");
    // The circle is centred in the 20-pixel-high client, and the dot is the 4 by 4 square 4 pixels
    // inside its box. Checked, at least 12 of those 16 pixels are window text.
    int top = (20 - kRadioButtonSize) / 2;
    Rect dot = Rect::FromSize(4, top + 4, 4, 4);
    EXPECT_EQ(Count(Picture(b), dot, GetSysColor(SysColor::WindowText)), 0);
    SendMessage(b, BM_SETCHECK, BST_CHECKED);
    EXPECT_GE(Count(Picture(b), dot, GetSysColor(SysColor::WindowText)), 12);
    SendMessage(b, BM_SETCHECK, BST_UNCHECKED);
    EXPECT_EQ(Count(Picture(b), dot, GetSysColor(SysColor::WindowText)), 0);
}

TEST_F(ButtonPictureTest, CheckMarkFollowsTheState) {
    Hwnd b = Add(1, BS_AUTO3STATE, Rect::FromSize(10, 10, 100, 20), "x");
    int top = (20 - kCheckBoxSize) / 2;
    // The 7 by 7 area 3 pixels inside the box, where the mark is drawn.
    Rect inside = Rect::FromSize(3, top + 3, 7, 7);
    Color black = GetSysColor(SysColor::WindowText), grey = GetSysColor(SysColor::GrayText);
    EXPECT_EQ(Count(Picture(b), inside, black), 0);
    ClickAt(b);
    EXPECT_GE(Count(Picture(b), inside, black), 15);
    // The second click reaches indeterminate, which is painted grey with no black pixels.
    ClickAt(b, {6, 6});
    Surface indeterminate = Picture(b);
    EXPECT_EQ(Count(indeterminate, inside, black), 0);
    EXPECT_GE(Count(indeterminate, inside, grey), 15);
}

TEST_F(ButtonPictureTest, PressedPushButtonLooksSunkenWithItsTextMoved) {
    Hwnd b = Add(1, BS_PUSHBUTTON, Rect::FromSize(10, 10, 80, 24), "OK");
    Surface up = Picture(b);
    // Up: highlight at the top-left corner and dark shadow at the bottom-right (79,23); pressed
    // swaps them.
    EXPECT_EQ(up.ColorAt(0, 0), GetSysColor(SysColor::Highlight));
    EXPECT_EQ(up.ColorAt(79, 23), GetSysColor(SysColor::DarkShadow));
    SendMessage(b, BM_SETSTATE, 1);
    Surface down = Picture(b);
    EXPECT_EQ(down.ColorAt(0, 0), GetSysColor(SysColor::DarkShadow));
    EXPECT_EQ(down.ColorAt(79, 23), GetSysColor(SysColor::Highlight));
    // The text moved one pixel right and down.
    Rect inner{4, 4, 76, 20};
    // Every pixel of the inner area of the up picture reappears one pixel right and down in the
    // pressed picture.
    for (int y = inner.top; y < inner.bottom; ++y) {
        for (int x = inner.left; x < inner.right; ++x) {
            ASSERT_EQ(up.PixelAt(x, y), down.PixelAt(x + 1, y + 1)) << x << "," << y;
        }
    }
    // A default button has a black frame outside its edges.
    SendMessage(b, BM_SETSTATE, 0);
    SendMessage(b, BM_SETSTYLE, BS_DEFPUSHBUTTON, 1);
    Surface def = Picture(b);
    // The frame puts dark shadow at the corner and moves the highlight one pixel in.
    EXPECT_EQ(def.ColorAt(0, 0), GetSysColor(SysColor::DarkShadow));
    EXPECT_EQ(def.ColorAt(1, 1), GetSysColor(SysColor::Highlight));
}

TEST_F(ButtonPictureTest, DisabledTextIsGreyAndFocusIsDottedAroundTheText) {
    Hwnd b = Add(1, BS_AUTOCHECKBOX, Rect::FromSize(10, 10, 140, 20), "設定の保存");
    // The text area begins one pixel right of the check box.
    Rect text{kCheckBoxSize + 1, 0, 140, 20};
    Color black = GetSysColor(SysColor::WindowText), grey = GetSysColor(SysColor::GrayText);
    Surface enabled = Picture(b);
    EXPECT_GT(Count(enabled, text, black), 20);
    EXPECT_EQ(Count(enabled, text, grey), 0);
    EnableWindow(b, false);
    Surface disabled = Picture(b);
    EXPECT_EQ(Count(disabled, text, black), 0);
    EXPECT_GT(Count(disabled, text, grey), 20);
    // The disabled picture also has more than 20 highlight pixels in the text area.
    EXPECT_GT(Count(disabled, text, GetSysColor(SysColor::Highlight)), 20);

    EnableWindow(b, true);
    SetFocus(b);
    Surface focused = Picture(b);
    // Inverted face pixels of the dotted outline, none right of the text.
    Color dotted = ColorOf(PixelOf(GetSysColor(SysColor::Face)) ^ 0xFFFFFF);
    EXPECT_GT(Count(focused, text, dotted), 20);
    // No dots from x 100 to 140: the outline fits the text, not the button's width.
    EXPECT_EQ(Count(focused, {100, 0, 140, 20}, dotted), 0);
}

}  // namespace
}  // namespace platform::test
