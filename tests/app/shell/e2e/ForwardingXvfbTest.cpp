// The forwarding dialog in the real program on a virtual X server against
// tasim, clicked with xdotool: a destination typed, OK, はい, and the
// adapter receives the forwarding block. Skipped without Xvfb and xdotool.
#include <filesystem>
#include <sstream>
#include <string>

#include "tests/app/shell/e2e/ProgramOnXvfb.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ReadFile;
using testsupport::WaitUntil;

// The dialogs' 9-point font has base units of 7 x 12 pixels: a dialog unit
// is 1.75 pixels across and 1.5 down.
int PxX(double dialogUnits) { return static_cast<int>(dialogUnits * 7 / 4 + 0.5); }
int PxY(double dialogUnits) { return static_cast<int>(dialogUnits * 12 / 8 + 0.5); }

class ForwardingXvfb : public ProgramOnXvfb {
};

TEST_F(ForwardingXvfb, DestinationTypedAndConfirmedReachesTheAdapterAsTheBlock) {
    const std::string main = StartProgram();
    ASSERT_FALSE(main.empty());

    const size_t logged = ReadFile(m_log).size();
    ClickIn(main, 371, 71);  // 着信転送／フリー転送
    std::string dialog;
    ASSERT_TRUE(WaitUntil([&] { return !(dialog = Window("着信転送／フリー転送")).empty(); })) << "no dialog";
    EXPECT_TRUE(WaitUntil([&] { return ReadFile(m_log).find("AT\\T3\n") != std::string::npos; }));

    // TEL1's destination: page origin 21,41 plus the edit at 38,18 (88 x 12).
    ClickIn(dialog, PxX(21 + 38 + 44), PxY(41 + 18 + 6));
    m_x.Run("xdotool type --delay 20 0398765432");
    ClickIn(dialog, PxX(185 + 25), PxY(250 + 7.5));  // OK
    std::string confirm;
    ASSERT_TRUE(WaitUntil([&] { return !(confirm = Window("設定の確認")).empty(); })) << "no confirmation";
    ClickIn(confirm, PxX(40 + 25), PxY(138 + 7.5));  // はい

    EXPECT_TRUE(WaitUntil([&] { return Window("着信転送／フリー転送").empty(); })) << "the dialog stays";
    // The contract check as the dialog opens, then the block, and nothing else.
    const std::string want = "AT\\T3\n" + kForwardingBlockTo0398765432;
    EXPECT_TRUE(WaitUntil([&] { return ReadFile(m_log).substr(logged) == want; })) << ReadFile(m_log).substr(logged);
}

}  // namespace
