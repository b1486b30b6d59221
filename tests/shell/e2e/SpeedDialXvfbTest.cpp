// The real program on a virtual X server against tasim: speed-dial
// registration opened from the main screen, a number typed into slot 07 of
// TEL1 with real key presses, OK; the adapter receives that slot's command
// and nothing else. Skipped without Xvfb and xdotool.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>

#include "tests/support/ChildProcess.h"
#include "tests/support/Files.h"
#include "tests/support/TasimProcess.h"
#include "tests/support/Waiting.h"
#include "tests/support/XvfbSession.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ReadFile;
using testsupport::WaitUntil;

// The dialog template's size, and the place of slot 07's edit on the TEL1
// tab, in dialog units: the tab control at (10, 25), its page 10 and 28
// pixels inside, the edit at (18, 114) on the page, 49 x 12.
constexpr int kDialogCx = 303, kDialogCy = 249;

// Each test gets its own X server, a temporary folder holding a copy of the program and tasim's
// command log, and a tasim process; TearDown stops them all and deletes the folder.
class SpeedDialXvfb : public ::testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP in SetUp skips the test body as well, so a machine without the tools reports
        // a skip rather than a failure.
        if (!xvfb::Session::Available()) GTEST_SKIP() << "Xvfb or xdotool not installed";
        ASSERT_TRUE(m_x.Start()) << "Xvfb did not start";
        // mkdtemp rewrites the trailing XXXXXX in place, so once it returns non-null the array
        // itself holds the new folder's path.
        char pattern[] = "/tmp/quilmo-e2e-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
        fs::copy_file(QUILMO_EXECUTABLE, m_folder + "/quilmo");
        // The copy gets owner read, write and execute permission, so it can be started from the
        // temporary folder.
        fs::permissions(m_folder + "/quilmo", fs::perms::owner_all);
        m_log = m_folder + "/commands.log";
        ASSERT_TRUE(m_tasim.Start(TASIM_EXECUTABLE, {"--model", "1", "--log", m_log}));
    }

    void TearDown() override {
        // Stops the program first, then tasim, then the X server they both depend on.
        m_quilmo.Stop();
        m_tasim.Stop();
        m_x.Stop();
        // m_folder stays empty when SetUp skipped or failed before mkdtemp, so nothing is removed
        // then.
        if (!m_folder.empty()) fs::remove_all(m_folder);
    }

    // Returns the first id xdotool prints, or an empty string when no visible window matches; the
    // ^ and $ anchors keep titles that only contain name from matching.
    std::string Visible(const std::string& name) const {
        std::istringstream ids(m_x.Run("xdotool search --onlyvisible --name '^" + name + "$'"));
        std::string id;
        std::getline(ids, id);
        return id;
    }
    int Count(const std::string& name) const {
        std::istringstream ids(m_x.Run("xdotool search --onlyvisible --name '^" + name + "$'"));
        int n = 0;
        for (std::string id; std::getline(ids, id);) ++n;
        return n;
    }
    // Counts newline characters, so a last line not yet ended by its newline is not counted.
    size_t LogLines() const {
        const std::string log = ReadFile(m_log);
        return static_cast<size_t>(std::count(log.begin(), log.end(), '\n'));
    }
    void Click(const std::string& window, int x, int y) const {
        m_x.Run("xdotool mousemove --window " + window + " " + std::to_string(x) + " " + std::to_string(y) + " click 1");
    }

    xvfb::Session m_x;
    std::string m_folder, m_log;
    testsupport::ChildProcess m_quilmo;
    TasimProcess m_tasim;
};

// The base unit that makes n dialog units the given number of pixels.
int UnitFor(int pixels, int units, int divisor) {
    // Tries base units 1 to 39 and returns the first that rounds to pixels; with 303 units,
    // divisor 4 and a 530-pixel width, unit 6 gives 455 but unit 7 gives lround(530.25) = 530, so
    // 7.
    for (int unit = 1; unit < 40; ++unit) {
        if (static_cast<int>(std::lround(static_cast<double>(units) * unit / divisor)) == pixels) return unit;
    }
    // 0 means no unit in range fits; the caller asserts on it.
    return 0;
}

TEST_F(SpeedDialXvfb, ANumberTypedIntoSlot07OfTel1IsWrittenAsThatSlotsCommandAlone) {
    testsupport::ChildOptions options = m_x.On();
    options.env.push_back("QUILMO_COM1=" + m_tasim.Device());
    ASSERT_TRUE(m_quilmo.Start({m_folder + "/quilmo"}, options));
    // "AT\\T\n" in the log shows the program has started talking to the adapter.
    ASSERT_TRUE(WaitUntil([&] { return ReadFile(m_log).find("AT\\T\n") != std::string::npos; })) << ReadFile(m_log);
    // The status popup shares the main window's title; waiting for two windows and then one makes
    // sure it has come and gone, so Visible returns the main window and not the popup.
    ASSERT_TRUE(WaitUntil([&] { return Count("Quilmo") == 2; })) << "no status popup";
    ASSERT_TRUE(WaitUntil([&] { return Count("Quilmo") == 1; })) << "the status popup stays";
    const std::string main = Visible("Quilmo");

    Click(main, 317, 259);  // 短縮番号登録
    std::string dialog;
    ASSERT_TRUE(WaitUntil([&] { return !(dialog = Visible("短縮番号の登録")).empty(); })) << ReadFile(m_log);
    // Waits for the two commands the dialog sends on opening, then counts the log's lines so only
    // later ones are compared.
    ASSERT_TRUE(WaitUntil([&] { return ReadFile(m_log).find("AT\\T1\nAT\\T2\n") != std::string::npos; }));
    const size_t linesBefore = LogLines();

    std::istringstream geometry(m_x.Run("xdotool getwindowgeometry --shell " + dialog));
    int width = 0, height = 0;
    for (std::string line; std::getline(geometry, line);) {
        if (line.rfind("WIDTH=", 0) == 0) width = std::stoi(line.substr(6));
        if (line.rfind("HEIGHT=", 0) == 0) height = std::stoi(line.substr(7));
    }
    // The horizontal unit is over 4 and the vertical over 8, as in px and py below, so the
    // dialog's pixel size gives back both base units.
    const int ux = UnitFor(width, kDialogCx, 4), uy = UnitFor(height, kDialogCy, 8);
    ASSERT_TRUE(ux && uy) << width << " x " << height;
    const auto px = [&](int units) { return static_cast<int>(std::lround(units * ux / 4.0)); };
    const auto py = [&](int units) { return static_cast<int>(std::lround(units * uy / 8.0)); };
    // Aims at the edit's centre: the tab's offset, the page's fixed inset of 10 and 28 pixels, the
    // edit's place on the page and half its size; with ux 7, px(10) = lround(17.5) = 18.
    Click(dialog, px(10) + 10 + px(18) + px(49) / 2, py(25) + 28 + py(114) + py(12) / 2);
    m_x.Run("xdotool type --delay 20 0312345678");
    // Return confirms the dialog as OK, which sends the slot's command and closes it.
    m_x.Run("xdotool key Return");

    const std::string expected = "AT\\T1/0*070312345678#\n";
    ASSERT_TRUE(WaitUntil([&] { return ReadFile(m_log).find(expected) != std::string::npos; })) << ReadFile(m_log);
    ASSERT_TRUE(WaitUntil([&] { return Visible("短縮番号の登録").empty(); }));
    const std::string log = ReadFile(m_log);
    size_t start = 0;
    // Moves past linesBefore newlines, so the remainder is everything written after the dialog
    // opened; EXPECT_EQ then demands exactly the one command.
    for (size_t n = 0; n < linesBefore; ++n) start = log.find('\n', start) + 1;
    EXPECT_EQ(log.substr(start), expected);
}

}  // namespace
