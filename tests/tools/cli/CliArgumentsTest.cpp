// The command line of quilmo-cli, checked before any port is opened.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Decimal.h"
#include "tools/cli/CliArguments.h"

namespace {

// Puts the program name first, as main receives argv. The pointers point into the words copy,
// which outlives the call.
CliAction Parse(std::vector<std::string> words, CliArguments* args, std::string* error) {
    std::vector<char*> argv{const_cast<char*>("quilmo-cli")};
    for (std::string& w : words) argv.push_back(w.data());
    return ParseCliArguments(static_cast<int>(argv.size()), argv.data(), args, error);
}

}  // namespace

// ParseWholeNumber is given the text, the lowest and highest values and an out value, here 0 to
// 10. Plain digits pass, leading zeros included, so "007" is 7. Signs, spaces, a decimal point,
// hex, an empty text and values past the top are refused, and numbers too large for an int are
// refused rather than wrapped.
TEST(CliNumbers, OnlyWholeDecimalNumbersWithinTheRange) {
    const struct {
        const char* text;
        bool taken;
        int value;
    } cases[] = {
        {"0", true, 0},         {"2", true, 2},        {"007", true, 7},     {"10", true, 10},
        {"11", false, 0},       {"1x", false, 0},      {"x1", false, 0},     {"-1", false, 0},
        {"+1", false, 0},       {"", false, 0},        {" 1", false, 0},     {"1 ", false, 0},
        {"1.0", false, 0},      {"0x1", false, 0},     {"99999999999999999999", false, 0},
        {"2147483648", false, 0},
    };
    for (const auto& c : cases) {
        // Starting at -99 shows that a refused number leaves the out value untouched.
        int value = -99;
        EXPECT_EQ(ParseWholeNumber(c.text, 0, 10, &value), c.taken) << '"' << c.text << '"';
        EXPECT_EQ(value, c.taken ? c.value : -99) << '"' << c.text << '"';
    }
    int value = 0;
    // The top of the range may be the largest int itself.
    EXPECT_TRUE(ParseWholeNumber("2147483647", 0, 2147483647, &value));
    EXPECT_EQ(value, 2147483647);
}

// com and model stay 0 when they are not given. A Help option wins even with a command after it,
// and a word after the command is taken as an argument. The error column holds a part of the
// expected message; an empty part matches any text, so the Run cases do not check that the error
// stays empty.
TEST(CliArguments, OptionsAndCommands) {
    const struct {
        std::vector<std::string> words;
        CliAction action;
        int com, model;
        const char* error;  // part of the reason, for Refuse
    } cases[] = {
        {{"detect"}, CliAction::Run, 0, 0, ""},
        {{"--com", "2", "--model", "1", "list"}, CliAction::Run, 2, 1, ""},
        {{"--com", "255", "detect"}, CliAction::Run, 255, 0, ""},
        {{"--model", "10", "detect"}, CliAction::Run, 0, 10, ""},
        {{"--help"}, CliAction::Help, 0, 0, ""},
        {{"-h", "list"}, CliAction::Help, 0, 0, ""},
        {{"--version"}, CliAction::Version, 0, 0, ""},
        {{"--com", "1x", "detect"}, CliAction::Refuse, 0, 0, "--com takes a port number from 1 to 255, not '1x'"},
        {{"--com", "-1", "detect"}, CliAction::Refuse, 0, 0, "not '-1'"},
        {{"--com", "", "detect"}, CliAction::Refuse, 0, 0, "not ''"},
        {{"--com", "0", "detect"}, CliAction::Refuse, 0, 0, "not '0'"},
        {{"--com", "256", "detect"}, CliAction::Refuse, 0, 0, "not '256'"},
        {{"--com", "99999999999999999999", "detect"}, CliAction::Refuse, 0, 0, "not '99999999999999999999'"},
        {{"--model", "5", "detect"}, CliAction::Refuse, 0, 0, "--model takes 1, 2, 3, 4, 10 or 11, not '5'"},
        {{"--model"}, CliAction::Refuse, 0, 0, "--model needs a value"},
        {{"--port", "1", "detect"}, CliAction::Refuse, 0, 0, "unknown option '--port'"},
        {{}, CliAction::Refuse, 0, 0, "no command given"},
        {{"frobnicate"}, CliAction::Refuse, 0, 0, "unknown command 'frobnicate'"},
        {{"set", "1", "30"}, CliAction::Refuse, 0, 0, "set takes 3 arguments"},
        {{"list", "extra"}, CliAction::Refuse, 0, 0, "list takes 0 arguments"},
        {{"send", "--help"}, CliAction::Run, 0, 0, ""},  // a word after the command is no option
        {{"restore"}, CliAction::Run, 0, 0, ""},
        {{"restore", "--partial", "20261216T143512Z-000007"}, CliAction::Run, 0, 0, ""},
        {{"restore", "20261216T143512Z-000007", "--partial"}, CliAction::Run, 0, 0, ""},
        {{"restore", ""}, CliAction::Refuse, 0, 0, "restore: a backup's name cannot be empty"},
        {{"restore", "a", "b"}, CliAction::Refuse, 0, 0, "restore takes at most one backup's name"},
        {{"restore", "--partial", "--partial"}, CliAction::Refuse, 0, 0, "restore takes --partial once"},
        {{"restore", "--force"}, CliAction::Refuse, 0, 0, "no other option, not '--force'"},
    };
    // The joined words label each case in the failure output.
    for (const auto& c : cases) {
        std::string trace;
        for (const std::string& w : c.words) trace += w + " ";
        SCOPED_TRACE(trace);
        CliArguments args;
        std::string error;
        EXPECT_EQ(Parse(c.words, &args, &error), c.action);
        // The port and model are compared only for Run.
        if (c.action == CliAction::Run) {
            EXPECT_EQ(args.com, c.com);
            EXPECT_EQ(args.model, c.model);
        }
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

// ParseSetRequest takes PORT, SETTING and VALUE: ports are 1 or 2, and settings are 0-4, 7-24 or
// 28-32. Setting 30 takes any 32-bit signed decimal, and 5 passes because the adapter judges it.
// Settings 8 and 18 take up to 19 digits, with 18 allowing one leading '*', and an empty value
// clears setting 8. Setting 11 takes up to 4 digits. For setting 0 the value 31 is refused, and
// for setting 7 the value 2, as addressing another setting.
TEST(CliArguments, SetChecksPortSettingAndValue) {
    const struct {
        std::vector<std::string> words;
        bool accepted;
        const char* error;
    } cases[] = {
        {{"2", "30", "3"}, true, ""},
        {{"1", "8", "0312345678"}, true, ""},
        {{"1", "8", ""}, true, ""},               // clears the number
        {{"1", "18", "*0312345678"}, true, ""},   // own address with its marker
        {{"1", "11", "1234"}, true, ""},
        {{"3", "30", "1"}, false, "PORT is 1 or 2, not '3'"},
        {{"0", "30", "1"}, false, "PORT is 1 or 2"},
        {{"1x", "30", "1"}, false, "PORT is 1 or 2"},
        {{"1", "5", "1"}, false, "SETTING is one of 0-4, 7-24, 28-32, not '5'"},
        {{"1", "33", "1"}, false, "SETTING is one of"},
        {{"1", "-1", "1"}, false, "SETTING is one of"},
        {{"1", "99999999999999999999", "1"}, false, "SETTING is one of"},
        {{"1", "30", "1x"}, false, "takes a whole decimal number, not '1x': not a whole decimal number"},
        {{"1", "30", "5"}, true, ""},  // the adapter's to take or refuse
        {{"1", "0", "31"}, false, "setting 0 takes a whole decimal number, not '31': would address another setting"},
        {{"1", "7", "2"}, false, "would address another setting"},
        {{"1", "7", "9"}, true, ""},
        {{"1", "0", "2"}, true, ""},
        {{"1", "0", "-1"}, true, ""},
        {{"1", "20", "0"}, true, ""},
        {{"1", "23", "-1"}, true, ""},
        {{"1", "10", "0"}, true, ""},
        {{"1", "30", "2147483647"}, true, ""},
        {{"1", "30", "-2147483648"}, true, ""},
        {{"1", "30", "2147483648"}, false, "not a whole decimal number"},
        {{"1", "30", "+1"}, false, "not '+1'"},
        {{"1", "30", " 1"}, false, "not ' 1'"},
        {{"1", "8", "03-1234"}, false, "up to 19 digits"},
        {{"1", "18", "**03"}, false, "up to 19 digits, optionally behind one leading '*'"},
        {{"1", "11", "123"}, true, ""},
        {{"1", "30", "-"}, false, "not '-'"},
        {{"1", "30", ""}, false, "not ''"},
        {{"1", "30", "99999999999999999999"}, false, "not '99999999999999999999'"},
        {{"1", "8", "03#9*#"}, false, "takes up to 19 digits, not"},
        {{"1", "8", "03;12"}, false, "up to 19 digits"},
        {{"1", "8", "03 12"}, false, "up to 19 digits"},
        {{"1", "8", "03\r12"}, false, "up to 19 digits, not '03\r12': holds a control character"},
        {{"1", "8", "01234567890123456789"}, false, "up to 19 digits, not '01234567890123456789': longer"},
        {{"1", "11", "12345"}, false, "up to 4 digits"},
    };
    for (const auto& c : cases) {
        // Labels each case by its three words.
        SCOPED_TRACE(c.words[0] + " " + c.words[1] + " " + c.words[2]);
        SetRequest request;
        std::string error;
        EXPECT_EQ(ParseSetRequest(c.words, &request, &error), c.accepted);
        // As above, an empty expected part matches any error text.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

// Backslash, '*', '#' and ';' pass, while a carriage return, line feed, escape or delete character
// is refused.
TEST(CliArguments, SendRefusesOnlyControlCharacters) {
    std::string error;
    EXPECT_TRUE(CheckSendText("AT\\T1/0*050312345678#", &error));
    EXPECT_TRUE(CheckSendText("ATI3;", &error));
    for (const char* bad : {"ATI3\r", "AT\nATZ", "AT\x1b", "AT\x7f"}) {
        EXPECT_FALSE(CheckSendText(bad, &error)) << bad;
    }
}
