// The main screen's spots: press and release as seen on the screen, the
// lamps, the toggles' commands, the sub-screens and the settings re-read.
#include <algorithm>

#include "platform/text/Cp932.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/headless/Headless.h"
#include "tests/support/MainWindowFixture.h"

using namespace platform;

namespace {

// True when the client image shows the base picture everywhere but in the
// rectangles, where it shows the other one.
bool OnlyAreasFrom(const Surface& client, const char* base, const char* other, const std::vector<Rect>& areas) {
    for (int y = 0; y < 440; ++y) {
        for (int x = 0; x < 630; ++x) {
            const bool inside = std::any_of(areas.begin(), areas.end(), [&](const Rect& r) { return r.Contains({x, y}); });
            const char* expected = inside ? other : base;
            if (client.PixelAt(x, y) != Picture(expected).Pixels().PixelAt(x, y)) return false;
        }
    }
    return true;
}

using Spots = MainWindowTest;

TEST_F(Spots, PressShowsThePressedPictureOnlyAtTheSpot) {
    Start();
    // Balloon help is on at start: spot 13 shows its switched-on look.
    const Rect balloonSpot = Wnd().TopSpot(SPOT_BALLOON_HELP);
    EXPECT_TRUE(AreaEquals(Client(), Picture("TOPVIEW2"), balloonSpot));
    TakeCommands();
    for (int spot : {SPOT_INITIAL_SETUP, SPOT_FORWARDING, SPOT_TOGGLE_RELAY, SPOT_SPEED_DIAL, SPOT_EXIT}) {
        SCOPED_TRACE(spot);
        const Rect rc = Wnd().TopSpot(spot);
        headless::MouseDown(main, Centre(rc));
        headless::RunUntilIdle();
        EXPECT_TRUE(OnlyAreasFrom(Client(), "TOPVIEW", "TOPVIEW2", {rc, balloonSpot}));
        if (spot == SPOT_INITIAL_SETUP) Snapshot("pressed.png");
        // Released outside the spot, inside the window: nothing runs.
        headless::MouseUp(main, {600, 20});
        headless::RunUntilIdle();
        EXPECT_TRUE(AreaEquals(Client(), Picture("TOPVIEW"), rc));
        EXPECT_EQ(Wnd().PressedSpot(), kTopSpotCount);
        headless::AdvanceClock(1000);
    }
    EXPECT_TRUE(TakeCommands().empty());
    EXPECT_TRUE(Running());
}

TEST_F(Spots, DisabledSpotsShowNothingAndDoNothing) {
    Start();
    const Surface before = Client();
    for (int spot : {10, 11, 12, 16}) {
        headless::MouseDown(main, Centre(spot));
        headless::RunUntilIdle();
        EXPECT_EQ(Wnd().PressedSpot(), kTopSpotCount) << spot;
        headless::MouseUp(main, Centre(spot));
        headless::RunUntilIdle();
        headless::AdvanceClock(1000);
    }
    EXPECT_TRUE(SamePixels(before, Client()));
}

TEST_F(Spots, DoubleClickOnAToggleActsTwice) {
    Start();
    TakeCommands();
    headless::Click(main, Centre(SPOT_TOGGLE_CALLBACK));
    headless::Click(main, Centre(SPOT_TOGGLE_CALLBACK));
    headless::RunUntilIdle();
    EXPECT_EQ(TakeCommands(), (std::vector<std::string>{"AT\\T1/1*1", "AT\\T2/1*0", "AT\\T1/1*0", "AT\\T2/1*1"}));
    EXPECT_EQ(records[1].m_anaCallBack, 1);
}

TEST_F(Spots, TogglesWriteBothPortsAndLightTheLamps) {
    SetAdapterSetting(1, 8, "0311112222");  // TEL1 has a forwarding destination, TEL2 none
    Start();
    TakeCommands();
    ClickSpot(SPOT_TOGGLE_RELAY);
    ClickSpot(SPOT_TOGGLE_RELAY);
    ClickSpot(SPOT_TOGGLE_FORWARDING);
    EXPECT_EQ(TakeCommands(), (std::vector<std::string>{"AT\\T1/1*31", "AT\\T2/1*30",    // relay TEL1
                                                        "AT\\T1/1*30", "AT\\T2/1*31",    // relay TEL2
                                                        "AT\\T1/2*1", "AT\\T2/2*1"}));  // both forward
    EXPECT_EQ(engine->State().ports[1].values[1], "1");
    EXPECT_EQ(engine->State().ports[1].values[7], "1");
    const Surface client = Client();
    // Forwarding is on for both, but only TEL1 has somewhere to forward to.
    EXPECT_TRUE(AreaEquals(client, Picture("TOPVIEW2"), CMainWnd::kLampRect[0][0]));
    EXPECT_TRUE(AreaEquals(client, Picture("TOPVIEW"), CMainWnd::kLampRect[0][1]));
    EXPECT_TRUE(AreaEquals(client, Picture("TOPVIEW"), CMainWnd::kLampRect[1][0]));
    EXPECT_TRUE(AreaEquals(client, Picture("TOPVIEW2"), CMainWnd::kLampRect[1][1]));
}

// With no forwarding destination on either port, the forwarding toggle
// sends nothing, lights nothing and says what the forwarding dialog says.
TEST_F(Spots, ForwardingWithoutAnyDestinationIsRefusedWithTheDialogsWords) {
    Start();
    TakeCommands();
    for (int press = 0; press < 2; ++press) {
        boxes.clear();
        boxTexts.clear();
        ClickSpot(SPOT_TOGGLE_FORWARDING);
        ASSERT_EQ(boxTexts.size(), 1u);
        EXPECT_EQ(boxes[0], "設定エラー");
        EXPECT_EQ(boxTexts[0], "転送先番号のないＴＥＬ１、ＴＥＬ２はセットできません。転送先番号を入力してください。");
        EXPECT_TRUE(TakeCommands().empty());
        EXPECT_EQ(records[0].m_anaTyakusinnTennsou, 0);
        EXPECT_EQ(records[1].m_anaTyakusinnTennsou, 0);
    }
    EXPECT_EQ(engine->State().ports[0].values[7], "0");
    EXPECT_EQ(engine->State().ports[1].values[7], "0");
}

// A toggle whose write the adapter refuses or does not answer says so in a
// sentence and names the port, the setting and the answer, and the lamps
// show what the adapter holds; without an adapter the toggle works offline
// and says nothing.
TEST_F(Spots, ATogglesFailureIsSaidAndTheLampsShowTheAdapter) {
    const struct {
        tasim::FaultKind fault;
        const char* answer;
    } cases[] = {
        {tasim::FaultKind::Error, "ERROR"},
        {tasim::FaultKind::Silence, "応答なし"},
    };
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        engine->ClearFaults();
        engine->AddFault(tasim::Fault::Make(c.fault, "AT\\T1/1*3"));
        boxes.clear();
        boxTexts.clear();
        ClickSpot(SPOT_TOGGLE_RELAY);  // TEL1 on
        ASSERT_EQ(boxTexts.size(), 1u);
        EXPECT_EQ(boxes[0], "Quilmo");
        EXPECT_EQ(boxTexts[0], "次の切り替えはＴＡが受け付けませんでした。もう一度押して切り替えてください。\nＴＥＬ１ " +
                                   Cp932ToUtf8(SettingNameTable[1]) + "：" + c.answer);
        EXPECT_EQ(records[0].m_anaTyuukei, 0);
        EXPECT_TRUE(AreaEquals(Client(), Picture("TOPVIEW"), CMainWnd::kLampRect[1][0]));
    }
}

TEST_F(Spots, OfflineATogglesLampsChangeAndNothingIsSaid) {
    adapterPort = 0;
    Start();
    boxTexts.clear();
    ClickSpot(SPOT_TOGGLE_RELAY);
    EXPECT_TRUE(boxTexts.empty());
    EXPECT_EQ(records[0].m_anaTyuukei, 1);
    EXPECT_TRUE(AreaEquals(Client(), Picture("TOPVIEW2"), CMainWnd::kLampRect[1][0]));
}

TEST_F(Spots, LampsAtStartFollowTheAdapter) {
    SetAdapterSetting(1, 7, "1");
    SetAdapterSetting(2, 7, "1");
    SetAdapterSetting(2, 8, "0399998888");
    SetAdapterSetting(1, 1, "1");
    SetAdapterSetting(1, 0, "2");
    SetAdapterSetting(2, 0, "1");
    Start();
    Snapshot("lamps.png");
    const Surface client = Client();
    const bool lit[3][2] = {{false, true}, {true, false}, {true, true}};
    for (int row = 0; row < 3; ++row) {
        for (int port = 0; port < 2; ++port) {
            EXPECT_TRUE(AreaEquals(client, Picture(lit[row][port] ? "TOPVIEW2" : "TOPVIEW"),
                                   CMainWnd::kLampRect[row][port]))
                << "row " << row << " TEL" << port + 1;
        }
    }
}

TEST_F(Spots, SubScreensAndBack) {
    Start();
    const Rect caption{19, 353, 431, 419};
    const struct {
        int spot;
        int screen;
        const char* picture;
        Point back;
    } cases[] = {{SPOT_MOTTO, SCREEN_MOTTO, "MOTTO", {520, 387}}, {SPOT_SARANI, SCREEN_SARANI, "SARANI", {520, 387}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        ClickSpot(c.spot);
        EXPECT_EQ(Wnd().Screen(), c.screen);
        Surface client = Client();
        EXPECT_TRUE(AreaEquals(client, Picture(c.picture), {0, 0, 630, caption.top}));
        EXPECT_TRUE(AreaEquals(client, Picture(c.picture), {caption.right, caption.top, 630, 440}));
        EXPECT_EQ(Wnd().Caption().ShownAnchor(), caption);
        Snapshot(c.screen == SCREEN_MOTTO ? "motto.png" : "sarani.png");
        // A press on the back button shows its pressed look.
        headless::MouseDown(main, c.back);
        headless::RunUntilIdle();
        const Rect back{455, 357, 586, 417};
        EXPECT_TRUE(AreaEquals(Client(), Picture((std::string(c.picture) + "2").c_str()), back));
        headless::MouseUp(main, c.back);
        headless::RunUntilIdle();
        headless::AdvanceClock(1000);
        EXPECT_EQ(Wnd().Screen(), SCREEN_TOP);
        EXPECT_TRUE(AreaEquals(Client(), Picture("TOPVIEW"), {0, 0, 630, 330}));
        EXPECT_TRUE(Wnd().Caption().ShownAnchor().IsEmpty());
    }
}

TEST_F(Spots, SettingsListReadsTheAdapterAgain) {
    Start();
    // Someone else changes the adapter meanwhile.
    engine->OnHostBytes("AT\\T2/8*9\r");
    engine->TakeOutput();
    TakeCommands();
    headless::WhenIdle([] { headless::PressKey(VK_ESCAPE); });  // the list that opens after the read
    ClickSpot(SPOT_SETTINGS_LIST);
    EXPECT_EQ(TakeCommands(), std::vector<std::string>{"AT\\T"});
    EXPECT_EQ(records[1].m_anaDialFinishTimer, 9);
}

// A read the adapter refuses is said before the list opens.
TEST_F(Spots, SettingsListSaysWhenTheReadFailed) {
    Start();
    engine->AddFault(tasim::Fault::Make(tasim::FaultKind::Error, "AT\\T", 1));
    boxTexts.clear();
    headless::WhenIdle([] { headless::PressKey(VK_ESCAPE); });
    ClickSpot(SPOT_SETTINGS_LIST);
    ASSERT_EQ(boxTexts.size(), 1u);
    EXPECT_EQ(boxTexts[0], "ＴＡから設定を読み込めませんでした（ERROR）。\n一覧の表示はＴＡの設定と違うことがあります。");
}

// The screens from the keyboard: no mark until a key is used, Tab in
// reading order over the enabled spots, Enter presses, Escape is 戻る, and
// a mouse press takes the mark away.
TEST_F(Spots, TheKeyboardMarksAndPressesTheSpotsInReadingOrder) {
    Start();
    SetFocus(Wnd().Handle());
    EXPECT_EQ(Wnd().KeySpot(), -1);
    std::vector<int> seen;
    for (int i = 0; i < 14; ++i) {
        Key(VK_TAB);
        seen.push_back(Wnd().KeySpot());
    }
    EXPECT_EQ(seen, (std::vector<int>{SPOT_INITIAL_SETUP, SPOT_FORWARDING, SPOT_TOGGLE_FORWARDING, SPOT_RELAY,
                                      SPOT_TOGGLE_RELAY, SPOT_MOTTO, SPOT_CALLBACK, SPOT_TOGGLE_CALLBACK, SPOT_SARANI,
                                      SPOT_SPEED_DIAL, SPOT_BALLOON_HELP, SPOT_SETTINGS_LIST, SPOT_EXIT,
                                      SPOT_INITIAL_SETUP}));
    Key(VK_TAB, true);
    EXPECT_EQ(Wnd().KeySpot(), SPOT_EXIT);
    Key(VK_LEFT);
    Key(VK_LEFT);
    EXPECT_EQ(Wnd().KeySpot(), SPOT_BALLOON_HELP);
    Key(VK_UP);
    Key(VK_UP);
    ASSERT_EQ(Wnd().KeySpot(), SPOT_SARANI);

    Key(VK_RETURN);
    EXPECT_EQ(Wnd().Screen(), SCREEN_SARANI);
    EXPECT_EQ(Wnd().KeySpot(), 0);
    Key(VK_ESCAPE);
    EXPECT_EQ(Wnd().Screen(), SCREEN_TOP);
    Key(VK_ESCAPE);
    EXPECT_EQ(Wnd().Screen(), SCREEN_TOP);

    Key(VK_TAB);
    ASSERT_NE(Wnd().KeySpot(), -1);
    Click(Centre(SPOT_BALLOON_HELP));
    EXPECT_EQ(Wnd().KeySpot(), -1);
}

// The mark is black and white, two pixels wide, whatever lies under it: on
// the wood, the dark buttons and the light ones. Each colour covers at least
// a third of its band.
TEST_F(Spots, TheKeyboardMarkShowsBlackAndWhiteOnEverySpot) {
    Start();
    SetFocus(Wnd().Handle());
    for (int i = 0; i < 13; ++i) {
        Key(VK_TAB);
        const int spot = Wnd().KeySpot();
        SCOPED_TRACE(spot);
        const Rect rc = Wnd().TopSpot(spot);
        const Surface client = Client();
        int black = 0, white = 0, band = 0;
        for (int y = rc.top + 2; y < rc.bottom - 2; ++y) {
            for (int x = rc.left + 2; x < rc.right - 2; ++x) {
                const bool inBand = x < rc.left + 4 || x >= rc.right - 4 || y < rc.top + 4 || y >= rc.bottom - 4;
                if (!inBand) continue;
                ++band;
                const Color c = client.ColorAt(x, y);
                if (c == Rgb(0, 0, 0)) ++black;
                if (c == Rgb(255, 255, 255)) ++white;
            }
        }
        EXPECT_GE(3 * black, band);
        EXPECT_GE(3 * white, band);
    }
}

}  // namespace
