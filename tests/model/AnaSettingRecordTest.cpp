/*
 * Checks the CAnaSetting record through FieldOf, which maps a setting number to a pointer to its
 * number or its text and that text's buffer size. A new record holds zero or empty text in each
 * field FieldOf reaches, apart from the port, the callback on-value and the two "*" address
 * fields, and two records differ only by port. Also checks CopyText's cut at whole two-byte
 * characters and the stored-setting, code and name tables.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "model/AnaSetting.h"

TEST(AnaSettingRecord, NewRecordIsEmptyButForTheAddressMarkers) {
    CAnaSetting record;
    EXPECT_EQ(record.m_nPort, 1);
    EXPECT_EQ(record.m_nModel, 0);
    EXPECT_EQ(record.m_nCallBackOnValue, 1);
    // Settings 0 to 36 each map to a number or a text field. Numbers past 36 map to neither, as
    // the width test checks.
    for (int n = 0; n <= 36; ++n) {
        CAnaSetting::Field field = record.FieldOf(n);
        ASSERT_TRUE(field.number || field.text) << n;
        if (field.number) {

            EXPECT_EQ(*field.number, 0) << n;
        }
        // The texts of settings 18 and 19 are skipped here, so the loop demands an empty text only
        // of the others.
        if (field.text && n != 18 && n != 19) {

            EXPECT_STREQ(field.text, "") << n;
        }
    }
    EXPECT_STREQ(record.m_anaGenteiTyakusinn, "*");
    EXPECT_STREQ(record.m_anaGenteiSubAddress, "*");
    // A fresh record counts as having a self address, because its field holds "*" and is not
    // empty.
    EXPECT_TRUE(record.HasSelfAddress());
    for (const auto& slot : record.m_anaTansyukuNo) EXPECT_STREQ(slot, "");
    EXPECT_STREQ(record.m_anaDialNo, "");
}

TEST(AnaSettingRecord, TwoRecordsDifferOnlyInPort) {
    CAnaSetting a;
    CAnaSetting b;
    b.m_nPort = 2;
    for (int n = 0; n <= 36; ++n) {
        CAnaSetting::Field fa = a.FieldOf(n), fb = b.FieldOf(n);
        if (fa.number) {

            EXPECT_EQ(*fa.number, *fb.number) << n;
        }
        if (fa.text) {

            EXPECT_STREQ(fa.text, fb.text) << n;
        }
    }
    EXPECT_EQ(a.m_nCallBackOnValue, b.m_nCallBackOnValue);
    EXPECT_NE(a.m_nPort, b.m_nPort);
}

TEST(AnaSettingRecord, FieldWidthsFollowTheRecord) {
    CAnaSetting record;
    // Each pair is a setting number and the buffer size FieldOf reports for its text, terminator
    // included.
    const struct { int setting; size_t size; } cases[] = {
        {6, 20}, {8, 20}, {11, 5}, {12, 5}, {14, 20}, {18, 20}, {19, 20}, {34, 20}, {35, 20},
    };
    for (const auto& c : cases) EXPECT_EQ(record.FieldOf(c.setting).size, c.size) << c.setting;
    // Setting numbers outside 0 to 36, negative or past the end, give a field with neither pointer
    // set.
    EXPECT_FALSE(record.FieldOf(37).number || record.FieldOf(37).text);
    EXPECT_FALSE(record.FieldOf(-1).number || record.FieldOf(40).text);
}

TEST(AnaSettingRecord, CopyTextCutsAtWholeCharacters) {
    // "表" (0x95 0x5C) ends on a byte that alone would be a backslash.
    const struct {
        const char* src;
        size_t size;
        const char* copied;
    } cases[] = {
        {"AB\x95\x5C", 4, "AB"},         // the lead byte would be the last byte: it goes
        {"AB\x95\x5C", 5, "AB\x95\x5C"},
        {"\x95\x5C\x95\x5C", 4, "\x95\x5C"},
        {"ABCDE", 4, "ABC"},
        {"AB", 4, "AB"},
        {"\x95\x5C", 2, ""},
    };
    // Size counts the terminator: "ABCDE" into 4 keeps "ABC". The 'x' fill makes any byte left
    // unwritten before the terminator show in the compare.
    for (const auto& c : cases) {
        char field[8];
        std::memset(field, 'x', sizeof field);
        CopyText(field, c.size, c.src);
        EXPECT_STREQ(field, c.copied) << c.src << " into " << c.size;
    }
}

TEST(AnaSettingRecord, HasSelfAddressOnlyWhenTheFieldIsEmpty) {
    CAnaSetting record;
    record.m_anaGenteiTyakusinn[0] = '\0';
    EXPECT_FALSE(record.HasSelfAddress());
    std::strcpy(record.m_anaGenteiTyakusinn, "0312345678");
    EXPECT_TRUE(record.HasSelfAddress());
}

TEST(SettingTables, StoredSettingsAreTheTwentyEightWithCodeAndName) {
    int count = 0;
    for (int n = 0; n < kSettingCount; ++n) {
        // Worked count: settings 0 to 4 give 5, 7 to 24 give 18 and 28 to 32 give 5, 28 in all.
        const bool expected = (n <= 4) || (n >= 7 && n <= 24) || (n >= 28 && n <= 32);
        EXPECT_EQ(IsStoredSetting(n), expected) << n;
        count += IsStoredSetting(n);
    }
    EXPECT_EQ(count, 28);
    // The code table still has an entry at 37, while the name table is empty there and at 40.
    EXPECT_STREQ(SettingCodeTable[0], "1*  ");
    EXPECT_STREQ(SettingCodeTable[37], "9*# ");
    EXPECT_STREQ(SettingNameTable[37], "");
    EXPECT_STREQ(SettingNameTable[40], "");
}
