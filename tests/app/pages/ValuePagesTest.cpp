// The pages with trackbars and check boxes: dial completion timer, talk
// volume, call history and pseudo ring distinction.
#include <functional>

#include "app/pages/GijiNariwakePage.h"
#include "app/pages/PageTable.h"
#include "res/dialogs/PageControlIds.h"
#include "tests/app/pages/PageFixture.h"

namespace {

namespace ids = res::page_ids;

using Commands = std::vector<std::string>;

// Reads the trackbar's current position with TBM_GETPOS and narrows the returned message result to
// int.
int TrackPos(CSettingPage& page, int id) {
    return static_cast<int>(platform::SendMessage(page.GetDlgItem(id), platform::TBM_GETPOS));
}

// Focuses the control so the key goes to it, then runs the message loop until idle so the page has
// handled the key before the caller stores or reads.
void PressKeyIn(CSettingPage& page, int id, int key) {
    platform::SetFocus(page.GetDlgItem(id));
    platform::headless::PressKey(key);
    platform::headless::RunUntilIdle();
}

// One trackbar case: tel1 and tel2 are the raw strings put in the adapter's values, and tel1Pos
// and tel2Pos are the positions the page must show; the same positions are the digits the stored
// commands end with.
struct TrackCase {
    const char* tel1;
    const char* tel2;
    int tel1Pos;
    int tel2Pos;
};

// setting is the index into each port's values, code is the text between "AT\T1/" or "AT\T2/" and
// the position, and the range is 0 to maxPosition.
struct TrackbarPage {
    const char* name;
    std::function<std::unique_ptr<CSettingPage>()> make;
    int setting;
    const char* code;
    int tel1Track;
    int tel2Track;
    int maxPosition;
    std::vector<TrackCase> cases;
};

// A trackbar page of the page table.
std::function<std::unique_ptr<CSettingPage>()> Make(const PortTrackbarPageData& row) {
    // The row is captured by reference, so it has to outlive every call of the returned function.
    return [&row] { return std::make_unique<CPortTrackbarPage>(row); };
}

const std::vector<TrackbarPage>& TrackbarPages() {
    // Built once and kept, because the parameter generator and each test read the same vector. For
    // DialFinishTimer, "12" shows and stores as 9 and "-3" as 0; for TalkVolume, "7" becomes 4.
    static const std::vector<TrackbarPage> pages = {
        {"DialFinishTimer", Make(kDialFinishTimerPage), 21, "8*", ids::dial_finish_timer::kTel1Track,
         ids::dial_finish_timer::kTel2Track, 9, {{"4", "0", 4, 0}, {"9", "12", 9, 9}, {"-3", "7", 0, 7}}},
        {"TalkVolume", Make(kTalkVolumePage), 30, "9*0", ids::talk_volume::kTel1Track, ids::talk_volume::kTel2Track,
         4, {{"2", "4", 2, 4}, {"7", "0", 4, 0}, {"-1", "3", 0, 3}}},
    };
    return pages;
}

class TrackbarPagesTest : public PageTest, public ::testing::WithParamInterface<TrackbarPage> {};

// Positions outside the range show at its nearer end and are stored as that end.
TEST_P(TrackbarPagesTest, ShowValuesInTheRangeAndStoreThePositionsForTel1ThenTel2) {
    const TrackbarPage& spec = GetParam();
    for (const TrackCase& c : spec.cases) {
        SCOPED_TRACE(std::string(c.tel1) + " / " + c.tel2);
        // The values go into the simulated state before Connect, so the connection's read brings
        // them into the records the page loads.
        state.ports[0].values[spec.setting] = c.tel1;
        state.ports[1].values[spec.setting] = c.tel2;
        Connect();
        {
            // The page lives in its own scope so it is destroyed before Disconnect.
            auto page = spec.make();
            CreateAndLoad(*page);
            for (int id : {spec.tel1Track, spec.tel2Track}) {
                EXPECT_EQ(platform::SendMessage(page->GetDlgItem(id), platform::TBM_GETRANGEMIN), 0) << id;
                EXPECT_EQ(platform::SendMessage(page->GetDlgItem(id), platform::TBM_GETRANGEMAX), spec.maxPosition) << id;
            }
            EXPECT_EQ(TrackPos(*page, spec.tel1Track), c.tel1Pos);
            EXPECT_EQ(TrackPos(*page, spec.tel2Track), c.tel2Pos);
            // For the first TalkVolume case this expects "AT\T1/9*02" and "AT\T2/9*04".
            EXPECT_EQ(Store(*page), (Commands{"AT\\T1/" + std::string(spec.code) + std::to_string(c.tel1Pos),
                                              "AT\\T2/" + std::string(spec.code) + std::to_string(c.tel2Pos)}));
        }
        Disconnect();
    }
}

// Each instance is named from the page's name field, so the names must be unique and valid test
// names.
INSTANTIATE_TEST_SUITE_P(Pages, TrackbarPagesTest, ::testing::ValuesIn(TrackbarPages()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PageTest, DialTimerMovedWithTheKeysIsWrittenToTheAdapter) {
    Connect();
    CPortTrackbarPage page(kDialFinishTimerPage);
    CreateAndLoad(page);
    PressKeyIn(page, ids::dial_finish_timer::kTel1Track, platform::VK_END);   // the bottom end: 9 seconds
    PressKeyIn(page, ids::dial_finish_timer::kTel2Track, platform::VK_HOME);  // the top end: 0 seconds
    EXPECT_EQ(Store(page), (Commands{"AT\\T1/8*9", "AT\\T2/8*0"}));
    // The adapter's settings are read back so the records show what the two commands actually set.
    ReadSettingsDump(link);
    EXPECT_EQ(records[0].m_anaDialFinishTimer, 9);
    EXPECT_EQ(records[1].m_anaDialFinishTimer, 0);
}

TEST_F(PageTest, TalkVolumeTakesThePositionsWhenCreatedAndAgainOnLoad) {
    state.ports[0].values[30] = "1";
    Connect();
    CPortTrackbarPage page(kTalkVolumePage);
    // Create alone already shows TEL1 at 1, the value read at Connect; the later Load must follow
    // the changed record to 3.
    Create(page);
    EXPECT_EQ(TrackPos(page, ids::talk_volume::kTel1Track), 1);
    records[0].m_anaTalkVolume = 3;
    Load(page);
    EXPECT_EQ(TrackPos(page, ids::talk_volume::kTel1Track), 3);
    PressKeyIn(page, ids::talk_volume::kTel2Track, platform::VK_RIGHT);  // factory 2, one step louder
    // TEL1 keeps 3 from the Load and TEL2 goes from 2 to 3, so both commands end in 3.
    EXPECT_EQ(Store(page), (Commands{"AT\\T1/9*03", "AT\\T2/9*03"}));
}

// value is the history setting read from the adapter: 1 checks the outgoing box, 2 the incoming
// box, 3 both; stored is what the command must end with.
struct HistoryCase {
    const char* value;
    bool outgoing;
    bool incoming;
    const char* stored;
};

TEST_F(PageTest, HistoryBitsAreTheTwoBoxesOfEachPort) {
    // "6" is not one of 0 to 3, and on a fresh page both boxes stay unchecked and 0 is stored.
    for (HistoryCase c :
         {HistoryCase{"0", false, false, "0"}, HistoryCase{"1", true, false, "1"}, HistoryCase{"2", false, true, "2"},
          HistoryCase{"3", true, true, "3"}, HistoryCase{"6", false, false, "0"}}) {
        SCOPED_TRACE(c.value);
        state.ports[0].values[22] = c.value;
        // TEL2 is held at 3 so every case also checks that one port's value does not leak into the
        // other.
        state.ports[1].values[22] = "3";
        Connect();
        {
            CPortCheckPage page(kHistoryPage);
            CreateAndLoad(page);
            EXPECT_EQ(Checked(page, ids::history::kTel1Outgoing), c.outgoing);
            EXPECT_EQ(Checked(page, ids::history::kTel1Incoming), c.incoming);
            EXPECT_TRUE(Checked(page, ids::history::kTel2Outgoing) && Checked(page, ids::history::kTel2Incoming));
            EXPECT_EQ(Store(page), (Commands{std::string("AT\\T1/1*4") + c.stored, "AT\\T2/1*43"}));
        }
        Disconnect();
    }
}

TEST_F(PageTest, HistoryValueOutsideTheBitsKeepsTheBoxesOfTheLastLoad) {
    Connect();  // factory 3 and 3
    CPortCheckPage page(kHistoryPage);
    CreateAndLoad(page);
    Click(page, ids::history::kTel2Incoming);
    EXPECT_EQ(Store(page), (Commands{"AT\\T1/1*43", "AT\\T2/1*41"}));
    // The outgoing box is clicked off before the Load with 9; the Load shows outgoing on and
    // incoming off, the boxes as they stood at the Store.
    records[1].m_anaHistory = 9;
    Click(page, ids::history::kTel2Outgoing);
    Load(page);
    EXPECT_TRUE(Checked(page, ids::history::kTel2Outgoing));
    EXPECT_FALSE(Checked(page, ids::history::kTel2Incoming));
}

TEST_F(PageTest, HistoryUncheckingTheIncomingBoxStoresOutgoingOnly) {
    Connect();
    CPortCheckPage page(kHistoryPage);
    CreateAndLoad(page);
    // Both ports start at 3, so unchecking TEL1's incoming box leaves 1 and unchecking TEL2's
    // outgoing box leaves 2.
    Click(page, ids::history::kTel1Incoming);
    Click(page, ids::history::kTel2Outgoing);
    EXPECT_EQ(Store(page), (Commands{"AT\\T1/1*41", "AT\\T2/1*42"}));
    ReadSettingsDump(link);
    EXPECT_EQ(records[0].m_anaHistory, 1);
    EXPECT_EQ(records[1].m_anaHistory, 2);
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
    for (Case c : {Case{"1", "0", true, false, "1", "0"}, Case{"0", "1", false, true, "0", "1"},
                   Case{"5", "-1", false, false, "0", "0"}}) {
        SCOPED_TRACE(std::string(c.tel1) + " / " + c.tel2);
        state.ports[0].values[4] = c.tel1;
        state.ports[1].values[4] = c.tel2;
        Connect();
        {
            CGijiNariwakePage page;
            CreateAndLoad(page);
            EXPECT_EQ(Checked(page, ids::giji_nariwake::kTel1Check), c.tel1Checked);
            EXPECT_EQ(Checked(page, ids::giji_nariwake::kTel2Check), c.tel2Checked);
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
    // Both ports load unchecked here, so one click on TEL2 stores 1 for it and 0 for TEL1.
    Click(page, ids::giji_nariwake::kTel2Check);
    EXPECT_EQ(Store(page), (Commands{"AT\\T1/1*50", "AT\\T2/1*51"}));
}

TEST_F(PageTest, PseudoRingDistinctionPageIsOffOnModelOne) {
    for (int model : {1, 2}) {
        SCOPED_TRACE(model);
        Connect();
        // The model is set after Connect so it overrides what the connection read, and before
        // CreateAndLoad so the page sees it.
        records[0].m_nModel = model;
        {
            CGijiNariwakePage page;
            CreateAndLoad(page);
            namespace giji = ids::giji_nariwake;
            for (int id : {giji::kTitle, giji::kExplanation, giji::kTel1Check, giji::kTel2Check, giji::kNumbersButton}) {
                // Each control is disabled only on model 1.
                EXPECT_EQ(Enabled(page, id), model != 1) << id;
            }
        }
        Disconnect();
    }
}

}  // namespace
