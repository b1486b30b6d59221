/*
 * Checks the exact bytes the simulated adapter Engine sends back for command lines, through the
 * Send, InfoLines and DumpValue helpers. Most tests first send ATE0 so replies carry no echo, then
 * write settings or speed-dial slots with AT\T<port>/ lines and read them back from the AT\T dump
 * or the AT\T1 and AT\T2 lists by fixed columns. Parameter tables cover replies, accepted writes
 * and rejected lines; the other tests cover line assembly, the command log, identification per
 * model, the forwarding contract, the clock and a long random run whose end state is checked
 * against what writes accept.
 */
#include <gtest/gtest.h>

#include "tests/tools/tasim/TasimTestSupport.h"

namespace tasim {
namespace {

using test::DumpValue;
using test::InfoLines;
using test::Send;

// One line sent to a new Engine after the lines in before, and its exact reply; name becomes the
// test name.
struct ReplyCase {
    const char* name;
    std::vector<std::string> before;  // commands sent first, replies ignored
    std::string line;
    std::string expected;
};

// Makes gtest show the command line in failure messages instead of the struct's raw bytes.
void PrintTo(const ReplyCase& c, std::ostream* out) { *out << c.line; }

class CommandReplies : public testing::TestWithParam<ReplyCase> {};

TEST_P(CommandReplies, GiveExactBytes) {
    const ReplyCase& c = GetParam();
    Engine engine;
    for (const std::string& line : c.before) Send(engine, line);
    EXPECT_EQ(Send(engine, c.line), c.expected);
}

// With echo on, a reply begins with the line and its CR. ATE0 is still echoed, since echo turns
// off only after it, and ATE1 is not. After V0, results are numeric and end in CR alone, 0 for OK
// and 4 for ERROR, while info lines keep CR LF. ATZ restores verbose results and echo.
INSTANTIATE_TEST_SUITE_P(
    EchoOnAndOff, CommandReplies,
    testing::Values(
        ReplyCase{"AtEchoed", {}, "AT", "AT\r\r\nOK\r\n"},
        ReplyCase{"AtSilentEcho", {"ATE0"}, "AT", "\r\nOK\r\n"},
        ReplyCase{"IdentEchoed", {}, "ATI3", "ATI3\r\r\n5R50\r\n\r\nOK\r\n"},
        ReplyCase{"IdentNoEcho", {"ATE0"}, "ATI3", "\r\n5R50\r\n\r\nOK\r\n"},
        ReplyCase{"LowerCase", {"ATE0"}, "ati3", "\r\n5R50\r\n\r\nOK\r\n"},
        ReplyCase{"EchoOffIsEchoedItself", {}, "ATE0V1", "ATE0V1\r\r\nOK\r\n"},
        ReplyCase{"EchoOnIsNotEchoed", {"ATE0"}, "ATE1", "\r\nOK\r\n"},
        ReplyCase{"EchoBackOn", {"ATE0", "ATE1"}, "AT", "AT\r\r\nOK\r\n"},
        ReplyCase{"ResetRestoresVerbose", {"ATE0V0"}, "ATZ", "\r\nOK\r\n"},
        ReplyCase{"AfterReset", {"ATE0V0", "ATZ"}, "AT", "AT\r\r\nOK\r\n"},
        ReplyCase{"NumericOk", {"ATE0V0"}, "AT", "0\r"},
        ReplyCase{"NumericError", {"ATE0V0"}, "ATX", "4\r"},
        ReplyCase{"NumericInfo", {"ATE0V0"}, "ATI3", "5R50\r\n0\r"},
        ReplyCase{"Chain", {}, "ATI3E0", "ATI3E0\r\r\n5R50\r\n\r\nOK\r\n"},
        ReplyCase{"UnknownBasic", {}, "ATX", "ATX\r\r\nERROR\r\n"},
        ReplyCase{"EchoValueTwo", {"ATE0"}, "ATE2", "\r\nERROR\r\n"},
        ReplyCase{"OtherIdent", {"ATE0"}, "ATI0", "\r\nERROR\r\n"},
        ReplyCase{"NotAt", {"ATE0"}, "HELLO", "\r\nERROR\r\n"},
        ReplyCase{"EmptyLine", {}, "", "\r\r\nERROR\r\n"},
        ReplyCase{"NoContract", {"ATE0"}, "AT\\T3", "\r\nOK\r\n"},
        ReplyCase{"UnknownList", {"ATE0"}, "AT\\T4", "\r\nERROR\r\n"},
        ReplyCase{"PortThree", {"ATE0"}, "AT\\T3/1*1", "\r\nERROR\r\n"},
        ReplyCase{"WriteEchoed", {}, "AT\\T1/1*1", "AT\\T1/1*1\r\r\nOK\r\n"},
        ReplyCase{"EndCommand", {"ATE0"}, "AT\\T1/9*#", "\r\nOK\r\n"},
        ReplyCase{"ClockWriteBadDate", {"ATE0"}, "AT&T9902301200", "\r\nERROR\r\n"}),
    [](const testing::TestParamInfo<ReplyCase>& info) { return std::string(info.param.name); });

TEST(CommandLineAssembly, IgnoresLfAndHonoursBackspace) {
    Engine engine;
    // The LF after CR is dropped, so it makes no empty line and no extra ERROR.
    engine.OnHostBytes("ATE0\r\n");
    engine.TakeOutput();
    // The backspace removes X, so the line read is ATI3.
    engine.OnHostBytes("ATX\bI3\r");
    std::string reply;
    for (const OutputChunk& chunk : engine.TakeOutput()) reply += chunk.bytes;
    EXPECT_EQ(reply, "\r\n5R50\r\n\r\nOK\r\n");
}

TEST(CommandLineAssembly, RefusesALineLongerThanTheBuffer) {
    Engine engine;
    Send(engine, "ATE0");
    // 311 characters in all; the whole line is refused and State stays factory, so no part of the
    // write is applied.
    std::string line = "AT\\T1/0*01" + std::string(300, '1') + "#";
    EXPECT_EQ(Send(engine, line), "\r\nERROR\r\n");
    EXPECT_EQ(engine.State(), AdapterState::Factory());
}

TEST(CommandLineAssembly, LogsEveryLineBeforeAnswering) {
    Engine engine;
    std::vector<std::string> logged;
    engine.SetCommandLog([&](std::string_view line) { logged.emplace_back(line); });
    engine.AddFault(Fault::Make(FaultKind::Silence, "ATI3"));
    // Four lines in one buffer; the silenced ATI3 and the empty line are logged too, in order.
    engine.OnHostBytes("AT\rATI3\r\rAT\\T\r");
    EXPECT_EQ(logged, (std::vector<std::string>{"AT", "ATI3", "", "AT\\T"}));
}

TEST(Identification, FollowsTheModel) {
    const std::pair<int, const char*> models[] = {{1, "5R50"}, {2, "5R51"}, {3, "5RR0"},
                                                  {4, "Vexa-256/KP    "}, {10, "5R52"}, {11, "5RR1"}};
    // Model 4's trailing spaces are part of its identification and of the reply.
    for (auto [model, line] : models) {
        Engine engine;
        engine.SetIdentification(IdentificationOfModel(model));
        EXPECT_EQ(Send(engine, "ATI3"), std::string("ATI3\r\r\n") + line + "\r\n\r\nOK\r\n") << model;
    }
    // A model with no identification yields an empty string.
    EXPECT_EQ(IdentificationOfModel(5), "");
}

TEST(ForwardingContract, ShowsCdOnlyWhenConfigured) {
    Engine engine;
    Send(engine, "ATE0");
    engine.SetForwardingContract(true);
    std::string reply = Send(engine, "AT\\T3");
    EXPECT_EQ(reply, "\r\nCD\r\n\r\nOK\r\n");
    engine.SetForwardingContract(false);
    EXPECT_EQ(Send(engine, "AT\\T3").find("CD"), std::string::npos);
}

// The codes of the 28 coded settings, in setting-number order.
const char* const kDumpCodes[] = {"1*  ", "1*3 ", "9*9 ", "9*5 ", "1*5 ", "2*  ", "2*2 ", "2*3 ", "2*4 ", "2*5 ",
                                  "2*6 ", "2*7 ", "2*8 ", "3*  ", "9*1 ", "4*  ", "5*  ", "6*  ", "7*  ", "8*  ",
                                  "1*4 ", "9*6 ", "9*2 ", "9*3 ", "9*4 ", "9*0 ", "9*7 ", "9*8 "};

// Sends AT\T and keeps only its info lines, dropping echo and result.
std::vector<std::string> Dump(Engine& engine) { return InfoLines(Send(engine, "AT\\T")); }

TEST(SettingsDump, HasOneLinePerCodedSettingInTheColumns) {
    Engine engine;
    Send(engine, "ATE0");
    std::vector<std::string> dump = Dump(engine);
    ASSERT_EQ(dump.size(), std::size(kDumpCodes));
    for (size_t i = 0; i < dump.size(); ++i) {
        const std::string& line = dump[i];
        // TEL1's code starts at column 0 and TEL2's at column 30; 36 characters are enough to
        // reach TEL2's value.
        EXPECT_EQ(line.substr(0, 4), kDumpCodes[i]);
        EXPECT_EQ(line.substr(30, 4), kDumpCodes[i]);
        EXPECT_GE(line.size(), 36u) << "the TEL2 half must not be cut off: " << line;
        // These text settings are empty at factory, so column 6, where a value begins, is blank
        // for them and filled for every numeric one.
        bool text = std::string_view("2*2 2*5 2*6 2*8 5*  6*  ").find(kDumpCodes[i]) != std::string_view::npos;
        EXPECT_EQ(line[6] == ' ', text) << "numbers are always reported, texts are empty: " << line;
        EXPECT_EQ(line.find("OK"), std::string::npos);
        EXPECT_EQ(line.find("ERROR"), std::string::npos);
    }
    // 3* differs between the ports at factory: 1 on TEL1, 3 on TEL2.
    EXPECT_EQ(DumpValue(dump, 0, "3*  "), "1");
    EXPECT_EQ(DumpValue(dump, 1, "3*  "), "3");
    EXPECT_EQ(DumpValue(dump, 0, "2*2 "), "");
}

TEST(SettingsDump, ReportsAMarkedAddressUnderTheDoubleStarCode) {
    Engine engine;
    Send(engine, "ATE0");
    // The second star marks the address: the stored value keeps it as "*0312345678", the dump
    // shows the digits under "5** ", and "5*  " then reads <absent>; TEL2, with nothing marked,
    // shows an empty "5*  ".
    ASSERT_EQ(Send(engine, "AT\\T1/5**0312345678#"), "\r\nOK\r\n");
    ASSERT_EQ(Send(engine, "AT\\T2/6**#"), "\r\nOK\r\n");
    std::vector<std::string> dump = Dump(engine);
    EXPECT_EQ(DumpValue(dump, 0, "5** "), "0312345678");
    EXPECT_EQ(DumpValue(dump, 1, "5*  "), "");
    EXPECT_EQ(DumpValue(dump, 0, "5*  "), "<absent>");
    // Even with no digits, 6** marks the field, so "6*  " reads <absent>.
    EXPECT_EQ(DumpValue(dump, 1, "6** "), "");
    EXPECT_EQ(DumpValue(dump, 1, "6*  "), "<absent>");
    EXPECT_EQ(engine.State().ports[0].values[18], "*0312345678");
}

TEST(SettingsDump, ShowsNineteenCharacterValuesWhole) {
    Engine engine;
    Send(engine, "ATE0");
    std::string number = "0123456789012345678";
    // Nineteen characters fit whole in both ports' columns; a twentieth digit is refused below.
    ASSERT_EQ(Send(engine, "AT\\T2/2*2" + number + "#"), "\r\nOK\r\n");
    ASSERT_EQ(Send(engine, "AT\\T1/2*2" + number + "#"), "\r\nOK\r\n");
    std::vector<std::string> dump = Dump(engine);
    EXPECT_EQ(DumpValue(dump, 0, "2*2 "), number);
    EXPECT_EQ(DumpValue(dump, 1, "2*2 "), number);
    EXPECT_EQ(Send(engine, "AT\\T1/2*2" + number + "9#"), "\r\nERROR\r\n");
}

struct WriteCase {
    const char* command;
    int port;
    const char* code;  // padded, as in the dump
    const char* value;
};

void PrintTo(const WriteCase& c, std::ostream* out) { *out << c.command; }

class Writes : public testing::TestWithParam<WriteCase> {};

TEST_P(Writes, ChangeTheDump) {
    const WriteCase& c = GetParam();
    Engine engine;
    Send(engine, "ATE0");
    // Give the cases that clear 2*2 or 2*5 something to clear; 2*5 takes its value without a
    // closing #.
    Send(engine, "AT\\T1/2*25550000#");
    Send(engine, "AT\\T2/2*59876");
    ASSERT_EQ(Send(engine, c.command), "\r\nOK\r\n");
    EXPECT_EQ(DumpValue(Dump(engine), c.port, c.code), c.value);
}

// Each command matches the longest code that fits: "1*43" is code 1*4 with value 3, not 1* with
// 43. Values read back normalized, so "9*003" shows 3 and "9*9-01" shows -1.
INSTANTIATE_TEST_SUITE_P(
    LongestFittingCode, Writes,
    testing::Values(WriteCase{"AT\\T1/1*2", 0, "1*  ", "2"}, WriteCase{"AT\\T2/1*31", 1, "1*3 ", "1"},
                    WriteCase{"AT\\T1/1*43", 0, "1*4 ", "3"}, WriteCase{"AT\\T1/1*51", 0, "1*5 ", "1"},
                    WriteCase{"AT\\T1/2*1", 0, "2*  ", "1"}, WriteCase{"AT\\T1/2*20312345678#", 0, "2*2 ", "0312345678"},
                    WriteCase{"AT\\T1/2*2#", 0, "2*2 ", ""}, WriteCase{"AT\\T1/2*312", 0, "2*3 ", "12"},
                    WriteCase{"AT\\T2/2*44", 1, "2*4 ", "4"}, WriteCase{"AT\\T2/2*51234", 1, "2*5 ", "1234"},
                    WriteCase{"AT\\T2/2*5", 1, "2*5 ", ""}, WriteCase{"AT\\T1/2*64321", 0, "2*6 ", "4321"},
                    WriteCase{"AT\\T1/2*73", 0, "2*7 ", "3"}, WriteCase{"AT\\T2/2*8999#", 1, "2*8 ", "999"},
                    WriteCase{"AT\\T2/3*5", 1, "3*  ", "5"}, WriteCase{"AT\\T1/4*0", 0, "4*  ", "0"},
                    WriteCase{"AT\\T1/5*0311112222#", 0, "5*  ", "0311112222"},
                    WriteCase{"AT\\T2/6*12#", 1, "6*  ", "12"}, WriteCase{"AT\\T1/7*3", 0, "7*  ", "3"},
                    WriteCase{"AT\\T1/8*9", 0, "8*  ", "9"}, WriteCase{"AT\\T1/9*04", 0, "9*0 ", "4"},
                    WriteCase{"AT\\T1/9*003", 0, "9*0 ", "3"}, WriteCase{"AT\\T1/9*19", 0, "9*1 ", "9"},
                    WriteCase{"AT\\T2/9*22", 1, "9*2 ", "2"}, WriteCase{"AT\\T1/9*31", 0, "9*3 ", "1"},
                    WriteCase{"AT\\T1/9*40", 0, "9*4 ", "0"}, WriteCase{"AT\\T1/9*51", 0, "9*5 ", "1"},
                    WriteCase{"AT\\T1/9*64", 0, "9*6 ", "4"}, WriteCase{"AT\\T1/9*73", 0, "9*7 ", "3"},
                    WriteCase{"AT\\T1/9*81", 0, "9*8 ", "1"}, WriteCase{"AT\\T2/9*91", 1, "9*9 ", "1"},
                    // What the program's pages store with nothing chosen.
                    WriteCase{"AT\\T1/7*0", 0, "7*  ", "0"}, WriteCase{"AT\\T2/9*6-1", 1, "9*6 ", "-1"},
                    WriteCase{"AT\\T1/9*5-1", 0, "9*5 ", "-1"}, WriteCase{"AT\\T1/9*9-01", 0, "9*9 ", "-1"},
                    WriteCase{"AT\\T1/9*23", 0, "9*2 ", "3"}, WriteCase{"AT\\T2/2*40", 1, "2*4 ", "0"}),
    [](const testing::TestParamInfo<WriteCase>& info) { return test::CaseName(info.index, info.param.command); });

class Rejections : public testing::TestWithParam<const char*> {};

TEST_P(Rejections, AnswerErrorAndChangeNothing) {
    Engine engine;
    Send(engine, "ATE0");
    // A non-factory slot makes the compared state more than the default.
    Send(engine, "AT\\T1/0*07123#");
    AdapterState before = engine.State();
    EXPECT_EQ(Send(engine, GetParam()), "\r\nERROR\r\n");
    EXPECT_EQ(engine.State(), before);
    // "ATE1\T1/1*9" fails as a whole, so the ATE1 in front of the bad write does not turn echo
    // back on.
    EXPECT_FALSE(engine.EchoOn());
}

// Each line is malformed or out of range, and each must leave state and echo exactly as before.
INSTANTIATE_TEST_SUITE_P(
    MalformedOrOutOfRange, Rejections,
    testing::Values("AT\\T1/", "AT\\T1/1*", "AT\\T1/1*3", "AT\\T1/1*9", "AT\\T1/1*-1", "AT\\T1/9*5-2",
                    "AT\\T1/1*+1", "AT\\T1/7*4", "AT\\T1/9*2-1", "AT\\T1/9*6--1", "AT\\T1/8*10", "AT\\T1/2*2123", "AT\\T1/2*212a#",
                    "AT\\T1/2*2 12#", "AT\\T1/2*5123", "AT\\T1/2*512345", "AT\\T1/2*5abcd",
                    "AT\\T1/5*01234567890123456789#", "AT\\T1/5***1#", "AT\\T1/0*40123#", "AT\\T1/0*5#",
                    "AT\\T1/0*07", "AT\\T1/0*070123456789012345678901#", "AT\\T1/0*05AT#", "AT\\T1/9*#1",
                    "AT\\T1/X*1", "AT\\T2/2*45", "AT\\T1/2*4-1", "ATE1\\T1/1*9", "AT\\T12", "AT&T123"),
    [](const testing::TestParamInfo<const char*>& info) { return test::CaseName(info.index, info.param); });

TEST(Rejections, DumpWithTrailingTextIsAnError) {
    Engine engine;
    Send(engine, "ATE0");
    EXPECT_EQ(Send(engine, "AT\\Tx"), "\r\nERROR\r\n");
}

TEST(SpeedDialList, PutsTwoSlotsOnEachLineInTheColumns) {
    Engine engine;
    Send(engine, "ATE0");
    // Twenty-one characters, the full width of a slot's value column.
    std::string longest = "012345678901234567890";
    ASSERT_EQ(Send(engine, "AT\\T1/0*050312345678#"), "\r\nOK\r\n");
    ASSERT_EQ(Send(engine, "AT\\T1/0*25*99#"), "\r\nOK\r\n");
    ASSERT_EQ(Send(engine, "AT\\T1/0*39" + longest + "#"), "\r\nOK\r\n");
    // Slot 00 of TEL2 gets "#1": only the final # ends the value.
    ASSERT_EQ(Send(engine, "AT\\T2/0*00#1#"), "\r\nOK\r\n");

    std::vector<std::string> list = InfoLines(Send(engine, "AT\\T1"));
    ASSERT_EQ(list.size(), 20u);
    for (size_t row = 0; row < list.size(); ++row) {
        const std::string& line = list[row];
        EXPECT_GT(line.size(), 30u);
        EXPECT_NE(line[0], ' ');
        EXPECT_EQ(line.find("AT"), std::string::npos);
        EXPECT_EQ(line.find("OK"), std::string::npos);
        // Row r holds slot r at column 0 and slot r+20 at column 28, values starting at columns 3
        // and 31, 21 wide; so slot 25 is row 5 right and slot 39 row 19 right.
        EXPECT_EQ(std::stoi(line.substr(0, 2)), static_cast<int>(row));
        EXPECT_EQ(std::stoi(line.substr(28, 2)), static_cast<int>(row) + 20);
    }
    EXPECT_EQ(test::ValueColumns(list[5], 3, 21), "0312345678");
    EXPECT_EQ(test::ValueColumns(list[5], 31, 21), "*99");
    EXPECT_EQ(test::ValueColumns(list[19], 31, 21), longest);
    // Slot 7 was never written and shows empty.
    EXPECT_EQ(test::ValueColumns(list[7], 3, 21), "");

    std::vector<std::string> tel2 = InfoLines(Send(engine, "AT\\T2"));
    ASSERT_EQ(tel2.size(), 20u);
    EXPECT_EQ(test::ValueColumns(tel2[0], 3, 21), "#1");
    EXPECT_EQ(test::ValueColumns(tel2[5], 3, 21), "");
}

TEST(SpeedDialList, ClearingASlotEmptiesItsColumns) {
    Engine engine;
    Send(engine, "ATE0");
    Send(engine, "AT\\T2/0*33123#");
    // A write of # alone clears slot 33, which sits on row 13's right half.
    ASSERT_EQ(Send(engine, "AT\\T2/0*33#"), "\r\nOK\r\n");
    std::vector<std::string> list = InfoLines(Send(engine, "AT\\T2"));
    EXPECT_EQ(test::ValueColumns(list[13], 31, 21), "");
}

TEST(Clock, ReportsAndSetsTheAdapterTime) {
    // 15 July 1998, 12:34:56 local time.
    int64_t local = 900506096;
    Engine engine;
    engine.SetLocalClock([&] { return local; });
    Send(engine, "ATE0");
    EXPECT_EQ(Send(engine, "AT&T"), "\r\n98-07-15 12:34\r\n\r\nOK\r\n");

    // Year 00 counts as a leap year, so 29 February is accepted. 03:04 plus 125 s reads 03:06, not
    // the 03:07 the local time's 56 seconds would give, so a write starts its minute at zero
    // seconds.
    ASSERT_EQ(Send(engine, "AT&T0002290304"), "\r\nOK\r\n");
    EXPECT_EQ(InfoLines(Send(engine, "AT&T")), std::vector<std::string>{"00-02-29 03:04"});
    local += 125;
    EXPECT_EQ(InfoLines(Send(engine, "AT&T")), std::vector<std::string>{"00-02-29 03:06"});

    // 23:59 plus 60 s rolls over to 00-01-01 00:00: the two-digit year wraps from 99 to 00.
    ASSERT_EQ(Send(engine, "AT&T9912312359"), "\r\nOK\r\n");
    local += 60;
    EXPECT_EQ(InfoLines(Send(engine, "AT&T")), std::vector<std::string>{"00-01-01 00:00"});
}

}  // namespace
}  // namespace tasim

namespace tasim {
namespace {

// Whatever lines arrive, the adapter only ever holds values it would accept
// from a write, so its dump and lists keep their columns.
TEST(RandomCommandLines, NeverLeaveTheStateOutsideWhatTheAdapterAccepts) {
    const std::string alphabet = "AT\\/*#0123456789&ETVIZ";
    const std::string prefixes[] = {"AT\\T1/", "AT\\T2/", "AT\\T1/0*", "AT\\T2/5*", "AT&T", "AT"};
    // A fixed seed and a linear congruential step give the same 20000 lines on every run; seed >>
    // 16 keeps its upper 16 bits.
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return seed >> 16;
    };
    Engine engine;
    for (int i = 0; i < 20000; ++i) {
        std::string line = prefixes[next() % std::size(prefixes)];
        // Up to 23 random characters after a prefix that steers most lines towards writes, lists
        // or the clock.
        for (uint32_t n = next() % 24; n > 0; --n) line += alphabet[next() % alphabet.size()];
        engine.OnHostBytes(line + "\r");
        engine.TakeOutput();
    }
    const AdapterState& state = engine.State();
    for (const PortState& port : state.ports) {
        for (const SettingSpec& spec : SettingSpecs()) {
            // Only specs numbered below kSettingCount have a stored value to check.
            if (spec.number >= kSettingCount) continue;
            // Each held value must already be in the form NormalizeValue gives, the form a write
            // would store.
            EXPECT_EQ(NormalizeValue(spec, port.values[spec.number]), port.values[spec.number]) << spec.number;
        }
        for (const std::string& dial : port.speedDial) EXPECT_TRUE(IsValidDial(dial)) << dial;
    }
    // Restores verbose results with echo off, whatever the random lines left, so InfoLines can
    // pick out the list lines.
    Send(engine, "ATE0V1");
    for (const std::string& line : test::InfoLines(Send(engine, "AT\\T"))) EXPECT_EQ(line.size(), 55u) << line;
    for (const std::string& line : test::InfoLines(Send(engine, "AT\\T2"))) EXPECT_EQ(line.size(), 52u) << line;
    // state is a reference, so it shows the engine's current state, not a copy taken earlier.
    EXPECT_NE(state, AdapterState::Factory()) << "the random lines should have changed something";
}

}  // namespace
}  // namespace tasim
