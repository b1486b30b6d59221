// The pages with trackbars and check boxes: dial completion timer, talk
// volume, call history and pseudo ring distinction.
#include "pages/DialFinishTimerPage.h"
#include "pages/GijiNariwakePage.h"
#include "pages/HistoryPage.h"
#include "pages/TalkVolumePage.h"
#include "tests/pages/PageFixture.h"

namespace {

using Commands = std::vector<std::string>;

// Reads the trackbar position of the control with this id, so the test can compare it with the
// value the page loaded.
int TrackPos(CSettingPage& page, int id) {
    return static_cast<int>(platform::SendMessage(page.GetDlgItem(id), platform::TBM_GETPOS));
}

// Runs the queue until idle after the key press, so the control has moved before the caller stores
// or checks it.
void PressKeyIn(CSettingPage& page, int id, int key) {
    platform::SetFocus(page.GetDlgItem(id));
    platform::headless::PressKey(key);
    platform::headless::RunUntilIdle();
}

struct TrackCase {
    const char* tel1;
    const char* tel2;
    int tel1Pos;
    int tel2Pos;
};

TEST_F(PageTest, DialTimerShowsValuesInItsRangeAndStoresThePositions) {
    // 12 shows as 9 and -3 as 0, so out-of-range values land on the nearest end of the 0 to 9
    // track. Store then writes that position, not the raw value.
    for (TrackCase c : {TrackCase{"4", "0", 4, 0}, TrackCase{"9", "12", 9, 9}, TrackCase{"-3", "7", 0, 7}}) {
        SCOPED_TRACE(std::string(c.tel1) + " / " + c.tel2);
        state.ports[0].values[21] = c.tel1;
        state.ports[1].values[21] = c.tel2;
        Connect();
        {
            // The page lives in this block so it is destroyed before Disconnect, and the next
            // case's Connect starts from that case's values.
            CDialFinishTimerPage page;
            CreateAndLoad(page);
            EXPECT_EQ(TrackPos(page, 1026), c.tel1Pos);
            EXPECT_EQ(TrackPos(page, 1027), c.tel2Pos);
            EXPECT_EQ(Store(page),
                      (Commands{"AT\\T1/8*" + std::to_string(c.tel1Pos), "AT\\T2/8*" + std::to_string(c.tel2Pos)}));
        }
        Disconnect();
    }
}

TEST_F(PageTest, DialTimerMovedWithTheKeysIsWrittenToTheAdapter) {
    Connect();
    CDialFinishTimerPage page;
    CreateAndLoad(page);
    PressKeyIn(page, 1026, platform::VK_END);   // the bottom end: 9 seconds
    PressKeyIn(page, 1027, platform::VK_HOME);  // the top end: 0 seconds
    EXPECT_EQ(Store(page), (Commands{"AT\\T1/8*9", "AT\\T2/8*0"}));
    // Reading the dump back checks that the values the commands wrote reach g_anaSetting.
    ReadSettingsDump(link);
    EXPECT_EQ(g_anaSetting[0].m_anaDialFinishTimer, 9);
    EXPECT_EQ(g_anaSetting[1].m_anaDialFinishTimer, 0);
}

TEST_F(PageTest, TalkVolumeShowsValuesInItsRangeAndStoresThePositions) {
    // Talk volume runs 0 to 4, so 7 shows as 4 and -1 as 0. Each position is written as two digits
    // after 9*, so position 3 becomes 9*03.
    for (TrackCase c : {TrackCase{"2", "4", 2, 4}, TrackCase{"7", "0", 4, 0}, TrackCase{"-1", "3", 0, 3}}) {
        SCOPED_TRACE(std::string(c.tel1) + " / " + c.tel2);
        state.ports[0].values[30] = c.tel1;
        state.ports[1].values[30] = c.tel2;
        Connect();
        {
            CTalkVolumePage page;
            CreateAndLoad(page);
            EXPECT_EQ(TrackPos(page, 1026), c.tel1Pos);
            EXPECT_EQ(TrackPos(page, 1027), c.tel2Pos);
            EXPECT_EQ(Store(page),
                      (Commands{"AT\\T1/9*0" + std::to_string(c.tel1Pos), "AT\\T2/9*0" + std::to_string(c.tel2Pos)}));
        }
        Disconnect();
    }
}

TEST_F(PageTest, TalkVolumeTakesThePositionsWhenCreatedAndAgainOnLoad) {
    state.ports[0].values[30] = "1";
    Connect();
    CTalkVolumePage page;
    // Create alone already shows TEL1's adapter value 1, before any Load.
    Create(page);
    EXPECT_EQ(TrackPos(page, 1026), 1);
    // Load takes the position from g_anaSetting, so changing the global moves the track to 3
    // without touching the adapter.
    g_anaSetting[0].m_anaTalkVolume = 3;
    Load(page);
    EXPECT_EQ(TrackPos(page, 1026), 3);
    PressKeyIn(page, 1027, platform::VK_RIGHT);  // factory 2, one step louder
    EXPECT_EQ(Store(page), (Commands{"AT\\T1/9*03", "AT\\T2/9*03"}));
}

struct HistoryCase {
    const char* value;
    bool outgoing;
    bool incoming;
    const char* stored;
};

TEST_F(PageTest, HistoryBitsAreTheTwoBoxesOfEachPort) {
    // Values 0 to 3 map to the two boxes: 1 is outgoing and 2 is incoming. 6 contains 2, yet it
    // clears both boxes and stores 0, so values above 3 are not read bit by bit.
    for (HistoryCase c :
         {HistoryCase{"0", false, false, "0"}, HistoryCase{"1", true, false, "1"}, HistoryCase{"2", false, true, "2"},
          HistoryCase{"3", true, true, "3"}, HistoryCase{"6", false, false, "0"}}) {
        SCOPED_TRACE(c.value);
        state.ports[0].values[22] = c.value;
        // TEL2 stays at 3, so in every case boxes 1029 and 1030 are checked and its command is 43.
        state.ports[1].values[22] = "3";
        Connect();
        {
            CHistoryPage page;
            CreateAndLoad(page);
            EXPECT_EQ(Checked(page, 1027), c.outgoing);
            EXPECT_EQ(Checked(page, 1028), c.incoming);
            EXPECT_TRUE(Checked(page, 1029) && Checked(page, 1030));
            EXPECT_EQ(Store(page), (Commands{std::string("AT\\T1/1*4") + c.stored, "AT\\T2/1*43"}));
        }
        Disconnect();
    }
}

TEST_F(PageTest, HistoryValueOutsideTheBitsKeepsTheBoxesOfTheLastLoad) {
    Connect();  // factory 3 and 3
    CHistoryPage page;
    CreateAndLoad(page);
    Click(page, 1030);  // TEL2 incoming off
    EXPECT_EQ(Store(page), (Commands{"AT\\T1/1*43", "AT\\T2/1*41"}));
    // 9 is outside 0 to 3. After 1029 is clicked off, Load restores outgoing on and incoming off,
    // the state the Store above wrote, instead of keeping the click.
    g_anaSetting[1].m_anaHistory = 9;
    Click(page, 1029);
    Load(page);
    EXPECT_TRUE(Checked(page, 1029));
    EXPECT_FALSE(Checked(page, 1030));
}

TEST_F(PageTest, HistoryUncheckingTheIncomingBoxStoresOutgoingOnly) {
    Connect();
    CHistoryPage page;
    CreateAndLoad(page);
    Click(page, 1028);
    Click(page, 1029);
    // Clearing TEL1's incoming box leaves 1, and clearing TEL2's outgoing box leaves 2.
    EXPECT_EQ(Store(page), (Commands{"AT\\T1/1*41", "AT\\T2/1*42"}));
    ReadSettingsDump(link);
    EXPECT_EQ(g_anaSetting[0].m_anaHistory, 1);
    EXPECT_EQ(g_anaSetting[1].m_anaHistory, 2);
}

TEST_F(PageTest, PseudoRingDistinctionIsTheCheckStateOfEachPort) {
    struct Case {
        const char* tel1;
        const char* tel2;
        bool tel1Checked;
        bool tel2Checked;
        const char* tel1Stored;
        const char* tel2Stored;
    };
    // 1 checks the box and 0 clears it. 5 and -1 also clear it and store 0.
    for (Case c : {Case{"1", "0", true, false, "1", "0"}, Case{"0", "1", false, true, "0", "1"},
                   Case{"5", "-1", false, false, "0", "0"}}) {
        SCOPED_TRACE(std::string(c.tel1) + " / " + c.tel2);
        state.ports[0].values[4] = c.tel1;
        state.ports[1].values[4] = c.tel2;
        Connect();
        {
            CGijiNariwakePage page;
            CreateAndLoad(page);
            EXPECT_EQ(Checked(page, 1027), c.tel1Checked);
            EXPECT_EQ(Checked(page, 1028), c.tel2Checked);
            EXPECT_EQ(Store(page),
                      (Commands{std::string("AT\\T1/1*5") + c.tel1Stored, std::string("AT\\T2/1*5") + c.tel2Stored}));
        }
        Disconnect();
    }
}

TEST_F(PageTest, PseudoRingDistinctionClickedIsWritten) {
    Connect();
    CGijiNariwakePage page;
    CreateAndLoad(page);
    Click(page, 1028);
    // A default load leaves both boxes clear, so clicking 1028 sets TEL2 to 1 while TEL1 stays 0.
    EXPECT_EQ(Store(page), (Commands{"AT\\T1/1*50", "AT\\T2/1*51"}));
}

TEST_F(PageTest, PseudoRingDistinctionPageIsOffOnModelOne) {
    for (int model : {1, 2}) {
        SCOPED_TRACE(model);
        Connect();
        // Set between Connect and CreateAndLoad, so the page reads this model when it loads.
        g_anaSetting[0].m_nModel = model;
        {
            CGijiNariwakePage page;
            CreateAndLoad(page);
            // Model 1 disables each of these five controls, and model 2 leaves them enabled.
            for (int id : {1017, 1018, 1027, 1028, 1004}) EXPECT_EQ(Enabled(page, id), model != 1) << id;
        }
        Disconnect();
    }
}

}  // namespace
