/*
 * Checks fault injection in two layers: ParseFault turns text specs into a Fault with a kind,
 * value, count and command prefix, and an Engine applies added faults to the commands it receives.
 * Parsed fields are compared against a table of cases, and malformed specs must be refused with a
 * non-empty error. The engine tests send commands through test::Send or OnHostBytes and
 * TakeOutput. They compare the exact reply bytes, the chunk delays and the resulting AdapterState,
 * which shows whether a fault replaces, precedes, delays or cuts off the normal reply, and whether
 * the command itself still takes effect.
 */
#include <gtest/gtest.h>

#include "tests/tools/tasim/TasimTestSupport.h"

namespace tasim {
namespace {

using test::Send;

// One parse case: the spec text and the kind, value, count and prefix it must yield; an empty
// prefix pairs with specs that have no @ part.
struct SpecCase {
    const char* spec;
    FaultKind kind;
    int value;
    int count;
    const char* prefix;
};

// Lets gtest print a case as its spec text instead of the struct's raw bytes.
void PrintTo(const SpecCase& c, std::ostream* out) { *out << c.spec; }

class FaultSpecs : public testing::TestWithParam<SpecCase> {};

TEST_P(FaultSpecs, Parse) {
    const SpecCase& c = GetParam();
    Fault fault;
    std::string error;
    // ASSERT stops the test here, so the field checks never run on a Fault that was not filled in;
    // the parser's error text is shown on failure.
    ASSERT_TRUE(ParseFault(c.spec, fault, error)) << error;
    EXPECT_EQ(fault.kind, c.kind);
    EXPECT_EQ(fault.value, c.value);
    EXPECT_EQ(fault.count, c.count);
    EXPECT_EQ(fault.prefix, c.prefix);
}

// Together the cases show the defaults the parser fills in: a count of Fault::kForever when no :n
// is given, value 32 for bare garbage and 4000 for bare late. They also show that the prefix is
// everything after @, so "error@AT:x=1" keeps ":x=1" inside the prefix instead of reading it as a
// count.
INSTANTIATE_TEST_SUITE_P(
    Text, FaultSpecs,
    testing::Values(SpecCase{"silence", FaultKind::Silence, 0, Fault::kForever, ""},
                    SpecCase{"error:1@ATI3", FaultKind::Error, 0, 1, "ATI3"},
                    SpecCase{"nocarrier:3", FaultKind::NoCarrier, 0, 3, ""},
                    SpecCase{"garbage", FaultKind::Garbage, 32, Fault::kForever, ""},
                    SpecCase{"garbage=5:2@AT", FaultKind::Garbage, 5, 2, "AT"},
                    SpecCase{"overlong=400", FaultKind::Overlong, 400, Fault::kForever, ""},
                    SpecCase{"split=50@AT\\T", FaultKind::Split, 50, Fault::kForever, "AT\\T"},
                    SpecCase{"hangup=3", FaultKind::HangUp, 3, Fault::kForever, ""},
                    SpecCase{"late", FaultKind::Late, 4000, Fault::kForever, ""},
                    SpecCase{"late=5000:1@AT\\T1", FaultKind::Late, 5000, 1, "AT\\T1"},
                    SpecCase{"error@AT:x=1", FaultKind::Error, 0, Fault::kForever, "AT:x=1"}),
    [](const testing::TestParamInfo<SpecCase>& info) { return test::CaseName(info.index, info.param.spec); });

// The specs here mix unknown or wrongly cased kinds, a value or count given where the kind refuses
// one, counts of zero or with no digits, and values outside the range a kind accepts.
TEST(FaultSpecs, RefuseWhatIsNotAFault) {
    const char* const bad[] = {"",          "bogus",        "error=3",    "hangup:2", "overlong=256",
                               "split=x",   "split=-1",     "error:0",    "error:",   "garbage=",
                               "silence:1x", "garbage=5000", "Error",    "late=0",   "late=600001"};
    for (const char* spec : bad) {
        Fault fault;
        std::string error;
        EXPECT_FALSE(ParseFault(spec, fault, error)) << spec;
        // A refusal must always explain itself, so an empty error fails the test even when
        // ParseFault returned false.
        EXPECT_FALSE(error.empty()) << spec;
    }
}

// Concatenates the chunk bytes and drops their delays, for tests that care only about what
// arrives, not when.
std::string Joined(const std::vector<OutputChunk>& chunks) {
    std::string bytes;
    for (const OutputChunk& chunk : chunks) bytes += chunk.bytes;
    return bytes;
}

TEST(Faults, SilenceAnswersNothingAndDoesNothing) {
    Engine engine;
    engine.AddFault(Fault::Make(FaultKind::Silence));
    // Silence withholds even the echo, and the State check shows that the command was not applied
    // either.
    EXPECT_EQ(Send(engine, "AT\\T1/1*1"), "");
    EXPECT_EQ(engine.State(), AdapterState::Factory());
}

TEST(Faults, ErrorAndNoCarrierReplaceTheResult) {
    Engine engine;
    // Error has a count of 1, so it fires on the first ATI3 only. NoCarrier has no count, so it
    // keeps firing on every command that starts with AT\T1/, as the two identical replies show.
    // Plain AT matches neither prefix.
    engine.AddFault(Fault::Make(FaultKind::Error, "ATI3", 1));
    engine.AddFault(Fault::Make(FaultKind::NoCarrier, "AT\\T1/"));
    EXPECT_EQ(Send(engine, "ATI3"), "ATI3\r\r\nERROR\r\n");
    EXPECT_EQ(Send(engine, "ATI3"), "ATI3\r\r\n5R50\r\n\r\nOK\r\n");
    EXPECT_EQ(Send(engine, "AT"), "AT\r\r\nOK\r\n");
    EXPECT_EQ(Send(engine, "AT\\T1/1*1"), "AT\\T1/1*1\r\r\nNO CARRIER\r\n");
    EXPECT_EQ(Send(engine, "AT\\T1/1*1"), "AT\\T1/1*1\r\r\nNO CARRIER\r\n");
    // Because the result was replaced, the port command was not applied and the state is still the
    // factory one.
    EXPECT_EQ(engine.State(), AdapterState::Factory());
}

TEST(Faults, TheFirstMatchingFaultWithCountLeftApplies) {
    Engine engine;
    // Both faults match AT. The one added first wins until its two uses are spent, then NoCarrier
    // takes its single use, and after that no fault is left and OK returns.
    engine.AddFault(Fault::Make(FaultKind::Error, "AT", 2));
    engine.AddFault(Fault::Make(FaultKind::NoCarrier, "AT", 1));
    EXPECT_EQ(Send(engine, "AT"), "AT\r\r\nERROR\r\n");
    EXPECT_EQ(Send(engine, "AT"), "AT\r\r\nERROR\r\n");
    EXPECT_EQ(Send(engine, "AT"), "AT\r\r\nNO CARRIER\r\n");
    EXPECT_EQ(Send(engine, "AT"), "AT\r\r\nOK\r\n");
}

TEST(Faults, GarbageComesBeforeTheNormalReply) {
    Engine engine;
    Fault fault = Fault::Make(FaultKind::Garbage, "ATI3", 1);
    // value is the number of garbage bytes, so 40 bytes must come before the normal reply.
    fault.value = 40;
    engine.AddFault(fault);
    std::string reply = Send(engine, "ATI3");
    ASSERT_EQ(reply.size(), 40 + std::string("ATI3\r\r\n5R50\r\n\r\nOK\r\n").size());
    EXPECT_EQ(reply.substr(40), "ATI3\r\r\n5R50\r\n\r\nOK\r\n");
    for (unsigned char b : reply.substr(0, 40)) {
        // The garbage may hold no line ends, letters or digits, so it cannot pass for a reply line
        // or a result code.
        EXPECT_FALSE(b == '\r' || b == '\n' || std::isalnum(b)) << int(b);
    }
}

TEST(Faults, OverlongLinePrecedesTheReply) {
    Engine engine;
    // With echo off the reply starts directly with the result, which keeps the expected text
    // short.
    Send(engine, "ATE0");
    // An empty prefix matches any command, and count 1 limits the long line to the next reply
    // only, as the second ATI3 shows.
    engine.AddFault(Fault::Make(FaultKind::Overlong, "", 1));
    std::string reply = Send(engine, "ATI3");
    std::string longLine(300, '9');
    // With the value Fault::Make gives, the extra line is 300 '9' characters framed by CR LF and
    // sent before the normal reply.
    EXPECT_EQ(reply, "\r\n" + longLine + "\r\n\r\n5R50\r\n\r\nOK\r\n");
    EXPECT_EQ(Send(engine, "ATI3"), "\r\n5R50\r\n\r\nOK\r\n");
}

TEST(Faults, SplitDeliversTheFirstLineInTwoPartsWithAPause) {
    Engine engine;
    Send(engine, "ATE0");
    Fault fault = Fault::Make(FaultKind::Split, "ATI3");
    // value is the pause in milliseconds before the second part; the cut falls inside the first
    // reply line.
    fault.value = 150;
    engine.AddFault(fault);
    engine.OnHostBytes("ATI3\r");
    std::vector<OutputChunk> chunks = engine.TakeOutput();
    ASSERT_EQ(chunks.size(), 2u);
    EXPECT_EQ(chunks[0].bytes, "\r\n5R");
    EXPECT_EQ(chunks[0].delayMs, 0u);
    EXPECT_EQ(chunks[1].bytes, "50\r\n\r\nOK\r\n");
    EXPECT_EQ(chunks[1].delayMs, 150u);
}

TEST(Faults, LateHoldsBackTheReplyButNotTheEchoOrTheCommand) {
    Engine engine;
    Fault fault = Fault::Make(FaultKind::Late, "AT\\T1/", 1);
    // value becomes the delayMs of the reply chunk, 4500 here.
    fault.value = 4500;
    engine.AddFault(fault);
    engine.OnHostBytes("AT\\T1/1*1\r");
    std::vector<OutputChunk> chunks = engine.TakeOutput();
    ASSERT_EQ(chunks.size(), 2u);
    // The echo comes at once, and the state check below shows the command already took effect
    // while its OK is held back.
    EXPECT_EQ(chunks[0].bytes, "AT\\T1/1*1\r");
    EXPECT_EQ(chunks[0].delayMs, 0u);
    EXPECT_EQ(chunks[1].bytes, "\r\nOK\r\n");
    EXPECT_EQ(chunks[1].delayMs, 4500u);
    EXPECT_EQ(engine.State().ports[0].values[0], "1");
    // With the single use spent, a further matching command echoes and answers as usual.
    EXPECT_EQ(Send(engine, "AT\\T1/1*0"), "AT\\T1/1*0\r\r\nOK\r\n");
}

TEST(Faults, HangUpAfterTheNthMatchingCommand) {
    Engine engine;
    Fault fault = Fault::Make(FaultKind::HangUp, "AT\\T");
    // value counts matching commands, so the line drops after the second command that starts with
    // AT\T.
    fault.value = 2;
    engine.AddFault(fault);
    EXPECT_EQ(Send(engine, "AT\\T3"), "AT\\T3\r\r\nOK\r\n");
    // Plain AT does not start with the prefix, so it does not advance the count.
    EXPECT_EQ(Send(engine, "AT"), "AT\r\r\nOK\r\n");
    EXPECT_FALSE(engine.HasHungUp());
    // Two commands arrive in one write. The second matching command is answered, then the line
    // drops, and the trailing AT gets nothing, not even an echo.
    engine.OnHostBytes("AT\\T1/1*1\rAT\r");
    EXPECT_EQ(Joined(engine.TakeOutput()), "AT\\T1/1*1\r\r\nOK\r\n");
    EXPECT_TRUE(engine.HasHungUp());
    EXPECT_EQ(Send(engine, "AT"), "");
    // The command that triggered the hang-up was still applied before the line dropped.
    EXPECT_EQ(engine.State().ports[0].values[0], "1");
}

}  // namespace
}  // namespace tasim
