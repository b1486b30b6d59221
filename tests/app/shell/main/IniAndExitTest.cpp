// Quilmo.ini read at start and written at every exit; the exit spot, the
// close box and the credits panel.
#include "platform/profile/PrivateProfile.h"
#include "platform/ui/WindowApi.h"
#include "app/shell/popups/MiniMess2.h"
#include "tests/support/MainWindowFixture.h"

using namespace platform;

namespace {

using IniFile = MainWindowTest;
using Exit = MainWindowTest;

// Without a file the defaults are balloon help on and an empty dial number; the close box writes
// exactly the three keys of the one section, with CRLF line ends.
TEST_F(IniFile, DefaultsWithoutAFileAndWrittenAtTheCloseBox) {
    adapterPort = 0;
    Start();
    EXPECT_TRUE(Wnd().Settings().BalloonHelp());
    EXPECT_STREQ(records[0].m_anaDialNo, "");
    headless::ClickCloseBox(main);
    headless::RunUntilIdle();
    EXPECT_FALSE(Running());
    EXPECT_TRUE(headless::QuitSeen());
    EXPECT_EQ(ReadIni(), "[Quilmo]\r\nDialNo=\r\nSubDialNo=\r\nBalloonHelp=1\r\n");
}

TEST_F(IniFile, ValuesReadAndWrittenBack) {
    const std::string forty(40, '7');
    // Any BalloonHelp value other than 0 reads as on and is written back as 1; section and key
    // names match in any case, and a 40-digit DialNo is cut to its first 39 digits.
    const struct {
        std::string file;
        bool balloonHelp;
        std::string dialNo;
        std::string written;
    } cases[] = {
        {"[Quilmo]\r\nBalloonHelp=5\r\n", true, "", "BalloonHelp=1"},
        {"[Quilmo]\r\nBalloonHelp=-1\r\n", true, "", "BalloonHelp=1"},
        {"[quilmo]\r\nballoonhelp=0\r\n", false, "", "BalloonHelp=0"},
        {"[Quilmo]\r\nDialNo=" + forty + "\r\nSubDialNo=12\r\n", true, forty.substr(0, 39),
         "DialNo=" + forty.substr(0, 39) + "\r\nSubDialNo=12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // The [Ports] section comes first and must still start the file after the exit's write, so
        // writing the settings leaves the other sections in place.
        WriteIni("[Ports]\r\nCOM1=/dev/ttyUSB0\r\n" + c.file);
        adapterPort = 0;
        Start();
        EXPECT_EQ(Wnd().Settings().BalloonHelp(), c.balloonHelp);
        EXPECT_EQ(records[0].m_anaDialNo, c.dialNo);
        EXPECT_STREQ(records[1].m_anaDialNo, "") << "only TEL1 takes the numbers";
        PostMessage(main, WM_CLOSE);
        headless::RunUntilIdle();
        ASSERT_FALSE(Running());
        const std::string ini = ReadIni();
        EXPECT_NE(ini.find(c.written), std::string::npos) << ini;
        EXPECT_EQ(ini.find("[Ports]\r\nCOM1=/dev/ttyUSB0\r\n"), 0u) << ini;
    }
}

TEST_F(IniFile, AFileNotReadWholeIsLeftAsItIs) {
    // The comment line of kMaxProfileBytes characters makes the file larger than can be read
    // whole; the exit then leaves its bytes as they are.
    const std::string large = "[Ports]\r\nCOM1=/dev/ttyUSB0\r\n;" + std::string(kMaxProfileBytes, 'x') + "\r\n";
    WriteIni(large);
    adapterPort = 0;
    Start();
    PostMessage(main, WM_CLOSE);
    headless::RunUntilIdle();
    ASSERT_FALSE(Running());
    EXPECT_TRUE(ReadIni() == large) << "a file too large to read is not replaced by the three keys";
}

// The values held come from no file when it could not be read at the start:
// a file that can be read by the exit still keeps what it holds.
TEST_F(IniFile, AFileNotReadWholeAtTheStartIsLeftAtTheExit) {
    // The start finds the file too large, then a small file replaces it before the exit; since the
    // values held came from no file, the exit does not overwrite what the new file holds.
    WriteIni("[Quilmo]\r\n;" + std::string(kMaxProfileBytes, 'x') + "\r\n");
    adapterPort = 0;
    Start();
    const std::string userFile = "[Quilmo]\r\nDialNo=0311\r\nBalloonHelp=0\r\n";
    WriteIni(userFile);
    PostMessage(main, WM_CLOSE);
    headless::RunUntilIdle();
    ASSERT_FALSE(Running());
    EXPECT_EQ(ReadIni(), userFile);
}

TEST_F(Exit, ExitSpotSendsSetting37ThenCloses) {
    // With an adapter on port 1 the exit sends setting 37; with none, nothing is sent. Each round
    // removes the ini so the next one starts without a file.
    for (int port : {1, 0}) {
        SCOPED_TRACE(port);
        adapterPort = port;
        Start();
        TakeCommands();
        ClickSpot(SPOT_EXIT);
        EXPECT_EQ(TakeCommands(), port ? std::vector<std::string>{"AT\\T1/9*#"} : std::vector<std::string>{});
        EXPECT_FALSE(Running());
        EXPECT_TRUE(headless::QuitSeen());
        EXPECT_NE(ReadIni().find("BalloonHelp=1"), std::string::npos);
        std::remove(IniPath().c_str());
    }
}

// A refused setting 37 is said as any refused write is, and the program
// still closes.
TEST_F(Exit, ARefusedSetting37IsSaidBeforeClosing) {
    Start();
    TakeCommands();
    const size_t boxesAtStart = boxTexts.size();
    // The fault makes the simulated adapter refuse the setting-37 command; the program then sends
    // AT\T after the refused write, shows one box naming ERROR, and still closes.
    engine->AddFault(tasim::Fault::Make(tasim::FaultKind::Error, "AT\\T1/9*", 1));
    ClickSpot(SPOT_EXIT);
    EXPECT_EQ(TakeCommands(), (std::vector<std::string>{"AT\\T1/9*#", "AT\\T"}));
    ASSERT_EQ(boxTexts.size(), boxesAtStart + 1);
    EXPECT_NE(boxTexts.back().find("ERROR"), std::string::npos) << boxTexts.back();
    EXPECT_FALSE(Running());
}

TEST_F(Exit, CreditsWithTheKeyIHeldCloseAfterSeventeenTicks) {
    Start();
    TakeCommands();
    headless::KeyDown('I');
    headless::Click(main, Centre(SPOT_EXIT));
    headless::RunUntilIdle();
    headless::KeyUp('I');
    EXPECT_EQ(TakeCommands(), std::vector<std::string>{"AT\\T1/9*#"});
    ASSERT_NE(Wnd().Credits(), nullptr);
    EXPECT_TRUE(IsWindowVisible(Wnd().Credits()->Handle()));
    EXPECT_FALSE(GetWindowRect(Wnd().Credits()->Handle()).IsEmpty());
    // At 500 ms a tick, 3 + 13 = 16 ticks still leave the credits up; the 17th closes the program,
    // which writes its section on the way out.
    headless::AdvanceClock(3 * 500);
    Snapshot("credits.png");
    headless::AdvanceClock(13 * 500);
    EXPECT_TRUE(Running());
    headless::AdvanceClock(500);
    headless::RunUntilIdle();
    EXPECT_FALSE(Running());
    EXPECT_NE(ReadIni().find("[Quilmo]"), std::string::npos);
}

}  // namespace
