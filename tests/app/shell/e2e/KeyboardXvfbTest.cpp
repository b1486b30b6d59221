// The real program on a virtual X server against tasim, driven by real key
// events alone, with and without a window manager: the main screen's spots
// reached and pressed from the keyboard; the wizard finished on each of its
// paths, the forwarding dialog filled and confirmed and a speed-dial number
// entered, each writing exactly what the mouse writes; Escape from inside any page cancels its dialog and
// writes nothing. Skipped without Xvfb and xdotool.
#include <string>
#include <string_view>
#include <vector>

#include "tests/app/shell/e2e/ProgramOnXvfb.h"

namespace {

using testsupport::WaitUntil;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class KeyboardXvfb : public ProgramOnXvfbWithOrWithoutWm {
protected:
    void SetUp() override {
        ProgramOnXvfbWithOrWithoutWm::SetUp();
        // The pointer off the program: no hover balloon in the pictures.
        if (!IsSkipped() && !HasFatalFailure()) m_x.Run("xdotool mousemove 1010 760");
    }

    // What tasim received since `from` characters of its log.
    std::vector<std::string> LoggedSince(size_t from) const { return Lines(Log().substr(from)); }

    // Waits until the dialog with this title is shown and has the keyboard.
    std::string DialogWithKeyboard(const std::string& title) const {
        std::string dialog;
        if (!WaitUntil([&] { return !(dialog = Window(title)).empty(); })) return {};
        return WaitForKeyboard(dialog) ? dialog : std::string();
    }
};

// The main screen's keyboard order: はじめの設定, 着信転送／フリー転送 and its
// switch, the relay spot and its switch, もっと設定, ... (reading order).
TEST_P(KeyboardXvfb, TheMainScreensSpotsArePressedFromTheKeyboard) {
    const std::string main = StartProgram();
    ASSERT_FALSE(main.empty());
    ASSERT_TRUE(WaitForKeyboard(main));
    const std::string untouched = Picture(main);
    Keys("Tab");  // はじめの設定 marked
    std::string marked;
    ASSERT_TRUE(WaitUntil([&] { return (marked = Picture(main)) != untouched; })) << "no focus mark";

    // Enter on もっと設定 enters the sub-screen; Escape there is 戻る.
    const size_t logged = Log().size();
    Keys("Tab Tab Tab Tab Tab Return");
    ASSERT_TRUE(WaitUntil([&] { return Picture(main) != marked; }));
    Keys("Escape");
    EXPECT_TRUE(WaitUntil([&] { return Picture(main) == marked; })) << "not back on the main screen";
    EXPECT_EQ(Log().size(), logged) << Log().substr(logged);

    // Enter and Space on the relay switch (fourth after はじめの設定) switch
    // TEL1 on, then TEL1 off and TEL2 on.
    Keys("Tab Tab Tab Tab Return");
    EXPECT_TRUE(WaitUntil([&] { return Logged("AT\\T1/1*31") && Logged("AT\\T2/1*30"); })) << Log();
    Keys("space");
    EXPECT_TRUE(WaitUntil([&] { return LoggedSince(logged).size() == 4; })) << Log();
    EXPECT_EQ(LoggedSince(logged), (std::vector<std::string>{"AT\\T1/1*31", "AT\\T2/1*30", "AT\\T1/1*30", "AT\\T2/1*31"}));

    // Shift+Tab goes back: the relay spot opens its dialog; Escape closes it.
    Keys("shift+Tab Return");
    EXPECT_FALSE(DialogWithKeyboard("中継").empty()) << "no relay dialog with the keyboard";
    Keys("Escape");
    EXPECT_TRUE(WaitUntil([&] { return Window("中継").empty(); }));
    EXPECT_TRUE(WaitForKeyboard(main));
}

// A setting page from the keyboard alone: もっと設定, the 内線呼出音 page, Tab
// on from the spots into the page, an arrow in TEL1's column, Escape back to
// the page's spot and Escape again for 戻る, which writes the change.
TEST_P(KeyboardXvfb, ASettingPageIsChangedFromTheKeyboard) {
    const std::string main = StartProgram();
    ASSERT_FALSE(main.empty());
    ASSERT_TRUE(WaitForKeyboard(main));
    const size_t logged = Log().size();
    const std::string top = Picture(main);
    Keys("Tab Tab Tab Tab Tab Tab Return");  // もっと設定
    std::string motto;
    ASSERT_TRUE(WaitUntil([&] { return (motto = Picture(main)) != top; })) << "no sub-screen";
    Keys("Tab Tab Return");  // 内線呼出音, second in reading order after サブアドレス's row
    std::string page;
    ASSERT_TRUE(WaitUntil([&] { return (page = Picture(main)) != motto; })) << "no page";
    Keys("Tab Tab Tab Tab Tab Tab Tab Tab");  // over the other spots to TEL1's column
    ASSERT_TRUE(WaitUntil([&] { return Picture(main) != page; }));
    Keys("Down Escape Escape");
    const std::vector<std::string> want = {"AT\\T1/9*31", "AT\\T2/9*30"};
    EXPECT_TRUE(WaitUntil([&] { return LoggedSince(logged) == want; })) << Log().substr(logged);
    EXPECT_TRUE(WaitForKeyboard(main));
}

// The wizard from the keyboard alone, each path from the adapter's factory
// state. It opens with the focus on its first page's first control; its ring
// is ｷｬﾝｾﾙ, 次へ, 戻る, then the shown page's controls. Enter on a page control presses 次へ, and the
// keyboard then waits on 次へ of the next step.
TEST_P(KeyboardXvfb, TheWizardIsFinishedFromTheKeyboardOnEachPath) {
    struct Case {
        const char* name;
        std::vector<const char*> steps;  // key names, or text to type after "type:"
        std::vector<std::string> written;
    } cases[] = {
        {"no dial-in, TEL2 only, call waiting (as the mouse test clicks it)",
         {"Return", "Tab Tab Up", "Return", "Tab Tab Down", "Return"},
         {"AT\\T1/5*#", "AT\\T2/5*#", "AT\\T1/3*0", "AT\\T2/3*5"}},
        {"no dial-in, both ports, TEL2 rings after 3, no call waiting",
         {"Return", "Return", "Tab Tab Down Down Tab Right Right Right", "Return", "Return"},
         {"AT\\T1/5*#", "AT\\T2/5*#", "AT\\T1/3*1", "AT\\T2/3*3", "AT\\T2/9*13"}},
        {"dial-in, each number its own port, call waiting on TEL2",
         {"Down Tab Tab", "type:0312345678", "Tab", "type:0312345679", "Return", "Return", "Tab Tab Down Down",
          "Return"},
         {"AT\\T1/5**0312345678#", "AT\\T2/5**0312345679#", "AT\\T1/3*1", "AT\\T2/3*5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_quilmo.Stop();
        ASSERT_TRUE(StartTasim());
        const std::string main = StartProgram();
        ASSERT_FALSE(main.empty());
        ASSERT_TRUE(WaitForKeyboard(main));
        const size_t logged = Log().size();
        Keys("Tab Return");  // はじめの設定
        ASSERT_FALSE(DialogWithKeyboard("はじめの設定").empty());
        for (const std::string_view step : c.steps) {
            if (step.starts_with("type:")) Type(std::string(step.substr(5)));
            else Keys(std::string(step));
        }
        EXPECT_TRUE(WaitUntil([&] { return Window("はじめの設定").empty(); })) << "the wizard stays";
        EXPECT_TRUE(WaitUntil([&] { return LoggedSince(logged) == c.written; })) << Log().substr(logged);
        EXPECT_TRUE(WaitForKeyboard(main));
    }
}

// The forwarding dialog's ring: OK, ｷｬﾝｾﾙ, the tabs, セット／解除, the two
// private-call switches, then the shown page's edits.
TEST_P(KeyboardXvfb, TheForwardingDialogIsFilledAndConfirmedFromTheKeyboard) {
    const std::string main = StartProgram();
    ASSERT_FALSE(main.empty());
    ASSERT_TRUE(WaitForKeyboard(main));
    const size_t logged = Log().size();
    Keys("Tab Tab Return");  // 着信転送／フリー転送
    ASSERT_FALSE(DialogWithKeyboard("着信転送／フリー転送").empty());
    ASSERT_TRUE(WaitUntil([&] { return Logged("AT\\T3"); }));
    Keys("Tab Tab Tab Tab Tab Tab");  // TEL1's destination
    Type("0398765432");
    Keys("Return");  // OK
    ASSERT_FALSE(DialogWithKeyboard("設定の確認").empty());
    Keys("Return");  // はい
    EXPECT_TRUE(WaitUntil([&] { return Window("着信転送／フリー転送").empty(); }));
    // The contract check as the dialog opens, then the block, and nothing else.
    const std::string want = "AT\\T3\n" + kForwardingBlockTo0398765432;
    EXPECT_TRUE(WaitUntil([&] { return Log().substr(logged) == want; })) << Log().substr(logged);
    EXPECT_TRUE(WaitForKeyboard(main));
}

// The speed-dial dialog from the keyboard: its ring reaches TEL1's first
// slot; Enter in a number is OK. The wire carries the lists read as the
// dialog opens and the one slot's command.
TEST_P(KeyboardXvfb, ASpeedDialNumberIsWrittenFromTheKeyboard) {
    const std::string main = StartProgram();
    ASSERT_FALSE(main.empty());
    ASSERT_TRUE(WaitForKeyboard(main));
    const size_t logged = Log().size();
    ClickIn(main, 317, 259);  // 短縮番号登録
    m_x.Run("xdotool mousemove 1010 760");
    ASSERT_FALSE(DialogWithKeyboard("短縮番号の登録").empty());
    ASSERT_TRUE(WaitUntil([&] { return Log().find("AT\\T2\n", logged) != std::string::npos; }));
    Keys("Tab Tab Tab");  // TEL1, slot 00
    Type("0312345678");
    Keys("Return");
    EXPECT_TRUE(WaitUntil([&] { return Window("短縮番号の登録").empty(); })) << "the dialog stays";
    const std::vector<std::string> want = {"AT\\T1", "AT\\T2", "AT\\T1/0*000312345678#"};
    EXPECT_TRUE(WaitUntil([&] { return LoggedSince(logged) == want; })) << Log().substr(logged);
    EXPECT_TRUE(WaitForKeyboard(main));
}

// Escape with the focus on a control of a page (after changing it) cancels
// the dialog around the page: it closes, nothing is written, and the main
// window has the keyboard again.
TEST_P(KeyboardXvfb, EscapeInsideAnyPageCancelsItsDialog) {
    struct Case {
        const char* name;
        int x, y;               // the main-screen spot that opens the dialog
        const char* title;
        const char* lastRead;   // what the dialog reads as it opens
        const char* keys;
        const char* text;       // typed after the keys
    } cases[] = {
        {"wizard, TEL1 number", 144, 96, "はじめの設定", "", "Tab", "0312345678"},
        {"wizard, dial-in radio", 144, 96, "はじめの設定", "", "Down", ""},
        {"wizard, ports radio of the next step", 144, 96, "はじめの設定", "", "Return Tab Tab Up", ""},
        {"forwarding, destination", 371, 71, "着信転送／フリー転送", "AT\\T3", "Tab Tab Tab Tab Tab Tab", "0398765432"},
        {"forwarding, remote code", 371, 71, "着信転送／フリー転送", "AT\\T3", "Tab Tab Right Right Tab Tab Tab Tab",
         "1234"},
        {"speed dial, TEL1 slot", 317, 259, "短縮番号の登録", "AT\\T2", "Tab Tab Tab", "0312345678"},
        {"speed dial, TEL2 slot", 317, 259, "短縮番号の登録", "AT\\T2", "Tab Tab Right Tab", "0312345678"},
    };
    const std::string main = StartProgram();
    ASSERT_FALSE(main.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t opened = Log().size();
        ClickIn(main, c.x, c.y);
        m_x.Run("xdotool mousemove 1010 760");
        const std::string dialog = DialogWithKeyboard(c.title);
        ASSERT_FALSE(dialog.empty());
        ASSERT_TRUE(WaitUntil([&] { return Log().find(c.lastRead, opened) != std::string::npos; }));
        const size_t logged = Log().size();
        const std::string before = Picture(dialog);
        Keys(c.keys);
        if (*c.text) Type(c.text);
        EXPECT_TRUE(WaitUntil([&] { return Picture(dialog) != before; })) << "the keys changed nothing";
        Keys("Escape");
        EXPECT_TRUE(WaitUntil([&] { return Window(c.title).empty(); })) << "Escape did not cancel";
        EXPECT_EQ(Log().substr(logged), "");
        EXPECT_TRUE(WaitForKeyboard(main));
    }
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutWindowManager, KeyboardXvfb, ::testing::Values(false, true),
                         ProgramOnXvfbWithOrWithoutWm::Name);

}  // namespace
