// The real program on a virtual X server among other clients: a Japanese
// name typed with real key events into the Save As dialog names the file;
// what the program copies another client reads, and a number another
// client copied is pasted into a speed-dial slot and written; with a window
// manager, the keyboard comes back to the settings list each time the
// overwrite question and the Save As dialog close together. Skipped
// without Xvfb, xdotool or xclip.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/app/shell/e2e/ProgramOnXvfb.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ReadFile;
using testsupport::WaitUntil;

// The base unit that makes n dialog units the given number of pixels.
int UnitFor(int pixels, int units, int divisor) {
    for (int unit = 1; unit < 40; ++unit) {
        if (static_cast<int>(std::lround(static_cast<double>(units) * unit / divisor)) == pixels) return unit;
    }
    return 0;
}

class DesktopXvfb : public ProgramOnXvfb {
protected:
    void SetUp() override {
        ProgramOnXvfb::SetUp();
        if (IsSkipped()) return;
        if (!xvfb::OnPath("xclip")) GTEST_SKIP() << "xclip not installed";
    }

    // Clicks the centre of a control given in the dialog units of a dialog
    // whose client area is cx x cy units.
    void ClickControl(const std::string& window, int cx, int cy, int x, int y, int w, int h) {
        const Size size = SizeOf(window);
        const long px = std::lround((x + w / 2.0) * size.width / cx);
        const long py = std::lround((y + h / 2.0) * size.height / cy);
        ClickIn(window, static_cast<int>(px), static_cast<int>(py));
    }

    // Opens the settings list and its Save As dialog, with the pointer on
    // the name edit.
    std::string OpenSaveAs(const std::string& main, std::string* list) {
        if (Window("設定値の一覧表示").empty()) ClickIn(main, 247, 378);  // 設定の一覧表示
        if (!WaitUntil([&] { return !(*list = Window("設定値の一覧表示")).empty(); })) return {};
        ClickControl(*list, 299, 249, 15, 205, 55, 15);  // 設定の保存
        std::string save;
        if (!WaitUntil([&] { return !(save = Window("名前を付けて保存")).empty(); })) return {};
        ClickControl(save, 280, 170, 60, 133, 152, 12);  // the file name
        return save;
    }
};

TEST_F(DesktopXvfb, AJapaneseNameTypedIntoSaveAsNamesTheFileAndItsTextIsCopiedOut) {
    const std::string main = StartProgram();
    ASSERT_FALSE(main.empty());
    std::string list;
    const std::string save = OpenSaveAs(main, &list);
    ASSERT_FALSE(save.empty());
    m_x.Run("xdotool type --window " + save + " '" + m_folder + "/'");
    // Real key events of keysyms that name Japanese characters.
    m_x.Run("xdotool type --delay 40 '設定テスト'");
    m_x.Run("xdotool key ctrl+a ctrl+c");
    EXPECT_TRUE(WaitUntil([&] { return m_x.Run("xclip -o -selection clipboard") == m_folder + "/設定テスト"; }))
        << m_x.Run("xclip -o -selection clipboard");
    m_x.Run("xdotool key Return");
    EXPECT_TRUE(WaitUntil([&] { return fs::exists(m_folder + "/設定テスト.apd"); }));
}

TEST_F(DesktopXvfb, ANumberCopiedByAnotherClientIsPastedIntoASpeedDialSlotAndWritten) {
    const std::string main = StartProgram();
    ASSERT_FALSE(main.empty());
    // Another client holds the clipboard for as long as it runs.
    const std::string number = m_folder + "/number.txt";
    { std::ofstream(number) << "0312345678"; }
    testsupport::ChildProcess clip;
    ASSERT_TRUE(clip.Start({"xclip", "-quiet", "-selection", "clipboard", number}, m_x.On()));
    ASSERT_TRUE(WaitUntil([&] { return m_x.Run("xclip -o -selection clipboard") == "0312345678"; }));
    ClickIn(main, 317, 259);  // 短縮番号登録
    std::string dialog;
    ASSERT_TRUE(WaitUntil([&] { return !(dialog = Window("短縮番号の登録")).empty(); }));
    ASSERT_TRUE(WaitUntil([&] { return Log().find("AT\\T1\nAT\\T2\n") != std::string::npos; }));
    // Slot 07 of TEL1: the tab control at (10, 25), its page 10 and 28
    // pixels inside, the edit at (18, 114) on the page, 49 x 12 units.
    const Size size = SizeOf(dialog);
    const int ux = UnitFor(size.width, 303, 4), uy = UnitFor(size.height, 249, 8);
    ASSERT_TRUE(ux && uy) << size.width << " x " << size.height;
    const auto px = [&](int units) { return static_cast<int>(std::lround(units * ux / 4.0)); };
    const auto py = [&](int units) { return static_cast<int>(std::lround(units * uy / 8.0)); };
    ClickIn(dialog, px(10) + 10 + px(18) + px(49) / 2, py(25) + 28 + py(114) + py(12) / 2);
    m_x.Run("xdotool key ctrl+v");
    m_x.Run("xdotool key Return");
    EXPECT_TRUE(WaitUntil([&] { return Logged("AT\\T1/0*070312345678#"); })) << Log();
}

TEST_F(DesktopXvfb, TheListKeepsTheKeyboardAfterTheOverwriteQuestionAndSaveAsCloseTogether) {
    ASSERT_TRUE(StartWindowManager());
    const std::string main = StartProgram();
    ASSERT_FALSE(main.empty());
    const std::string path = m_folder + "/kept.apd";
    for (int run = 0; run < 20; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        std::string list;
        const std::string save = OpenSaveAs(main, &list);
        ASSERT_FALSE(save.empty());
        // Real key events: they go where the display has its focus.
        m_x.Run("xdotool key ctrl+a");
        m_x.Run("xdotool type '" + path + "'");
        m_x.Run("xdotool key Return");
        if (run > 0) {
            // The question shares the dialog's title: two such windows.
            ASSERT_TRUE(WaitUntil([&] { return Windows("名前を付けて保存").size() == 2; }));
            m_x.Run("xdotool key y");
        }
        ASSERT_TRUE(WaitUntil([&] { return Windows("名前を付けて保存").empty() && fs::exists(path); }));
        EXPECT_TRUE(WaitUntil([&] { return ActiveWindow() == list; })) << ActiveWindow() << " not " << list;
    }
    // The list answers the keyboard: Escape closes it.
    m_x.Run("xdotool key Escape");
    EXPECT_TRUE(WaitUntil([&] { return Window("設定値の一覧表示").empty(); }));
    EXPECT_EQ(ActiveWindow(), main);
}

TEST_F(DesktopXvfb, TheMainWindowKeepsTheKeyboardAfterTheConfirmationAndForwardingCloseTogether) {
    ASSERT_TRUE(StartWindowManager());
    const std::string main = StartProgram();
    ASSERT_FALSE(main.empty());
    for (int run = 0; run < 20; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        ClickIn(main, 371, 71);  // 着信転送／フリー転送
        std::string dialog;
        ASSERT_TRUE(WaitUntil([&] { return !(dialog = Window("着信転送／フリー転送")).empty(); }));
        ASSERT_TRUE(WaitUntil([&] { return ActiveWindow() == dialog; }));
        m_x.Run("xdotool key Return");  // OK
        std::string confirm;
        ASSERT_TRUE(WaitUntil([&] { return !(confirm = Window("設定の確認")).empty(); }));
        ASSERT_TRUE(WaitUntil([&] { return ActiveWindow() == confirm; }));
        m_x.Run("xdotool key Return");  // はい
        ASSERT_TRUE(WaitUntil([&] { return Window("着信転送／フリー転送").empty() && Window("設定の確認").empty(); }));
        EXPECT_TRUE(WaitUntil([&] { return ActiveWindow() == main; })) << ActiveWindow() << " not " << main;
    }
    // The main window answers the keyboard: Tab marks a spot, Enter on
    // はじめの設定 opens the wizard.
    m_x.Run("xdotool key Tab Return");
    ASSERT_TRUE(WaitUntil([&] { return !Window("はじめの設定").empty(); }));
    m_x.Run("xdotool key Escape");
    EXPECT_TRUE(WaitUntil([&] { return Window("はじめの設定").empty() && ActiveWindow() == main; }));
}

}  // namespace
