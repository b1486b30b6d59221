/*
 * Checks the three help text tables that the balloon and caption windows show. For each table it
 * checks the entry count, that every line fits its fixed-size field and converts cleanly from code
 * page 932, that indexing outside the table gives empty lines, and that chosen lines hold the
 * expected text. Text is compared in UTF-8 after conversion, so the expectations can be written as
 * readable Japanese while the tables keep their code page 932 bytes.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/text/Cp932.h"
#include "app/help/BalloonTexts.h"

namespace {

// One table under test, with the number of entries it must hold; name only labels failures.
struct TableCase {
    const char* name;
    const CHelpTextTable* table;
    int count;
};

const TableCase kTables[] = {
    {"BalloonTextTable", &BalloonTextTable, 17},
    {"MottoCaptionTable", &MottoCaptionTable, 13},
    {"SaraniCaptionTable", &SaraniCaptionTable, 10},
};

TEST(HelpTextTables, HaveOneEntryPerSpotWithLinesThatFitTheirField) {
    for (const TableCase& t : kTables) {
        EXPECT_EQ(t.table->Count(), t.count) << t.name;
        for (int n = 0; n < t.count; ++n) {
            for (int l = 0; l < kHelpLineCount; ++l) {
                const char* line = (*t.table)[n].line[l];
                ASSERT_NE(line, nullptr);
                // The bound is kHelpLineSize - 1, which leaves one byte of the field for the
                // terminating zero.
                EXPECT_LE(std::strlen(line), size_t(kHelpLineSize - 1)) << t.name << " " << n << "/" << l;
                // Every line converts back without a replacement character.
                EXPECT_EQ(platform::Cp932ToUtf8(line).find("\xEF\xBF\xBD"), std::string::npos);
            }
        }
    }
}

TEST(HelpTextTables, OutOfRangeEntriesAreEmpty) {
    for (const TableCase& t : kTables) {
        // -1 and count are the first indices on either side of the valid range 0..count-1. The
        // table's operator[] must accept them and give an entry whose lines are all empty strings.
        for (int n : {-1, t.count}) {
            for (const char* line : (*t.table)[n].line) EXPECT_STREQ(line, "") << t.name << " " << n;
        }
    }
}

struct TextCase {
    const CHelpTextTable* table;
    int entry;
    int line;
    const char* utf8;
};

TEST(HelpTextTables, HoldTheTextsOfTheScreens) {
    // Empty expectations cover the last entry of a table (16 of 17, 12 of 13) and trailing entries
    // of the shorter caption table (6 to 9 of 10).
    const TextCase cases[] = {
        {&BalloonTextTable, 0, 0, "●はじめの設定"},
        {&BalloonTextTable, 0, 1, "　電話番号の設定、ベルの鳴らし方など"},
        {&BalloonTextTable, 3, 3, "　契約していな場合はフリー転送をご利用できます。"},
        {&BalloonTextTable, 6, 0, "着信転送／フリー転送のセット・解除を行います。"},
        {&BalloonTextTable, 9, 3, "　擬似なりわけ等の機能をお使いになる時も、短縮番号を登録します。"},
        {&BalloonTextTable, 15, 2, "　Quilmoを終了します。"},
        {&BalloonTextTable, 16, 0, ""},
        {&MottoCaptionTable, 0, 2, "したい場合、サブアドレスを設定します。ただし相手はサブアドレ"},
        {&MottoCaptionTable, 5, 3, "（ダイヤル後、＃ を押すとすぐに発信します。）"},
        {&MottoCaptionTable, 7, 1, "00～09に登録している相手からかかってきたら、設定した方の電話"},
        {&MottoCaptionTable, 11, 0, "＜表示窓明るさ＞"},
        {&MottoCaptionTable, 12, 0, ""},
        {&SaraniCaptionTable, 0, 1, "機器種別としてＨＬＣ（高位レイヤ整合性）を設定します。"},
        {&SaraniCaptionTable, 4, 1, "工場出荷時には、電話のベル周波数は１６ヘルツに設定されていま"},
        {&SaraniCaptionTable, 5, 3, "グ操作が完了するまでの時間）を調整します。"},
        {&SaraniCaptionTable, 6, 0, ""},
        {&SaraniCaptionTable, 9, 3, ""},
    };
    // The stored bytes are converted before comparing, so a wrong byte anywhere in a line shows up
    // as a text mismatch.
    for (const TextCase& c : cases) {
        EXPECT_EQ(platform::Cp932ToUtf8((*c.table)[c.entry].line[c.line]), c.utf8) << c.entry << "/" << c.line;
    }
    // The wave dash of "00～09" is the one code page 932 writes as 0x81 0x60.
    EXPECT_NE(std::string(MottoCaptionTable[7].line[1]).find("\x81\x60"), std::string::npos);
    // The leading space of the balloon's explanations is one ideographic space.
    EXPECT_EQ(std::string(BalloonTextTable[1].line[1]).substr(0, 3), "\x81\x40\x82");
}

}  // namespace
