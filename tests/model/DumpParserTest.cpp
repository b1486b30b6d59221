/*
 * Tests how CAnaSetting reads the adapter's dump output. ParseDumpLine takes a line holding a TEL1
 * code and value and a TEL2 code and value, and each record applies only its own port's half.
 * ParseSpeedDialLine takes two slot entries per line, and ParseDateLine takes the time line. Lines
 * are built with the DumpLine and Put helpers.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "model/AnaSetting.h"
#include "tests/model/TestText.h"

namespace {

// One record per port, with port 2 set in the constructor. Dump gives both records the same line,
// so each test shows which half each one takes.
struct Ports {
    CAnaSetting tel1;
    CAnaSetting tel2;
    Ports() { tel2.m_nPort = 2; }
    void Dump(const std::string& line) {
        tel1.ParseDumpLine(line.c_str());
        tel2.ParseDumpLine(line.c_str());
    }
};

}  // namespace

TEST(ParseDumpLine, CallbackSetsTheOnValue) {
    Ports p;
    // TEL1's value 2 also becomes its callback on-value. TEL2's 0 sets its callback but leaves the
    // on-value at its initial 1.
    p.Dump(DumpLine("1*", "2", "1*", "0"));
    EXPECT_EQ(p.tel1.m_anaCallBack, 2);
    EXPECT_EQ(p.tel1.m_nCallBackOnValue, 2);
    EXPECT_EQ(p.tel2.m_anaCallBack, 0);
    EXPECT_EQ(p.tel2.m_nCallBackOnValue, 1);
}

TEST(ParseDumpLine, CodesCompareOnAllFourColumns) {
    Ports p;
    // Code "2*2" and code "2*" are different settings: TEL1's number text gets the value while its
    // switch stays 0, and TEL2's switch gets 1.
    p.Dump(DumpLine("2*2", "0312345678", "2*", "1"));
    EXPECT_STREQ(p.tel1.m_anaTyakusinnTennsouNo, "0312345678");
    EXPECT_EQ(p.tel1.m_anaTyakusinnTennsou, 0);
    EXPECT_EQ(p.tel2.m_anaTyakusinnTennsou, 1);
    EXPECT_STREQ(p.tel2.m_anaTyakusinnTennsouNo, "");

    Ports q;
    // With a space in the third column, "2* 2" matches neither setting, so both TEL1 fields keep
    // their initial values.
    q.Dump(DumpLine("2* 2", "5", "", ""));
    EXPECT_EQ(q.tel1.m_anaTyakusinnTennsou, 0);
    EXPECT_STREQ(q.tel1.m_anaTyakusinnTennsouNo, "");
}

TEST(ParseDumpLine, ValuesAreCutAtTheFirstSpaceAndAtNineteenColumns) {
    const struct {
        std::string value;
        const char* expected;
    } cases[] = {
        {"0312 345678", "0312"},
        {" 0312345678", ""},
        {"12345678901234567890123", "1234567890123456789"},
        {"", ""},
    };
    for (const auto& c : cases) {
        Ports p;
        p.Dump(DumpLine("2*8", c.value, "", ""));
        EXPECT_STREQ(p.tel1.m_anaOkkakeTennsouNo, c.expected) << c.value;
    }
}

TEST(ParseDumpLine, NumbersConvertLikeADecimalReader) {
    const struct {
        const char* value;
        int expected;
    } cases[] = {{"7", 7}, {"-3", -3}, {"+4", 4}, {"12ab", 12}, {"x1", 0}, {"", 0}, {"99999999999", 2147483647}};
    for (const auto& c : cases) {
        Ports p;
        // The field starts at 55, so a 0 result shows that the empty or bad value was still
        // written.
        p.tel1.m_anaTalkVolume = 55;
        p.Dump(DumpLine("9*0", c.value, "", ""));
        EXPECT_EQ(p.tel1.m_anaTalkVolume, c.expected) << c.value;
    }
}

TEST(ParseDumpLine, TextsAreCutToTheFieldWidth) {
    Ports p;
    // The value is cut to the field size less its terminator: a 5-byte field keeps "1234" of
    // "123456".
    p.Dump(DumpLine("2*5", "123456", "2*6", "98"));
    EXPECT_STREQ(p.tel1.m_anaTyakusinnRemoteSetAdr, "1234");
    EXPECT_STREQ(p.tel2.m_anaTyakusinnRemoteDelAdr, "98");
}

TEST(ParseDumpLine, MarkedAddressesKeepTheirAsterisk) {
    Ports p;
    // The code's second asterisk is stored ahead of the value.
    p.Dump(DumpLine("5**", "0312345678", "6**", "12"));
    EXPECT_STREQ(p.tel1.m_anaGenteiTyakusinn, "*0312345678");
    EXPECT_STREQ(p.tel2.m_anaGenteiSubAddress, "*12");
    // The marked value is cut to 19 characters as a whole.
    Ports q;
    // "*" plus 19 digits is 20 characters, so the final 9 is dropped.
    q.Dump(DumpLine("5**", "1234567890123456789", "", ""));
    EXPECT_STREQ(q.tel1.m_anaGenteiTyakusinn, "*123456789012345678");
}

TEST(ParseDumpLine, BlankCodesResetTheSettingsWithoutCode) {
    Ports p;
    p.tel1.m_anaLcdLight = 4;
    p.tel1.m_anaHookValidTime = 9;
    std::strcpy(p.tel1.m_anaSetTime, "9807151234");
    // An all-blank code matches the settings whose code is blank, so those are reset: numbers to
    // 0, the time text to empty.
    p.Dump(DumpLine("    ", "", "", ""));
    EXPECT_EQ(p.tel1.m_anaLcdLight, 0);
    EXPECT_EQ(p.tel1.m_anaHookValidTime, 0);
    EXPECT_STREQ(p.tel1.m_anaSetTime, "");
}

TEST(ParseDumpLine, LinesThatAreNotDumpLinesChangeNothing) {
    // Code "9*#" has a code-table entry at 37 but no field, so that line is ignored like the rest.
    const std::string lines[] = {"AT\\T", "OK", "", "1*", "ZZZZ  5", DumpLine("9*#", "1", "9*#", "1")};
    for (const std::string& line : lines) {
        Ports p;
        p.tel1.m_anaCallBack = 1;
        p.Dump(line);
        EXPECT_EQ(p.tel1.m_anaCallBack, 1) << line;
        EXPECT_STREQ(p.tel1.m_anaGenteiTyakusinn, "*") << line;
    }
}

TEST(ParseDumpLine, AShortLineChangesOnlyTel1) {
    Ports p;
    p.tel2.m_anaTyakusinn = 3;
    std::string line = DumpLine("3*", "5", "", "");
    // Cut to 20 characters, the line holds no TEL2 half, so TEL2 keeps its 3.
    line.resize(20, ' ');
    p.Dump(line);
    EXPECT_EQ(p.tel1.m_anaTyakusinn, 5);
    EXPECT_EQ(p.tel2.m_anaTyakusinn, 3);
}

// Fields are set, not appended to, so a repeated line leaves the same state.
TEST(ParseDumpLine, ApplyingALineTwiceEqualsOnce) {
    Ports p;
    const std::string line = DumpLine("5**", "0312", "1*", "2");
    p.Dump(line);
    p.Dump(line);
    EXPECT_STREQ(p.tel1.m_anaGenteiTyakusinn, "*0312");
    EXPECT_EQ(p.tel2.m_nCallBackOnValue, 2);
}

TEST(ParseSpeedDialLine, TakesTwoSlotsPerLine) {
    CAnaSetting r;
    std::string line;
    // Slot numbers go at columns 0 and 28, dial strings at columns 3 and 31.
    Put(line, 0, "07");
    Put(line, 3, "0312345678");
    Put(line, 28, "08");
    Put(line, 31, "0667778888");
    r.ParseSpeedDialLine(line.c_str());
    EXPECT_STREQ(r.m_anaTansyukuNo[7], "0312345678");
    EXPECT_STREQ(r.m_anaTansyukuNo[8], "0667778888");
}

TEST(ParseSpeedDialLine, SlotColumnsAndIgnoredLines) {
    struct Case {
        std::string line;
        int slot;          // the slot that must hold "555", or -1 for none
    };
    auto make = [](const std::string& slot1, const std::string& dial1, const std::string& slot2 = "39",
                   const std::string& dial2 = "1") {
        std::string line;
        Put(line, 0, slot1);
        Put(line, 3, dial1);
        Put(line, 28, slot2);
        Put(line, 31, dial2);
        return line;
    };
    // " 7" reads as slot 7, "45" is past the 40 slots, and a dial string ends at its first space.
    // A line with a leading space, containing AT or OK, or only 30 characters long changes no
    // slot.
    const Case cases[] = {
        {make("07", "555"), 7},
        {make("01", "1", " 7", "555"), 7},
        {make("01", "1", "07", "555"), 7},
        {make("45", "555"), -1},
        {make("12", "555 666"), 12},
        {" " + make("07", "555").substr(1), -1},       // first column is a space
        {make("07", "555AT"), -1},                      // contains AT
        {make("07", "5OK55"), -1},                      // contains OK
        {make("07", "555").substr(0, 30), -1},          // 30 characters
    };
    for (const Case& c : cases) {
        CAnaSetting r;
        r.ParseSpeedDialLine(c.line.c_str());
        for (int slot = 0; slot < 40; ++slot) {
            const bool holds = std::string(r.m_anaTansyukuNo[slot]) == "555";
            EXPECT_EQ(holds, slot == c.slot) << "line '" << c.line << "' slot " << slot;
        }
    }
}

TEST(ParseSpeedDialLine, EmptyDialStringsClearAndBlankSlotIsZero) {
    CAnaSetting r;
    std::strcpy(r.m_anaTansyukuNo[25], "123");
    std::string line;
    Put(line, 0, "03");
    Put(line, 3, "777");
    Put(line, 28, "25");
    // Resized to 31 characters, the second dial string is empty and clears slot 25.
    line.resize(31, ' ');
    r.ParseSpeedDialLine(line.c_str());
    EXPECT_STREQ(r.m_anaTansyukuNo[25], "");
    EXPECT_STREQ(r.m_anaTansyukuNo[3], "777");

    std::string blankSlot;
    Put(blankSlot, 0, "01");
    Put(blankSlot, 3, "888");
    // Columns 28 and 29 left blank read as slot 0, so "999" lands in slot 0.
    Put(blankSlot, 31, "999");
    r.ParseSpeedDialLine(blankSlot.c_str());
    EXPECT_STREQ(r.m_anaTansyukuNo[0], "999");
}

// Only a line of the form yy-mm-dd hh:mm sets the field, to its ten digits, and anything after is
// ignored. Any other line leaves the old text.
TEST(ParseDateLine, TakesTenDigits) {
    const struct {
        const char* line;
        const char* expected;
    } cases[] = {
        {"98-07-15 12:34", "9807151234"},
        {"98-07-15 12:34 extra", "9807151234"},
        {"98/07-15 12:34", "old"},
        {"98-07-15", "old"},
        {"", "old"},
    };
    for (const auto& c : cases) {
        CAnaSetting r;
        std::strcpy(r.m_anaSetTime, "old");
        r.ParseDateLine(c.line);
        EXPECT_STREQ(r.m_anaSetTime, c.expected) << c.line;
    }
}
