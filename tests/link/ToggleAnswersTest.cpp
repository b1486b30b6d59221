// The main screen's toggles against the simulated adapter: when a write is
// refused or unanswered, the records and the lamp show what the adapter holds.
#include <string>

#include "link/TaTransactions.h"
#include "tests/link/LinkFixture.h"

namespace {

class LampLog : public CSessionObserver {
public:
    void ShowToggle(int nToggle, int nState, bool) override {
        shown.push_back(std::to_string(nToggle) + ":" + std::to_string(nState));
    }
    std::vector<std::string> shown;
};

class ToggleAnswers : public TasimLinkFixture {
protected:
    void SetUp() override {
        TasimLinkFixture::SetUp();
        ASSERT_EQ(ReadSettingsDump(link), TaAnswer::Ok);
        Given("AT\\T1/2*20311112222#");  // a forwarding destination, so forwarding may go on
    }
    // Sets a setting on the adapter and reads it into the records.
    void Given(const char* command) {
        ASSERT_EQ(SendAndWait(link, command), TaAnswer::Ok);
        ASSERT_EQ(ReadSettingsDump(link), TaAnswer::Ok);
    }
    LampLog lamps;
};

}  // namespace

TEST_F(ToggleAnswers, ARefusedWriteIsReadBack) {
    Given("AT\\T1/1*1");  // callback TEL1 only: the next state is TEL2 only
    AddFault("error:1@AT\\T2/1*");
    const ToggleResult result = ToggleCallBack(link, &lamps);
    EXPECT_EQ(result.result.answer, TaAnswer::Error);
    ASSERT_EQ(result.failures.size(), 1u);
    EXPECT_EQ(result.failures[0].nPort, 2);
    EXPECT_EQ(result.failures[0].nSetting, 0);
    EXPECT_EQ(result.failedCommands, std::vector<std::string>{"AT\\T2/1*1"});
    EXPECT_TRUE(result.bReadBack);
    EXPECT_EQ(result.nState, 0) << "TEL1 went off, TEL2 was refused";
    EXPECT_EQ(records[0].m_anaCallBack, 0);
    EXPECT_EQ(records[1].m_anaCallBack, 0);
    EXPECT_EQ(lamps.shown, (std::vector<std::string>{"2:2", "2:0"}));
}

TEST_F(ToggleAnswers, EveryToggleTellsEachRefusal) {
    const struct {
        ToggleResult (*toggle)(CComLink&, CSessionObserver*);
        const char* fault;
        int failedPort;
        int setting;
        std::string lastLamp;  // the toggle in the state the adapter holds
    } cases[] = {
        {ToggleForwarding, "error:1@AT\\T1/2*", 1, 7, "0:2"},  // both asked, TEL2 taken
        {ToggleRelay, "nocarrier:1@AT\\T1/1*3", 1, 1, "1:0"},  // TEL1 asked
        {ToggleCallBack, "error:1@AT\\T1/1*", 1, 0, "2:0"},     // TEL1 asked
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        engine.ClearFaults();
        AddFault(c.fault);
        lamps.shown.clear();
        const ToggleResult result = c.toggle(link, &lamps);
        EXPECT_FALSE(result.Ok());
        ASSERT_EQ(result.failures.size(), 1u);
        EXPECT_EQ(result.failures[0].nPort, c.failedPort);
        EXPECT_EQ(result.failures[0].nSetting, c.setting);
        EXPECT_TRUE(result.bReadBack);
        EXPECT_EQ(lamps.shown.back(), c.lastLamp);
        EXPECT_EQ(std::to_string(result.nState), c.lastLamp.substr(2));
    }
}

// Without an answer the records cannot be read again: each port whose write
// went unanswered gets back the value it had.
TEST_F(ToggleAnswers, AnUnansweredWriteRestoresThePreviousValue) {
    Given("AT\\T2/2*1");  // forwarding TEL2 only
    records[0].m_anaPrivateCall = 1;  // forwarding is toggled per port
    AddFault("silence");
    const ToggleResult result = ToggleForwarding(link, &lamps);
    EXPECT_EQ(result.result.answer, TaAnswer::NoAnswer);
    EXPECT_FALSE(result.bReadBack);
    EXPECT_EQ(result.nState, 2);
    EXPECT_EQ(records[0].m_anaTyakusinnTennsou, 0);
    EXPECT_EQ(records[1].m_anaTyakusinnTennsou, 1);
    EXPECT_EQ(lamps.shown, (std::vector<std::string>{"0:3", "0:2"}));
}

TEST_F(ToggleAnswers, AVanishedDeviceIsSaidAtOnce) {
    AddFault("hangup=1");
    ASSERT_EQ(SendAndWait(link, "AT"), TaAnswer::Ok);
    const uint64_t start = Now();
    const ToggleResult result = ToggleRelay(link, &lamps);
    EXPECT_EQ(result.result.answer, TaAnswer::DeviceGone);
    EXPECT_EQ(result.nState, 0);
    EXPECT_EQ(records[0].m_anaTyuukei, 0);
    EXPECT_EQ(Now(), start);
}
