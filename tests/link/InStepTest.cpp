// A reply that comes after its wait has ended, against the simulated adapter:
// it must never be taken for the reply of a later command, whether the
// adapter echoes or not.
#include <string>

#include "link/TaTransactions.h"
#include "tests/link/LinkFixture.h"

namespace {

// One parameter set: whether echo stays on, and how many milliseconds the adapter holds its reply
// back.
struct LateCase {
    bool echo;
    int lateMs;  // past the 3000 ms wait; 8000 is past the resynchronisation too
};

// gtest needs parameter names made only of letters and digits, so the flag and the delay are
// joined with no separator, for example NoEcho8000.
std::string CaseName(const testing::TestParamInfo<LateCase>& info) {
    return std::string(info.param.echo ? "Echo" : "NoEcho") + std::to_string(info.param.lateMs);
}

class LateReply : public TasimLinkFixture, public testing::WithParamInterface<LateCase> {
protected:
    // The base SetUp opens the link and leaves echo on after ATE1, so ATE0 can only be sent after
    // it.
    void SetUp() override {
        TasimLinkFixture::SetUp();
        if (!GetParam().echo) EchoOff();
    }
    // For a lateMs of 5000 and the prefix AT\T1, this gives "late=5000:1@AT\T1".
    std::string Late(const std::string& prefix) { return "late=" + std::to_string(GetParam().lateMs) + ":1@" + prefix; }
};

}  // namespace

// The read of both lists fails on the late reply. Slot 5 of records[1].m_anaTansyukuNo must not
// take 0311112222, the first port's value in the fixture's adapter state.
TEST_P(LateReply, TheSpeedDialListsStayWithTheirPorts) {
    AddFault(Late("AT\\T1"));
    const TaResult first = RunTaCommand(link, TA_READ_SPEEDDIAL, "");
    EXPECT_EQ(first.answer, TaAnswer::NoAnswer);
    EXPECT_STREQ(records[0].m_anaTansyukuNo[5], "");
    EXPECT_STRNE(records[1].m_anaTansyukuNo[5], "0311112222") << "TEL1's list read as TEL2's";

    const TaResult again = RunTaCommand(link, TA_READ_SPEEDDIAL, "");
    EXPECT_TRUE(again.Ok());
    // The second read must also find the link's echo flag unchanged by the quiet spell.
    EXPECT_EQ(link.EchoOn(), GetParam().echo) << "the echo was noticed while the line fell quiet";
    EXPECT_STREQ(records[0].m_anaTansyukuNo[5], "0311112222");
    EXPECT_STREQ(records[1].m_anaTansyukuNo[5], "0622223333");
}

// The first write is answered late. The next write is refused through an error fault, and a third
// write follows.
TEST_P(LateReply, AWriteGetsItsOwnAnswer) {
    AddFault(Late("AT\\T1/9*0"));
    AddFault("error:1@AT\\T2/9*03");
    EXPECT_EQ(SendAndWait(link, "AT\\T1/9*03"), TaAnswer::NoAnswer);
    const TaAnswer refused = SendAndWait(link, "AT\\T2/9*03");
    // Error and NoAnswer are both accepted. Ok is not, since it would be the first write's late
    // answer taken for this one.
    EXPECT_TRUE(refused == TaAnswer::Error || refused == TaAnswer::NoAnswer) << static_cast<int>(refused);
    EXPECT_EQ(SendAndWait(link, "AT\\T2/9*04"), TaAnswer::Ok);
    ASSERT_EQ(ReadSettingsDump(link), TaAnswer::Ok);
    // Volume 3 on TEL1 shows that the first write took effect even though its answer missed the
    // wait.
    EXPECT_EQ(records[0].m_anaTalkVolume, 3) << "carried out, answered late";
    EXPECT_EQ(records[1].m_anaTalkVolume, 4);
}

TEST_P(LateReply, TheDumpAfterALateListIsTheDump) {
    AddFault(Late("AT\\T1"));
    EXPECT_EQ(SendAndWait(link, "AT\\T1"), TaAnswer::NoAnswer);
    // Later than the resynchronisation's own wait, the first try is not sent.
    TaAnswer answer = SendAndWait(link, "AT\\T2/9*04");
    EXPECT_EQ(answer, GetParam().lateMs < 6000 ? TaAnswer::Ok : TaAnswer::NoAnswer);
    if (answer != TaAnswer::Ok) answer = SendAndWait(link, "AT\\T2/9*04");
    ASSERT_EQ(answer, TaAnswer::Ok);
    EXPECT_EQ(ReadSettingsDump(link), TaAnswer::Ok);
    EXPECT_EQ(records[1].m_anaTalkVolume, 4);
}

// Three delays, each with and without echo, make six cases per test.
INSTANTIATE_TEST_SUITE_P(Link, LateReply,
                         testing::Values(LateCase{true, 3500}, LateCase{true, 5000}, LateCase{true, 8000},
                                         LateCase{false, 3500}, LateCase{false, 5000}, LateCase{false, 8000}),
                         CaseName);

using InStep = TasimLinkFixture;

// Each fault is added before its own dump. Setting records[1] volume to 0 first means the expected
// 2 can only come from that dump.
TEST_F(InStep, NoiseAndSplitLinesDoNotHideTheEcho) {
    for (const char* fault : {"garbage=64:1", "split=300:1", "overlong:1"}) {
        SCOPED_TRACE(fault);
        AddFault(fault);
        records[1].m_anaTalkVolume = 0;
        EXPECT_EQ(ReadSettingsDump(link), TaAnswer::Ok);
        EXPECT_EQ(records[1].m_anaTalkVolume, 2);
        EXPECT_FALSE(link.IsOutOfStep());
    }
}

// Two commands without an answer end a bulk write: the second is not sent,
// since the adapter does not answer the resynchronisation either.
TEST_F(InStep, ASilentAdapterIsGivenUpAfterTwoCommandsAndOneResynchronisation) {
    // Silence with no count; the loop stops once the bulk write reports Stopped, and the 28 bound
    // keeps it finite otherwise.
    AddFault("silence");
    CLinkCommandSender sender(link);
    CBulkWrite write(sender);
    const uint64_t start = Now();
    for (int n = 0; n < 28 && !write.Stopped(); ++n) write.SendSetting(records[0], n);
    EXPECT_TRUE(write.Stopped());
    EXPECT_EQ(write.SentCount(), 1);
    // Only the first setting and the ATE1 resynchronisation reach the adapter. The log starts
    // after the fixture's own ATE1.
    EXPECT_EQ(commands, (std::vector<std::string>{"AT\\T1/1*0", "ATE1"}));
    EXPECT_LT(Now() - start, 6500u);
}

TEST_F(InStep, AfterSilenceTheAdapterIsHeardAgain) {
    AddFault("silence:2");
    EXPECT_EQ(SendAndWait(link, "AT\\T1/9*03"), TaAnswer::NoAnswer);
    EXPECT_EQ(SendAndWait(link, "AT\\T1/9*03"), TaAnswer::NoAnswer);  // the resynchronisation was not answered
    EXPECT_EQ(SendAndWait(link, "AT\\T1/9*03"), TaAnswer::Ok);
    // Both ATE1 lines are resynchronisations after the two unanswered tries. The fourth line is
    // the command, answered once the adapter speaks again.
    EXPECT_EQ(commands, (std::vector<std::string>{"AT\\T1/9*03", "ATE1", "ATE1", "AT\\T1/9*03"}));
    EXPECT_TRUE(link.EchoOn());
}

// The first command is answered, and the adapter hangs up after that.
TEST_F(InStep, AVanishedDeviceEndsEveryTransactionAtOnceWithOneMessage) {
    AddFault("hangup=1");
    EXPECT_EQ(SendAndWait(link, "AT\\T1/9*03"), TaAnswer::Ok);
    const uint64_t start = Now();
    EXPECT_EQ(SendAndWait(link, "AT\\T1/9*04"), TaAnswer::DeviceGone);
    EXPECT_EQ(ReadSettingsDump(link), TaAnswer::DeviceGone);
    EXPECT_EQ(RunTaCommand(link, TA_READ_SPEEDDIAL, "").answer, TaAnswer::DeviceGone);
    // No virtual time passes, because none of the three transactions waits once the device is
    // gone.
    EXPECT_EQ(Now(), start);
    // ui aliases log, so all three failures together produced a single ShowReadError.
    EXPECT_EQ(ui.messages.size(), 1u);
}
