/*
 * Runs the transactions and toggles against a ScriptedPeer on the plain LinkFixture, with no
 * simulated adapter. Each test scripts replies with peer.Reply or peer.silent, runs RunTaCommand
 * or a toggle, and then checks three things: the lines in peer.received, the two records, and the
 * ShowToggle calls that RecordingDisplay keeps. The peer starts with echo off and gives its
 * default OK to any unscripted line. The virtual clock shows whether a transaction waited.
 */
#include <cstring>
#include <string>

#include "link/TaTransactions.h"
#include "tests/link/LinkFixture.h"

namespace {

// Each call is recorded as "toggle:state", with "!" added when an immediate redraw was asked for,
// for example "0:3!".
class RecordingDisplay : public CSessionObserver {
public:
    void ShowToggle(int nToggle, int nState, bool bRedrawNow) override {
        shown.push_back(std::to_string(nToggle) + ":" + std::to_string(nState) + (bRedrawNow ? "!" : ""));
    }
    std::vector<std::string> shown;
};

class Transactions : public LinkFixture {
protected:
    // Opens after the base SetUp has installed the port opener that points COM1 at peer.
    void SetUp() override {
        LinkFixture::SetUp();
        Open();
        // Records as a fresh read leaves them: no own address.
        records[0].m_anaGenteiTyakusinn[0] = records[1].m_anaGenteiTyakusinn[0] = '\0';
    }
    RecordingDisplay display;
};

// Builds a 52-column line filled with spaces. The first slot is at columns 0–1 and its number from
// column 3; the second slot is at 28–29 and its number from column 31. Slots must be two
// characters, and the numbers short enough for the line to stay 52 long.
std::string SpeedDialLine(const char* slot1, const char* dial1, const char* slot2, const char* dial2) {
    std::string line(52, ' ');
    line.replace(0, 2, slot1);
    line.replace(3, std::strlen(dial1), dial1);
    line.replace(28, 2, slot2);
    line.replace(31, std::strlen(dial2), dial2);
    return line;
}

}  // namespace

// An unknown transaction code, 99, gives Error without sending anything, so only the first line
// reaches the peer.
TEST_F(Transactions, SendSaysWhatTheAdapterAnswered) {
    peer.Reply("AT\\T1/1*1", "ERROR\r\n");
    EXPECT_EQ(RunTaCommand(link, TA_SEND, "AT\\T1/1*1").answer, TaAnswer::Error);
    EXPECT_EQ(RunTaCommand(link, 99, "ignored").answer, TaAnswer::Error);
    EXPECT_EQ(peer.received, (std::vector<std::string>{"AT\\T1/1*1"}));
}

TEST_F(Transactions, ContractCheckReportsACdLine) {
    peer.Reply("AT\\T3", "CD\r\nOK\r\n");
    EXPECT_TRUE(RunTaCommand(link, TA_CONTRACT_CHECK, "AT\\T3").cdSeen);
    peer.Reply("AT\\T3", "OK\r\n");
    EXPECT_FALSE(RunTaCommand(link, TA_CONTRACT_CHECK, "AT\\T3").cdSeen);
}

// With "0311" as TEL1's destination, the block sends 2*20311#, while TEL2, which has none, sends
// 2*2#. The list also pins AT\T1/9*93 between the two ports' blocks.
TEST_F(Transactions, ForwardingBlockOrder) {
    std::strcpy(records[0].m_anaTyakusinnTennsouNo, "0311");
    records[0].m_anaPrivateCall = 3;
    RunTaCommand(link, TA_FORWARDING, nullptr);
    EXPECT_EQ(peer.received,
              (std::vector<std::string>{"AT\\T1/2*20311#", "AT\\T1/2*8#", "AT\\T1/2*30", "AT\\T1/2*70", "AT\\T1/2*40",
                                        "AT\\T1/2*5", "AT\\T1/2*6", "AT\\T1/9*93", "AT\\T2/2*2#", "AT\\T2/2*8#",
                                        "AT\\T2/2*30", "AT\\T2/2*70", "AT\\T2/2*40", "AT\\T2/2*5", "AT\\T2/2*6"}));
}

// A refusal still lets all 15 lines go out. With a silent peer, only the first line and the AT
// resynchronisation are sent, and the whole run stays under 7000 virtual milliseconds.
TEST_F(Transactions, ForwardingBlockStopsAtARefusalsEndOnlyWhenSilent) {
    peer.Reply("AT\\T1/2*30", "ERROR\r\n");
    EXPECT_EQ(RunTaCommand(link, TA_FORWARDING, nullptr).answer, TaAnswer::Error);
    EXPECT_EQ(peer.received.size(), 15u) << "a refusal does not stop the block";
    peer.received.clear();
    peer.silent = true;
    const uint64_t start = Now();
    EXPECT_EQ(RunTaCommand(link, TA_FORWARDING, nullptr).answer, TaAnswer::NoAnswer);
    EXPECT_EQ(peer.received, (std::vector<std::string>{"AT\\T1/2*2#", "AT"}))
        << "the second command waits for a resynchronisation that is not answered";
    EXPECT_LT(Now() - start, 7000u);
}

// Slot 01 of TEL1's line lands at index 1. Slots 39 and 38 from TEL2's line land in records[1],
// and the parser's port goes back to 0 afterwards.
TEST_F(Transactions, SpeedDialReadFillsBothPorts) {
    peer.Reply("AT\\T1", SpeedDialLine("00", "0311112222", "01", "0322223333") + "\r\nOK\r\n");
    peer.Reply("AT\\T2", SpeedDialLine("39", "0644445555", "38", "117") + "\r\nOK\r\n");
    EXPECT_TRUE(RunTaCommand(link, TA_READ_SPEEDDIAL, "").Ok());
    EXPECT_STREQ(records[0].m_anaTansyukuNo[1], "0322223333");
    EXPECT_STREQ(records[1].m_anaTansyukuNo[39], "0644445555");
    EXPECT_STREQ(records[1].m_anaTansyukuNo[38], "117");
    EXPECT_EQ(link.Parsers().speedDialPort, 0);
    peer.Reply("AT", "CD\r\nOK\r\n");
    // cdSeen from the contract check carries into the next transaction's result.
    ASSERT_TRUE(RunTaCommand(link, TA_CONTRACT_CHECK, "AT").cdSeen);  // not cleared by the next transaction
    EXPECT_TRUE(RunTaCommand(link, TA_READ_SPEEDDIAL, "").cdSeen);
}

// "98-07-15 12:34" is reduced to its digits, 9807151234, and stored in TEL1's record only. The
// date parser flag is clear afterwards.
TEST_F(Transactions, ClockReadFillsTel1Only) {
    peer.Reply("AT&T", "98-07-15 12:34\r\nOK\r\n");
    EXPECT_TRUE(RunTaCommand(link, TA_READ_CLOCK, "").Ok());
    EXPECT_STREQ(records[0].m_anaSetTime, "9807151234");
    EXPECT_STREQ(records[1].m_anaSetTime, "");
    EXPECT_FALSE(link.Parsers().date);
}

// m_anaPrivateCall is left unset here, so both ports switch together: 3, then 0, then 3. A state
// where only TEL2 is on moves to both ports on.
TEST_F(Transactions, ForwardingToggleForBothPortsTogether) {
    std::strcpy(records[0].m_anaTyakusinnTennsouNo, "0311112222");
    const int expected[] = {3, 0, 3};
    for (int state : expected) EXPECT_EQ(ToggleForwarding(link, &display).nState, state);
    records[0].m_anaTyakusinnTennsou = 0;
    records[1].m_anaTyakusinnTennsou = 1;  // TEL2 only: goes to both
    EXPECT_EQ(ToggleForwarding(link, &display).nState, 3);
    EXPECT_EQ(display.shown, (std::vector<std::string>{"0:3!", "0:0!", "0:3!", "0:3!"}));
    EXPECT_EQ(peer.received[0], "AT\\T1/2*1");
    EXPECT_EQ(peer.received[1], "AT\\T2/2*1");
}

// An own address on TEL1 makes the toggle run through the ports one at a time. Setting
// records[1].m_anaPrivateCall keeps that per-port cycle even once the address is cleared.
TEST_F(Transactions, ForwardingTogglePerPortWithAnOwnAddress) {
    std::strcpy(records[1].m_anaTyakusinnTennsouNo, "0611112222");
    std::strcpy(records[0].m_anaGenteiTyakusinn, "0311");
    for (int state : {1, 2, 3, 0}) EXPECT_EQ(ToggleForwarding(link, &display).nState, state);
    records[0].m_anaGenteiTyakusinn[0] = '\0';
    records[1].m_anaPrivateCall = 1;
    EXPECT_EQ(ToggleForwarding(link, &display).nState, 1);
}

// With nowhere to forward to on either port, a press that would switch
// forwarding on sends nothing and names the ports it would have switched
// on; forwarding the adapter holds on is still switched off.
TEST_F(Transactions, ForwardingToggleWithoutAnyDestinationOnlySwitchesOff) {
    // Each row holds the per-port flag, the current TEL1 and TEL2 states, the expected state, the
    // mask of ports that lack a destination, and the lines sent. Bit 0 of a state or mask is TEL1
    // and bit 1 is TEL2, so a missing value of 3 names both ports.
    const struct {
        bool perPort;
        int tel1, tel2;
        int state, missing;
        std::vector<std::string> sent;
    } cases[] = {
        {false, 0, 0, 0, 3, {}},
        {true, 0, 0, 0, 1, {}},
        {true, 1, 0, 0, 0, {"AT\\T1/2*0", "AT\\T2/2*0"}},
        {false, 0, 1, 0, 0, {"AT\\T1/2*0", "AT\\T2/2*0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.perPort) + " " + std::to_string(c.tel1) + std::to_string(c.tel2));
        records[0].m_anaPrivateCall = c.perPort ? 1 : 0;
        records[0].m_anaTyakusinnTennsou = c.tel1;
        records[1].m_anaTyakusinnTennsou = c.tel2;
        peer.received.clear();
        display.shown.clear();
        const ToggleResult result = ToggleForwarding(link, &display);
        EXPECT_TRUE(result.Ok());
        EXPECT_EQ(result.nState, c.state);
        EXPECT_EQ(result.nMissingPorts, c.missing);
        EXPECT_EQ(peer.received, c.sent);
        EXPECT_EQ(records[0].m_anaTyakusinnTennsou, c.state & 1);
        EXPECT_EQ(records[1].m_anaTyakusinnTennsou, (c.state & 2) >> 1);
        // The display is updated only in the cases where something was sent.
        EXPECT_EQ(display.shown.empty(), c.sent.empty());
    }
}

// In each row, TEL1 counts as free when records[0].m_anaCallBack is 0, and TEL2 when
// records[1].m_anaTyakusinnTennsou is 0. In the row {0,0,false,true}, TEL1 is not free, so the
// next state is 2. In {0,0,false,false}, no relay can go on, giving 0.
TEST_F(Transactions, RelayToggleTable) {
    const struct {
        int relay1, relay2;
        bool free1, free2;
        int expected;
    } cases[] = {
        {0, 0, true, true, 1},   {0, 0, false, true, 2}, {0, 0, false, false, 0},
        {1, 0, true, true, 2},   {1, 0, true, false, 0}, {0, 1, true, true, 3},
        {0, 1, false, true, 0},  {1, 1, true, true, 0},
    };
    for (const auto& c : cases) {
        records[0].m_anaTyuukei = c.relay1;
        records[1].m_anaTyuukei = c.relay2;
        records[0].m_anaCallBack = c.free1 ? 0 : 1;
        records[1].m_anaTyakusinnTennsou = c.free2 ? 0 : 1;
        EXPECT_EQ(ToggleRelay(link, nullptr).nState, c.expected) << c.relay1 << c.relay2 << c.free1 << c.free2;
        EXPECT_EQ(records[0].m_anaTyuukei, c.expected & 1);
        EXPECT_EQ(records[1].m_anaTyuukei, (c.expected >> 1) & 1);
    }
}

// Switching TEL1 on writes its on value of 2 (AT\T1/1*2) rather than 1. TEL2 is written off in the
// same step, and the cycle then runs 2, 3, 0.
TEST_F(Transactions, CallbackToggleUsesTheOnValues) {
    records[0].m_nCallBackOnValue = 2;
    EXPECT_EQ(ToggleCallBack(link, &display).nState, 1);
    EXPECT_EQ(records[0].m_anaCallBack, 2);
    EXPECT_EQ(peer.received, (std::vector<std::string>{"AT\\T1/1*2", "AT\\T2/1*0"}));
    EXPECT_EQ(ToggleCallBack(link, &display).nState, 2);
    EXPECT_EQ(records[0].m_anaCallBack, 0);
    EXPECT_EQ(records[1].m_anaCallBack, 1);
    EXPECT_EQ(ToggleCallBack(link, &display).nState, 3);
    EXPECT_EQ(ToggleCallBack(link, &display).nState, 0);
}

// With the link inactive, the records still move to state 1. The result is NoAdapter, with no
// failures, nothing sent and no time spent.
TEST_F(Transactions, WithoutAnAdapterTogglesChangeRecordsButSendNothing) {
    link.SetActive(false);
    const uint64_t start = Now();
    const ToggleResult result = ToggleCallBack(link, &display);
    EXPECT_EQ(result.nState, 1);
    EXPECT_EQ(result.result.answer, TaAnswer::NoAdapter);
    EXPECT_TRUE(result.failures.empty());
    EXPECT_EQ(records[0].m_anaCallBack, 1);
    EXPECT_TRUE(peer.received.empty());
    EXPECT_EQ(Now(), start);
}
