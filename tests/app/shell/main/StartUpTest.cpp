// Start-up as a user meets it: the window, detection with its popups or
// its warning, the command-line path, and the window of another program
// that the start-up closes.
#include <algorithm>
#include <functional>

#include "common/PrivateMessages.h"
#include "app/shell/messwnd/MessWnd.h"
#include "platform/controls/ControlMessages.h"
#include "platform/dialog/MessageBox.h"
#include "platform/text/Cp932.h"
#include "platform/ui/WindowApi.h"
#include "tests/support/MainWindowFixture.h"

using namespace platform;

namespace {

const char kScanning[] = "ＣＯＭポートを検出しています．．．";
const char kFoundOnCom1[] = "COM1 に PX-LN4470 がみつかりました。";

using StartUp = MainWindowTest;

TEST_F(StartUp, ScanFindsTheAdapterAndReadsBothPorts) {
    SetAdapterSetting(1, 21, "7");  // dial completion timer
    SetAdapterSetting(2, 15, "5");  // incoming call type
    snapshotAtCommand = "AT\\T";
    Start();
    EXPECT_EQ(commands, (std::vector<std::string>{"AT", "ATE0V1", "ATI3", "ATE1", "AT\\T"}));
    EXPECT_EQ(popupAtCommand,
              (std::vector<std::string>{kScanning, kScanning, kScanning, kFoundOnCom1, kFoundOnCom1}));
    EXPECT_EQ(Wnd().StatusPopup(), nullptr) << "the popup closes after the pause";
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(Wnd().Link().IsActive());
    EXPECT_EQ(records[0].m_nModel, 1);
    EXPECT_EQ(records[0].m_anaDialFinishTimer, 7);
    EXPECT_EQ(records[1].m_anaTyakusinn, 5);
    EXPECT_EQ(Wnd().MessWndState(), MESSWND_HIDDEN);
    ASSERT_NE(Wnd().MessWnd(), nullptr);
    EXPECT_FALSE(IsWindowVisible(Wnd().MessWnd()->Handle()));
}

TEST_F(StartUp, CommandLineNamesPortAndModel) {
    const struct {
        std::vector<std::string> args;
        int port;
        bool scanned;
    } cases[] = {
        {{"2", "1"}, 2, false},  // the adapter is where the command line says
        {{"2", "2"}, 2, true},   // another model: the scan finds it again
        {{"3", "1"}, 2, true},   // another port
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        adapterPort = c.port;
        Start(c.args);
        EXPECT_EQ(app.CommandLine(), c.args[0] + " " + c.args[1]);
        EXPECT_TRUE(Wnd().Link().IsActive());
        EXPECT_EQ(Wnd().Link().ComPort(), c.port);
        const bool popupSeen = std::any_of(popupAtCommand.begin(), popupAtCommand.end(),
                                           [](const std::string& p) { return !p.empty(); });
        EXPECT_EQ(popupSeen, c.scanned);
        EXPECT_EQ(commands.back(), "AT\\T");
        DestroyWindow(main);
        headless::RunUntilIdle();
        TakeCommands();
        engine = std::make_unique<tasim::Engine>();
    }
}

TEST_F(StartUp, WithoutAdapterWarnsThenTheScreenWorks) {
    adapterPort = 0;
    Start();
    ASSERT_EQ(boxes, std::vector<std::string>{"Quilmo"});
    EXPECT_FALSE(Wnd().Link().IsActive());
    // It is the warning with its text: the same box shown again looks the same.
    MessageBox(main, Utf8ToCp932("ＣＯＭポートにＴＡがみつかりません"), "Quilmo", MB_ICONWARNING | MB_OK);
    ASSERT_EQ(boxImages.size(), 2u);
    EXPECT_TRUE(SamePixels(boxImages[0], boxImages[1]));
    EXPECT_EQ(Wnd().StatusPopup(), nullptr);
    EXPECT_EQ(GetFocus(), main);

    // The toggles still switch the records and the lamps.
    ClickSpot(SPOT_TOGGLE_RELAY);
    EXPECT_EQ(records[0].m_anaTyuukei, 1);
    EXPECT_TRUE(AreaEquals(Client(), Picture("TOPVIEW2"), CMainWnd::kLampRect[1][0]));
    Click(Centre(SPOT_MOTTO));
    EXPECT_EQ(Wnd().Screen(), SCREEN_MOTTO);
}

// The program writes why it passed over each port on standard error, so
// that the warning that no adapter was found can be understood.
TEST_F(StartUp, EachPortPassedOverSaysWhyOnStandardError) {
    const struct {
        int adapterPort;
        std::vector<std::string> args;
        std::string reasons;
    } cases[] = {
        {0, {}, "COM1: device missing\nCOM2: device missing\nCOM3: device missing\nCOM4: device missing\n"},
        {2, {"3", "1"}, "COM3: device missing (command line)\nCOM1: device missing\n"},
        {2, {"2", "2"}, "COM2: model 1 found, 2 asked (command line)\nCOM1: device missing\n"},
        {1, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reasons);
        adapterPort = c.adapterPort;
        testing::internal::CaptureStderr();
        Start(c.args);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.reasons);
        EXPECT_EQ(Wnd().Link().IsActive(), c.adapterPort != 0);
        DestroyWindow(main);
        headless::RunUntilIdle();
        engine = std::make_unique<tasim::Engine>();
    }
}

TEST_F(StartUp, WindowIsTheCaptionedPictureOfFixedSize) {
    const struct {
        Size screen;
        bool centred;
    } cases[] = {{{1024, 768}, false}, {{800, 600}, true}, {{640, 400}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen.cx);
        headless::Stop();
        ASSERT_TRUE(headless::Start(c.screen));
        adapterPort = 0;
        Start();
        EXPECT_EQ(GetWindowText(main), "Quilmo");
        EXPECT_EQ(GetClientRect(main), (Rect{0, 0, 630, 440}));
        const Rect frame = GetWindowRect(main);
        if (c.centred) {
            EXPECT_EQ(frame.left, (c.screen.cx - frame.Width()) / 2);
            EXPECT_EQ(frame.top, (c.screen.cy - frame.Height()) / 2);
        }
        EXPECT_EQ(GetWindowStyle(main) & (WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_THICKFRAME),
                  WS_CAPTION | WS_SYSMENU);
        EXPECT_GT(Wnd().ScreenAspectX(), 0);
        EXPECT_TRUE(AreaEquals(Client(), Picture("TOPVIEW"), {0, 0, 630, 40}));
        DestroyWindow(main);
        headless::RunUntilIdle();
    }
}

TEST_F(StartUp, ClosesTheWindowOfTheOlderProgram) {
    const uint64_t older = headless::AddForeignWindow(Utf8ToCp932("ｸｲﾙﾓ"));
    const uint64_t other = headless::AddForeignWindow("Quilmo helper");
    Start();
    EXPECT_EQ(headless::ForeignCloseCount(older), 1);
    EXPECT_EQ(headless::ForeignCloseCount(other), 0);
    EXPECT_TRUE(Running());
}

// The hidden AT command window can always be brought back: a showing after
// it hid itself (as minimizing does) or after it was hidden on request
// shows the same window again with all it logged, and the main window keeps
// the keyboard whenever it hides.
TEST_F(StartUp, AtCommandWindowHiddenAndShownAgainIsNeverLost) {
    Start({"1", "1"});  // no popup, no warning: nothing else moves the focus
    ASSERT_NE(Wnd().MessWnd(), nullptr);
    const Hwnd mess = Wnd().MessWnd()->Handle();
    EXPECT_EQ(GetFocus(), main) << "the start-up leaves the keyboard with the main window";
    const Hwnd log = GetDlgItem(Wnd().MessWnd()->LogPage(), IDC_ATLOG);
    const LResult logged = SendMessage(log, LB_GETCOUNT);
    EXPECT_GT(logged, 0);
    const struct {
        const char* name;
        std::function<void(Hwnd)> hide;
    } cases[] = {
        {"minimized", [](Hwnd w) { SendMessage(w, WM_SIZE, 1 /* minimized */, 0); }},
        {"hidden by the main window", [this](Hwnd) { PostMessage(main, UM_MESSWNDHIDE, 5, 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Wnd().ToggleMessWnd();
        headless::RunUntilIdle();
        EXPECT_EQ(Wnd().MessWndState(), MESSWND_SHOWN);
        EXPECT_TRUE(IsWindowVisible(mess));
        EXPECT_TRUE(GetFocus() == mess || IsChild(mess, GetFocus()));
        c.hide(mess);
        headless::RunUntilIdle();
        EXPECT_EQ(Wnd().MessWndState(), MESSWND_HIDDEN);
        EXPECT_FALSE(IsWindowVisible(mess));
        EXPECT_EQ(GetFocus(), main);
    }
    Wnd().ToggleMessWnd();
    headless::RunUntilIdle();
    EXPECT_EQ(Wnd().MessWnd()->Handle(), mess) << "the same window, not a new one";
    EXPECT_TRUE(IsWindowVisible(mess));
    EXPECT_EQ(SendMessage(log, LB_GETCOUNT), logged) << "the start-up's lines are all still there";
}

TEST(CommandLine, ArgumentsJoinedWhileTheyFitTheBuffer) {
    const std::string fits(kCommandLineSize - 3, '7');
    const struct {
        std::vector<std::string> args;
        std::string line;
    } cases[] = {
        {{}, ""},
        {{"2", "1"}, "2 1"},
        {{fits, "1"}, fits + " 1"},
        {{fits, "12"}, fits},
        {{std::string(263, '8')}, std::string(263, '8')},
        {{std::string(264, '8'), "2"}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CommandLineOf(c.args), c.line) << c.args.size();
    }
}

TEST_F(StartUp, AdapterTransactionsThroughTheProgramsSession) {
    Start();
    TakeCommands();
    EXPECT_EQ(app.Session().SendTaCommand(TA_SEND, "AT\\T1/1*31").answer, TaAnswer::Ok);
    EXPECT_EQ(TakeCommands(), std::vector<std::string>{"AT\\T1/1*31"});
    EXPECT_EQ(engine->State().ports[0].values[1], "1");
}

}  // namespace
