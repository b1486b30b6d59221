// The real program on a virtual X server against tasim: speed-dial
// registration opened from the main screen, a number typed into slot 07 of
// TEL1 with real key presses, OK; the adapter receives the lists' reads as
// the dialog opens and that slot's command, nothing else. Skipped without Xvfb and xdotool.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>

#include "tests/app/shell/e2e/ProgramOnXvfb.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ReadFile;
using testsupport::WaitUntil;

// The dialog template's size, and the place of slot 07's edit on the TEL1
// tab, in dialog units: the tab control at (10, 25), its page 10 and 28
// pixels inside, the edit at (18, 114) on the page, 49 x 12.
constexpr int kDialogCx = 303, kDialogCy = 249;

class SpeedDialXvfb : public ProgramOnXvfb {};

// The base unit that makes n dialog units the given number of pixels.
int UnitFor(int pixels, int units, int divisor) {
    for (int unit = 1; unit < 40; ++unit) {
        if (static_cast<int>(std::lround(static_cast<double>(units) * unit / divisor)) == pixels) return unit;
    }
    return 0;
}

// By mouse: the spot, the edit and OK clicked, the number typed. The wire
// carries the lists read as the dialog opens and the one slot's command.
TEST_F(SpeedDialXvfb, ANumberTypedIntoSlot07OfTel1IsWrittenAsThatSlotsCommandAlone) {
    const std::string main = StartProgram();
    ASSERT_FALSE(main.empty());
    const size_t logged = ReadFile(m_log).size();

    ClickIn(main, 317, 259);  // 短縮番号登録
    std::string dialog;
    ASSERT_TRUE(WaitUntil([&] { return !(dialog = Window("短縮番号の登録")).empty(); })) << ReadFile(m_log);
    ASSERT_TRUE(WaitUntil([&] { return ReadFile(m_log).find("AT\\T1\nAT\\T2\n") != std::string::npos; }));

    const Size size = SizeOf(dialog);
    const int width = size.width, height = size.height;
    const int ux = UnitFor(width, kDialogCx, 4), uy = UnitFor(height, kDialogCy, 8);
    ASSERT_TRUE(ux && uy) << width << " x " << height;
    const auto px = [&](int units) { return static_cast<int>(std::lround(units * ux / 4.0)); };
    const auto py = [&](int units) { return static_cast<int>(std::lround(units * uy / 8.0)); };
    ClickIn(dialog, px(10) + 10 + px(18) + px(49) / 2, py(25) + 28 + py(114) + py(12) / 2);
    m_x.Run("xdotool type --delay 20 0312345678");
    ClickIn(dialog, px(185 + 25), py(225) + py(15) / 2);  // OK

    ASSERT_TRUE(WaitUntil([&] { return Window("短縮番号の登録").empty(); })) << ReadFile(m_log);
    const std::string want = "AT\\T1\nAT\\T2\nAT\\T1/0*070312345678#\n";
    EXPECT_TRUE(WaitUntil([&] { return ReadFile(m_log).substr(logged) == want; })) << ReadFile(m_log).substr(logged);
}

}  // namespace
