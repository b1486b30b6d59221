// The Orca screen reader over the real program, headless: Orca runs with
// speech off and its own home and preference folders (nothing of the
// user's is read, nothing is said aloud), and writes what it would say into
// its debug log. The program is driven with keys through the main screen,
// a setting page and the settings list, and the log must hold what a
// listener hears there.
// Skipped without Orca or where the accessibility bus cannot start.
#include <sstream>
#include <string>

#include "tests/app/shell/e2e/AccessibleProgram.h"
#include "tests/support/Files.h"

namespace {

using atspitest::Object;
using testsupport::WaitUntil;

class OrcaOverTheProgram : public AccessibleProgram {
protected:
    void SetUp() override {
        if (!xvfb::OnPath("orca")) GTEST_SKIP() << "orca not installed";
        AccessibleProgram::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(StartOrca()) << "Orca did not start";
        ASSERT_TRUE(WaitForKeyboard(m_main));
    }

    void TearDown() override {
        m_orca.Stop();
        AccessibleProgram::TearDown();
    }

    // Starts Orca and waits until it listens to the desktop.
    bool StartOrca() {
        const std::string home = m_folder + "/orca-home", prefs = home + "/prefs";
        std::filesystem::create_directories(prefs);
        // Orca writes its debug log through a buffer; line by line, a test
        // can wait for each thing said.
        testsupport::WriteFile(prefs + "/orca-customizations.py",
                               "import orca.debug\n"
                               "if orca.debug.debugFile:\n"
                               "    orca.debug.debugFile.reconfigure(line_buffering=True)\n");
        m_speech = home + "/debug.log";
        testsupport::ChildOptions options = m_x.On();
        for (const char* variable : {"HOME=", "XDG_CONFIG_HOME=/config", "XDG_DATA_HOME=/data", "XDG_CACHE_HOME=/cache"}) {
            const std::string entry(variable);
            const size_t equals = entry.find('=');
            options.env.push_back(entry.substr(0, equals + 1) + home + entry.substr(equals + 1));
        }
        options.env.push_back("LANG=C.UTF-8");
        return m_orca.Start({"orca", "--disable", "speech", "--disable", "braille", "--user-prefs", prefs,
                             "--debug-file=" + m_speech},
                            options) &&
               WaitUntil([&] { return Log().find("ORCA: Startup complete") != std::string::npos; });
    }

    std::string Log() const { return testsupport::ReadFile(m_speech); }

    // Waits until Orca has said something with text in it, in the log
    // from offset from on.
    bool Said(const std::string& text, size_t from = 0) const {
        return WaitUntil([&] {
            const std::string log = Log();
            for (size_t at = log.find("SPEECH OUTPUT: '", from); at != std::string::npos;
                 at = log.find("SPEECH OUTPUT: '", at + 1)) {
                if (log.substr(at, log.find('\n', at) - at).find(text) != std::string::npos) return true;
            }
            return false;
        });
    }

    std::string Speech() const {
        std::string lines;
        std::istringstream log(Log());
        for (std::string line; std::getline(log, line);) {
            if (line.find("SPEECH OUTPUT") != std::string::npos) lines += line + "\n";
        }
        return lines;
    }

    testsupport::ChildProcess m_orca;
    std::string m_speech;
};

TEST_F(OrcaOverTheProgram, SaysTheSpotsAndTheSettingsList) {
    ASSERT_TRUE(TabTo("設定の一覧表示"));
    EXPECT_TRUE(Said("設定の一覧表示 push button")) << Speech();
    const size_t opening = Log().size();
    Keys("Return");
    ASSERT_TRUE(WaitForWindow(ATSPI_ROLE_DIALOG, "設定値の一覧表示"));
    EXPECT_TRUE(Said("設定値の一覧表示 dialog", opening)) << Speech();
    // The control the dialog gives the focus to, said after its title.
    EXPECT_TRUE(Said("OK push button", opening)) << Speech();
    const size_t closing = Log().size();
    Keys("Escape");
    ASSERT_TRUE(WaitForNoWindow("設定値の一覧表示"));
    EXPECT_TRUE(Said("設定の一覧表示 push button", closing)) << Speech();
}

TEST_F(OrcaOverTheProgram, SaysTheControlsOfASettingPage) {
    ASSERT_TRUE(TabTo("もっと設定"));
    EXPECT_TRUE(Said("もっと設定 push button")) << Speech();
    Keys("Return");
    ASSERT_TRUE(TabTo("電話履歴")) << "no call history page spot";
    Keys("Return");
    ASSERT_TRUE(TabUntil([](const Object& o) { return o.Role() == ATSPI_ROLE_CHECK_BOX; }))
        << "Tab reached no check box of the page; Orca said:\n" << Speech();
    EXPECT_TRUE(Said("発信した電話番号を記録")) << Speech();
}

}  // namespace
