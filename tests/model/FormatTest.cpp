/*
 * Tests the text forms of a CAnaSetting: the AT command that sets one setting or speed-dial slot
 * on the record's port, the aligned display line, the member-name dump text, and the file value
 * together with its parse back. Each helper gives a formatter a kTextBufferSize buffer and returns
 * what it wrote as a string.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>

#include "model/AnaSetting.h"
#include "tests/model/TestText.h"

namespace {

std::string Command(const CAnaSetting& r, int n) {
    char text[kTextBufferSize];
    r.FormatCommand(n, text);
    return text;
}

std::string Display(const CAnaSetting& r, int n) {
    char text[kTextBufferSize];
    r.FormatDisplayLine(n, text);
    return text;
}

std::string DumpText(const CAnaSetting& r, int n) {
    char text[kTextBufferSize];
    r.FormatDumpText(n, text);
    return text;
}

}  // namespace

TEST(FormatCommand, EachValueForm) {
    CAnaSetting r;
    r.m_nPort = 2;
    r.m_anaCallBack = 1;
    std::strcpy(r.m_anaTyakusinnTennsouNo, "0312345678");
    std::strcpy(r.m_anaTyakusinnRemoteSetAdr, "1234");
    std::strcpy(r.m_anaGenteiTyakusinn, "*0312");
    r.m_anaTalkVolume = -2;
    const struct {
        int setting;
        const char* expected;
    } cases[] = {
        {0, "AT\\T2/1*1"},           {8, "AT\\T2/2*20312345678#"}, {11, "AT\\T2/2*51234"},
        {18, "AT\\T2/5**0312#"},     {30, "AT\\T2/9*0-2"},        {37, "AT\\T2/9*#"},
        {14, "AT\\T2/2*8#"},         {1, "AT\\T2/1*30"},          {32, "AT\\T2/9*80"},
    };
    for (const auto& c : cases) EXPECT_EQ(Command(r, c.setting), c.expected) << c.setting;
}

TEST(FormatCommand, SettingsWithoutCommandGiveNothing) {
    for (int port : {1, 2}) {
        CAnaSetting r;
        r.m_nPort = port;
        // Settings without a command, and numbers out of range, give an empty string on either
        // port.
        for (int n : {5, 6, 25, 26, 27, 33, 34, 35, 36, 38, 39, -1, 40}) EXPECT_EQ(Command(r, n), "") << n;
    }
}

TEST(FormatCommand, EveryCommandCarriesThePort) {
    CAnaSetting r;
    r.m_nPort = 2;
    for (int n = 0; n < kSettingCount; ++n) {
        std::string command = Command(r, n);
        if (!command.empty()) {

            // rfind from position 0 checks that the command starts with the port prefix.
            EXPECT_EQ(command.rfind("AT\\T2/", 0), 0u) << n;
        }
    }
}

TEST(FormatSpeedDialCommand, SlotWithTwoDigits) {
    CAnaSetting r;
    std::strcpy(r.m_anaTansyukuNo[7], "0312345678");
    char text[kTextBufferSize];
    // Slot 7 is written as two digits, 07. Slot 39 with an empty number sends the code and #
    // alone, and slot 40 is past the last slot.
    r.FormatSpeedDialCommand(7, text);
    EXPECT_STREQ(text, "AT\\T1/0*070312345678#");
    r.FormatSpeedDialCommand(39, text);
    EXPECT_STREQ(text, "AT\\T1/0*39#");
    r.FormatSpeedDialCommand(40, text);
    EXPECT_STREQ(text, "");
}

TEST(FormatDisplayLine, NameRightAlignedThenColonAndValue) {
    CAnaSetting r;
    r.m_anaCallBack = 2;
    std::strcpy(r.m_anaGenteiTyakusinn, "*0312");
    // "コールバック" is 12 bytes: 9 spaces pad it to 21.
    EXPECT_EQ(Display(r, 0), std::string(9, ' ') + Sjis("コールバック：2"));
    EXPECT_EQ(Display(r, 18), std::string(9, ' ') + Sjis("自己アドレス：*0312"));
    int lines = 0;
    for (int n = 0; n < kSettingCount; ++n) lines += !Display(r, n).empty();
    // 28 settings give a display line, the same count as the stored settings.
    EXPECT_EQ(lines, 28);
    EXPECT_EQ(Display(r, 36), "");
    EXPECT_EQ(Display(r, 25), "");
}

TEST(FormatDumpText, MemberNamesAndTheAddressEntries) {
    CAnaSetting r;
    r.m_anaHook = 3;
    std::strcpy(r.m_anaGenteiSubAddress, "*12");
    EXPECT_EQ(DumpText(r, 24), "m_anaHook : 3");
    // The dump text reaches 39, past FieldOf's last setting 36, for the address field.
    EXPECT_EQ(DumpText(r, 39), "m_anaGenteiSubAddress : *12");
    EXPECT_EQ(DumpText(r, 36), "m_anaLcdLight : 0");
    for (int n : {25, 26, 27, 37}) EXPECT_EQ(DumpText(r, n), "") << n;
}

TEST(FileValue, FormatAndParseByKind) {
    using namespace std::literals;
    CAnaSetting r;
    char text[kTextBufferSize];
    r.m_anaHistory = 2;
    r.FormatFileValue(22, text);
    EXPECT_STREQ(text, "2");
    // Settings without a file value give a fixed "++++++++" text.
    for (int n : {5, 25, 37, 38}) {
        r.FormatFileValue(n, text);
        EXPECT_STREQ(text, "++++++++") << n;
    }
    // A value not taken leaves the field as it was: 2 for the number, "1111"
    // and "0312" for the texts.
    const struct {
        int setting;
        std::string_view text;  // a NUL in a value is a character of it
        bool taken;
        const char* expected;  // number as text, or the field's text
    } cases[] = {
        {22, "3", true, "3"},
        {22, " +1 ", true, "1"},
        {22, "0", true, "0"},
        {22, "4", true, "4"},
        {22, " -1 ", true, "-1"},
        {22, "x", false, "2"},
        {22, "1x", false, "2"},
        {22, "", false, "2"},
        {22, "-", false, "2"},
        {22, "99999999999999999999", false, "2"},
        {22, "2147483648", false, "2"},
        {22, "-2147483648", true, "-2147483648"},
        {22, "-2147483649", false, "2"},
        {22, "7\0"sv, false, "2"},
        {11, "1234", true, "1234"},
        {11, "12345", false, "1111"},
        {11, "12", true, "12"},
        {11, "\0" "123"sv, false, "1111"},
        {11, "", true, ""},
        {8, "0312#9*#", false, "0312"},
        {8, "03 12", false, "0312"},
        {8, "03;12", false, "0312"},
        {8, "03\t12", false, "0312"},
        {8, "0123456789012345678", true, "0123456789012345678"},
        {8, "01234567890123456789", false, "0312"},
        {5, "1", false, "++++++++"},
    };
    // The fields are reset each pass, so a refused value shows the old content.
    for (const auto& c : cases) {
        r.m_anaHistory = 2;
        std::strcpy(r.m_anaTyakusinnRemoteSetAdr, "1111");
        std::strcpy(r.m_anaTyakusinnTennsouNo, "0312");
        EXPECT_EQ(r.ParseFileValue(c.setting, c.text), c.taken) << c.setting << " " << c.text;
        r.FormatFileValue(c.setting, text);
        EXPECT_STREQ(text, c.expected) << c.setting << " " << c.text;
    }
}
