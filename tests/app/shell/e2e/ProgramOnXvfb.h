#pragma once
// The real program on a virtual X server against tasim on a pseudo-terminal,
// driven with xdotool at client coordinates: what the end-to-end tests
// share. Each test runs a copy of the program from a folder of its own (the
// program keeps Quilmo.ini beside itself) and reads tasim's command log.
// Skipped without Xvfb, xdotool and xwd.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <stdlib.h>

#include "tests/support/ChildProcess.h"
#include "tests/support/Files.h"
#include "tests/support/TasimProcess.h"
#include "tests/support/Waiting.h"
#include "tests/support/XvfbSession.h"

// The forwarding block the adapter receives when the forwarding dialog is
// confirmed in the factory state with 0398765432 as TEL1's destination
// (common mode: TEL2 gets TEL1's values).
inline const std::string kForwardingBlockTo0398765432 =
    "AT\\T1/2*20398765432#\nAT\\T1/2*8#\nAT\\T1/2*35\nAT\\T1/2*70\nAT\\T1/2*42\nAT\\T1/2*5\nAT\\T1/2*6\n"
    "AT\\T1/9*90\nAT\\T2/2*20398765432#\nAT\\T2/2*8#\nAT\\T2/2*35\nAT\\T2/2*70\nAT\\T2/2*42\nAT\\T2/2*5\n"
    "AT\\T2/2*6\n";

class ProgramOnXvfb : public ::testing::Test {
protected:
    struct Size {
        int width = 0, height = 0;
    };

    void SetUp() override {
        if (!xvfb::Session::Available() || !xvfb::OnPath("xwd")) GTEST_SKIP() << "Xvfb, xdotool or xwd not installed";
        ASSERT_TRUE(m_x.Start()) << "Xvfb did not start";
        char pattern[] = "/tmp/quilmo-e2e-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
        std::filesystem::copy_file(QUILMO_EXECUTABLE, m_folder + "/quilmo");
        std::filesystem::permissions(m_folder + "/quilmo", std::filesystem::perms::owner_all);
        m_log = m_folder + "/commands.log";
        ASSERT_TRUE(StartTasim());
    }

    // (Re)starts tasim in its factory state with these arguments added (a
    // fault plan, --paced); the program started next talks to it.
    bool StartTasim(const std::vector<std::string>& extra = {}) {
        m_tasim.Stop();
        std::filesystem::remove(m_log);
        std::vector<std::string> args = {"--model", "1", "--log", m_log};
        args.insert(args.end(), extra.begin(), extra.end());
        return m_tasim.Start(TASIM_EXECUTABLE, args);
    }

    void TearDown() override {
        m_quilmo.Stop();
        m_tasim.Stop();
        m_wm.Stop();
        m_x.Stop();
        if (!m_folder.empty()) std::filesystem::remove_all(m_folder);
    }

    // What tasim has received, one command per line.
    std::string Log() const { return testsupport::ReadFile(m_log); }
    bool Logged(const std::string& line) const { return Log().find(line + "\n") != std::string::npos; }

    // The visible windows with this title, and the first of them (empty
    // when there is none).
    std::vector<std::string> Windows(const std::string& title) const {
        std::istringstream ids(m_x.Run("xdotool search --onlyvisible --name '^" + title + "$'"));
        std::vector<std::string> windows;
        for (std::string id; std::getline(ids, id);) windows.push_back(id);
        return windows;
    }
    std::string Window(const std::string& title) const {
        const std::vector<std::string> windows = Windows(title);
        return windows.empty() ? std::string() : windows.front();
    }

    Size SizeOf(const std::string& window) const {
        std::istringstream lines(m_x.Run("xdotool getwindowgeometry --shell " + window));
        Size size;
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("WIDTH=", 0) == 0) size.width = std::stoi(line.substr(6));
            if (line.rfind("HEIGHT=", 0) == 0) size.height = std::stoi(line.substr(7));
        }
        return size;
    }

    // What a window shows, as a digest of its pixels.
    std::string Picture(const std::string& window) const { return m_x.Run("xwd -silent -id " + window + " | md5sum"); }

    void ClickIn(const std::string& window, int x, int y) const {
        m_x.Run("xdotool mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y) + " click 1");
    }

    // Starts openbox on the display before the program.
    bool StartWindowManager() { return m_withWm = m_x.StartOpenbox(m_wm); }

    // Real key events (xdotool key names, separated by spaces): they go
    // where the display has its focus.
    void Keys(const std::string& keys) const { m_x.Run("xdotool key --delay 40 " + keys); }
    void Type(const std::string& text) const { m_x.Run("xdotool type --delay 30 '" + text + "'"); }

    // The window the window manager names active; empty without one.
    std::string ActiveWindow() const { return Trimmed(m_x.Run("xdotool getactivewindow")); }

    // The top-level window that has the keyboard: with a window manager the
    // active one, without one the window holding the display's focus.
    std::string KeyboardWindow() const {
        if (m_withWm) return ActiveWindow();
        return Trimmed(m_x.Run("xdotool getwindowfocus -f"));
    }

    // Waits until window has the keyboard; false when it never gets it.
    bool WaitForKeyboard(const std::string& window) const {
        return testsupport::WaitUntil([&] { return KeyboardWindow() == window; });
    }

    // Clicks and waits until the window shows the effect.
    void ClickAndSee(const std::string& window, int x, int y) const {
        const std::string before = Picture(window);
        ClickIn(window, x, y);
        EXPECT_TRUE(testsupport::WaitUntil([&] { return Picture(window) != before; }))
            << "nothing changed at " << x << "," << y;
    }

    // Starts the program against tasim and waits until its screen takes
    // clicks: detection ends with the full read under the status popup
    // (which shares the main window's title), and the screen is ready once
    // the popup has come and gone. env: NAME=value entries added to the
    // program's environment. The main window, or empty with a failure.
    std::string StartProgram(const std::vector<std::string>& env = {}) {
        testsupport::ChildOptions options = m_x.On();
        options.env.push_back("QUILMO_COM1=" + m_tasim.Device());
        options.env.insert(options.env.end(), env.begin(), env.end());
        if (!m_quilmo.Start({m_folder + "/quilmo"}, options)) {
            ADD_FAILURE() << "the program did not start";
            return {};
        }
        using testsupport::WaitUntil;
        if (!WaitUntil([&] { return Logged("AT\\T"); })) {
            ADD_FAILURE() << "no detection; the adapter saw:\n" << Log();
            return {};
        }
        if (!WaitUntil([&] { return Windows("Quilmo").size() == 2; })) {
            ADD_FAILURE() << "no status popup";
            return {};
        }
        if (!WaitUntil([&] { return Windows("Quilmo").size() == 1; })) {
            ADD_FAILURE() << Windows("Quilmo").size() << " windows named Quilmo: the status popup stays, or a "
                          << "message box came; the adapter saw:\n" << Log();
            return {};
        }
        return Window("Quilmo");
    }

    static std::string Trimmed(std::string text) {
        while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
        return text;
    }

    xvfb::Session m_x;
    std::string m_folder, m_log;
    testsupport::ChildProcess m_quilmo, m_wm;
    bool m_withWm = false;
    TasimProcess m_tasim;
};

// The same tests with the openbox window manager (true) and on a bare X
// server (false): a user may run either.
class ProgramOnXvfbWithOrWithoutWm : public ProgramOnXvfb, public ::testing::WithParamInterface<bool> {
public:
    static std::string Name(const ::testing::TestParamInfo<bool>& info) {
        return info.param ? "Openbox" : "NoWindowManager";
    }

protected:
    void SetUp() override {
        ProgramOnXvfb::SetUp();
        if (IsSkipped() || HasFatalFailure() || !GetParam()) return;
        if (!xvfb::OnPath("openbox")) GTEST_SKIP() << "openbox not installed";
        ASSERT_TRUE(StartWindowManager()) << "openbox did not start";
    }
};
