/*
 * Runs dialog data exchange in both directions on a modeless dialog built from radio groups, a
 * three-state check box and two edits. A load (save false) writes variables into controls, and a
 * save reads controls back and validates them. Each test installs an exchange callback through
 * Exchange, which calls UpdateData. Message boxes raised by failed validation are answered
 * automatically, and their texts are gathered in g_boxTexts, which SetUp clears.
 */
#include <cstring>
#include <memory>

#include "tests/support/DialogTestSupport.h"
#include "platform/dialog/HeadlessDriver.h"

namespace platform::test {
namespace {

// Two radio groups side by side, the first with a static text and a push
// button inside its span; a check box; edits.
DialogTemplate ExchangeTemplate() {
    // In the first radio group, the static 1050 and the push button 1051 sit between 1010 and
    // 1011, so 1011 must still count as index 2. WS_GROUP on 1013 ends the group.
    return PopupTemplate(200, 150, {
        MakeDialogItem(ControlKind::Button, 1009, "", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 10, 10, 12, 10),
        MakeDialogItem(ControlKind::Button, 1010, "", BS_AUTORADIOBUTTON, 10, 22, 12, 10),
        MakeDialogItem(ControlKind::Static, 1050, "注", SS_LEFT, 10, 34, 40, 10),
        MakeDialogItem(ControlKind::Button, 1051, "登録", BS_PUSHBUTTON, 30, 34, 40, 10),
        MakeDialogItem(ControlKind::Button, 1011, "", BS_AUTORADIOBUTTON, 10, 46, 12, 10),
        MakeDialogItem(ControlKind::Button, 1013, "いいえ", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 30, 10, 60, 10),
        MakeDialogItem(ControlKind::Button, 1014, "はい", BS_AUTORADIOBUTTON, 30, 22, 60, 10),
        MakeDialogItem(ControlKind::Button, 1027, "チェック", BS_AUTO3STATE | WS_GROUP | WS_TABSTOP, 10, 60, 80, 10),
        MakeDialogItem(ControlKind::Edit, 1100, "", WS_BORDER | WS_TABSTOP, 10, 75, 80, 12),
        MakeDialogItem(ControlKind::Edit, 1101, "", WS_BORDER | WS_TABSTOP, 10, 90, 80, 12),
    });
}

// Validation messages: their texts are recorded and the box is answered.
std::vector<std::string> g_boxTexts;

class DataExchangeTest : public DialogTestBase {
protected:
    void SetUp() override {
        DialogTestBase::SetUp();
        tmpl = ExchangeTemplate();
        dialog.SetTemplate(&tmpl);
        dialog.initDialog = [] { return true; };
        ASSERT_TRUE(dialog.CreateModeless(kNoWindow));
        g_boxTexts.clear();
        // Created after the dialog so any box shown during a test is recorded. It is reset before
        // the base teardown.
        m_boxAnswers = std::make_unique<headless::MessageBoxAnswers>(
            [](Hwnd box) { g_boxTexts.push_back(headless::ReadMessageBox(box).text); });
    }

    void TearDown() override {
        m_boxAnswers.reset();
        DialogTestBase::TearDown();
    }

    // Runs one exchange in the direction given.
    bool Exchange(bool save, std::function<void(DataExchange&)> exchange) {
        dialog.exchange = std::move(exchange);
        // Returns false when a validation inside the callback fails.
        return dialog.UpdateData(save);
    }

    std::vector<int> Checks(std::initializer_list<int> ids) {
        std::vector<int> out;
        for (int id : ids) out.push_back(dialog.IsDlgButtonChecked(id));
        return out;
    }

    DialogTemplate tmpl;
    TestDialog dialog;
    std::unique_ptr<headless::MessageBoxAnswers> m_boxAnswers;
};

// Loading 0..2 checks exactly one radio in the group; -1, 3 and 7 clear all three.
TEST_F(DataExchangeTest, RadioGroupsLoadByIndexOverTheirRadioButtonsOnly) {
    struct Case {
        int value;
        std::vector<int> checks;  // 1009, 1010, 1011
    } cases[] = {
        {0, {1, 0, 0}}, {1, {0, 1, 0}}, {2, {0, 0, 1}}, {-1, {0, 0, 0}}, {3, {0, 0, 0}}, {7, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        // The neighbouring group is set before each case so any change to it would show.
        dialog.CheckRadioButton(1013, 1014, 1014);
        int value = c.value;
        ASSERT_TRUE(Exchange(false, [&](DataExchange& dx) { DDX_Radio(dx, 1009, value); }));
        EXPECT_EQ(Checks({1009, 1010, 1011}), c.checks) << "value " << c.value;
        EXPECT_EQ(Checks({1013, 1014}), (std::vector<int>{0, 1})) << "the group beside is left alone";
    }
}

TEST_F(DataExchangeTest, RadioGroupsSaveTheCheckedIndexOrMinusOne) {
    struct Case {
        int checked;  // id, 0 for none
        int value;
    } cases[] = {{1009, 0}, {1010, 1}, {1011, 2}, {0, -1}};
    for (const Case& c : cases) {
        dialog.CheckRadioButton(1009, 1011, c.checked);
        dialog.CheckRadioButton(1013, 1014, 1013);
        // The 99 starting values show that the save really wrote both variables.
        int first = 99, second = 99;
        ASSERT_TRUE(Exchange(true, [&](DataExchange& dx) {
            DDX_Radio(dx, 1009, first);
            DDX_Radio(dx, 1013, second);
        }));
        EXPECT_EQ(first, c.value) << "checked " << c.checked;
        EXPECT_EQ(second, 0);
    }
}

TEST_F(DataExchangeTest, CheckBoxesLoadZeroForValuesOutsideTheirStates) {
    struct Case {
        // The check box has three states. Values 0, 1 and 2 load as given, and -1 and 3 load 0 and
        // rewrite the variable itself to 0.
        int value, loaded;
    } cases[] = {{-1, 0}, {0, 0}, {1, 1}, {2, 2}, {3, 0}};
    for (const Case& c : cases) {
        int value = c.value;
        ASSERT_TRUE(Exchange(false, [&](DataExchange& dx) { DDX_Check(dx, 1027, value); }));
        EXPECT_EQ(dialog.IsDlgButtonChecked(1027), c.loaded) << "value " << c.value;
        EXPECT_EQ(value, c.loaded);
        int saved = 99;
        ASSERT_TRUE(Exchange(true, [&](DataExchange& dx) { DDX_Check(dx, 1027, saved); }));
        EXPECT_EQ(saved, c.loaded);
    }
}

// Accepted text has surrounding spaces and at most one sign directly before the digits. Overflow,
// blanks, inner spaces or letters, and full-width digits are rejected. The minimum is written as
// -2147483647 - 1 because the literal 2147483648 does not fit in an int.
TEST_F(DataExchangeTest, IntegersAreWholeNumbersWithSpacesAndSign) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    } cases[] = {
        {"42", true, 42},          {"  -7", true, -7},         {"+5", true, 5},
        {" 12 ", true, 12},        {"0", true, 0},             {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},                {"2147483648", false, 0},
        {"", false, 0},            {"  ", false, 0},           {"12a", false, 0},
        {"- 3", false, 0},         {"1 2", false, 0},          {"１２", false, 0},
    };
    for (const Case& c : cases) {
        dialog.SetDlgItemText(1100, Utf8ToCp932(c.text));
        int value = -99;
        EXPECT_EQ(Exchange(true, [&](DataExchange& dx) { DDX_Text(dx, 1100, value); }), c.ok) << c.text;
        // A failed save leaves the variable at -99.
        EXPECT_EQ(value, c.ok ? c.value : -99) << c.text;
        bool ok = !c.ok;
        // GetDlgItemInt returns the same number as the exchange, or 0 on failure, and reports
        // success through ok.
        EXPECT_EQ(dialog.GetDlgItemInt(1100, &ok), c.value) << c.text;
        EXPECT_EQ(ok, c.ok) << c.text;
        // Each rejected text raises exactly one box.
        EXPECT_EQ(g_boxTexts.size(), c.ok ? 0u : 1u) << c.text;
        g_boxTexts.clear();
    }
    int value = -15;
    ASSERT_TRUE(Exchange(false, [&](DataExchange& dx) { DDX_Text(dx, 1100, value); }));
    EXPECT_EQ(dialog.GetDlgItemText(1100), "-15");
}

// The first exchange stores 1, the second fails on x9, and the third never runs. Focus moves to
// the failing edit, and one box asks for an integer.
TEST_F(DataExchangeTest, FailedValidationFocusesTheControlAndStopsTheExchange) {
    dialog.SetDlgItemText(1100, "1");
    dialog.SetDlgItemText(1101, "x9");
    std::string after = "unchanged";
    int first = 0, second = 0;
    EXPECT_FALSE(Exchange(true, [&](DataExchange& dx) {
        DDX_Text(dx, 1100, first);
        DDX_Text(dx, 1101, second);
        DDX_Text(dx, 1100, after);
    }));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(after, "unchanged");
    EXPECT_EQ(GetFocus(), dialog.GetDlgItem(1101));
    ASSERT_EQ(g_boxTexts.size(), 1u);
    EXPECT_NE(g_boxTexts[0].find("整数を入力してください。"), std::string::npos) << g_boxTexts[0];
}

TEST_F(DataExchangeTest, TextsAreCutToTheBufferOnWholeCharacters) {
    struct Case {
        const char* text;
        size_t size;
        const char* want;
    } cases[] = {
        {"abcdefg", 5, "abcd"}, {"abc", 5, "abc"}, {"あいう", 4, "あ"}, {"あいう", 5, "あい"}, {"aあ", 3, "a"}, {"", 1, ""},
    };
    for (const Case& c : cases) {
        dialog.SetDlgItemText(1100, Utf8ToCp932(c.text));
        char buffer[16];
        // The '#' fill shows any byte written at or past size.
        std::memset(buffer, '#', sizeof buffer);
        ASSERT_TRUE(Exchange(true, [&](DataExchange& dx) { DDX_Text(dx, 1100, buffer, c.size); }));
        EXPECT_EQ(std::string(buffer), Utf8ToCp932(c.want)) << c.text << " in " << c.size;
        EXPECT_EQ(buffer[c.size], '#') << "nothing written past the buffer";
    }
    char loaded[8] = "TEL1";
    ASSERT_TRUE(Exchange(false, [&](DataExchange& dx) { DDX_Text(dx, 1101, loaded, sizeof loaded); }));
    EXPECT_EQ(dialog.GetDlgItemText(1101), "TEL1");
}

TEST_F(DataExchangeTest, MaxCharsLimitsTheEditAndRefusesLongerTexts) {
    TestWindow edit;  // records what the exchange sends
    // The test window with id 1200 records the messages the exchange sends to it.
    ASSERT_TRUE(edit.CreateChild(dialog.Handle(), Rect::FromSize(0, 0, 50, 12), 1200));
    std::string text = "12345";
    ASSERT_TRUE(Exchange(false, [&](DataExchange& dx) {
        DDX_Text(dx, 1200, text);
        DDV_MaxChars(dx, 1200, text, 5);
    }));
    // Loading with DDV_MaxChars sends EM_LIMITTEXT once with the limit 5.
    ASSERT_EQ(edit.Count(EM_LIMITTEXT), 1);
    EXPECT_EQ(edit.Of(EM_LIMITTEXT)[0].wParam, 5u);
    EXPECT_TRUE(Exchange(true, [&](DataExchange& dx) {
        DDX_Text(dx, 1200, text);
        DDV_MaxChars(dx, 1200, text, 5);
    }));
    dialog.SetDlgItemText(1200, "123456");
    EXPECT_FALSE(Exchange(true, [&](DataExchange& dx) {
        DDX_Text(dx, 1200, text);
        DDV_MaxChars(dx, 1200, text, 5);
    }));
    // DDX_Text runs before DDV_MaxChars, so text already holds the six characters when validation
    // refuses them.
    EXPECT_EQ(text, "123456");
    ASSERT_EQ(g_boxTexts.size(), 1u);
    EXPECT_NE(g_boxTexts[0].find("5 文字以内で入力してください。"), std::string::npos);
}

TEST_F(DataExchangeTest, ControlRefsBindToTheirControls) {
    ButtonRef check;
    ListBoxRef none;
    ASSERT_TRUE(Exchange(false, [&](DataExchange& dx) {
        DDX_Control(dx, 1027, check);
        // Id 4242 names no control, so this ref stays unbound.
        DDX_Control(dx, 4242, none);
    }));
    EXPECT_EQ(check.Handle(), dialog.GetDlgItem(1027));
    check.SetCheck(BST_CHECKED);
    EXPECT_EQ(dialog.IsDlgButtonChecked(1027), BST_CHECKED);
    EXPECT_EQ(check.GetCheck(), BST_CHECKED);
    EXPECT_FALSE(none.Handle());
    // Calls on an unbound list box ref return LB_ERR and an empty string.
    EXPECT_EQ(none.AddString("x"), LB_ERR);
    EXPECT_EQ(none.GetText(0), "");
}

}  // namespace
}  // namespace platform::test
