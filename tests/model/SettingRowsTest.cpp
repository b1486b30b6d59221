// Every setting number checked against a table written out by hand, so that a
// wrong row (code, form, field, name or where the setting shows up) fails here
// and not only in the one feature that happens to use it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/AnaSetting.h"
#include "tests/model/TestText.h"
#include "tools/tasim/SettingTable.h"

namespace {

using VF = ValueForm;
constexpr char N = 'n';  // a number field of its own
constexpr char T = 't';  // a text field of its own
constexpr char X = '-';  // no field of its own

struct Expected {
    int setting;
    const char* code;
    VF form;
    char field;
    size_t size;         // text buffer bytes
    const char* name;    // display name, UTF-8
    const char* member;  // label of the member-name line; "" for none
    bool inFile;         // settings-file key, taken by "set"
    bool inList;         // line of the settings list
    bool marked;         // dump code of an address with its "*" marker
};

constexpr bool Y = true;
constexpr bool o = false;

const Expected kExpected[kSettingCount] = {
    {0, "1*  ", VF::Number, N, 0, "コールバック", "m_anaCallBack", Y, Y, o},
    {1, "1*3 ", VF::Number, N, 0, "中継制御", "m_anaTyuukei", Y, Y, o},
    {2, "9*9 ", VF::Number, N, 0, "プライベートコール", "m_anaPrivateCall", Y, Y, o},
    {3, "9*5 ", VF::Number, N, 0, "識別着信", "m_anaSikibetuTyakusinn", Y, Y, o},
    {4, "1*5 ", VF::Number, N, 0, "擬似なりわけ", "m_anaGijiNariwake", Y, Y, o},
    {5, "    ", VF::Number, N, 0, "モーニングコール", "m_anaMornningCall", o, o, o},
    {6, "    ", VF::Text, T, 20, "モーニングコール時間", "m_anaMornningCallTime", o, o, o},
    {7, "2*  ", VF::Number, N, 0, "着信転送", "m_anaTyakusinnTennsou", Y, Y, o},
    {8, "2*2 ", VF::TextHash, T, 20, "着信転送先", "m_anaTyakusinnTennsouNo", Y, Y, o},
    {9, "2*3 ", VF::Number, N, 0, "着信転送呼出回数", "m_anaTyakusinnCallCnt", Y, Y, o},
    {10, "2*4 ", VF::Number, N, 0, "着信転送トーキ", "m_anaTyakusinnTalkie", Y, Y, o},
    {11, "2*5 ", VF::Text, T, 5, "リモート設定暗証番号", "m_anaTyakusinnRemoteSetAdr", Y, Y, o},
    {12, "2*6 ", VF::Text, T, 5, "リモート解除暗証番号", "m_anaTyakusinnRemoteDelAdr", Y, Y, o},
    {13, "2*7 ", VF::Number, N, 0, "フリー転送制御", "m_anaFreeTensou", Y, Y, o},
    {14, "2*8 ", VF::TextHash, T, 20, "追っかけ転送先", "m_anaOkkakeTennsouNo", Y, Y, o},
    {15, "3*  ", VF::Number, N, 0, "着信種別", "m_anaTyakusinn", Y, Y, o},
    {16, "9*1 ", VF::Number, N, 0, "追加呼出遅延", "m_anaTuikaYobidasi", Y, Y, o},
    {17, "4*  ", VF::Number, N, 0, "発信者番号通知", "m_anaHassinnsyaNo", Y, Y, o},
    {18, "5*  ", VF::TextHash, T, 20, "自己アドレス", "m_anaGenteiTyakusinn", Y, Y, o},
    {19, "6*  ", VF::TextHash, T, 20, "サブアドレス", "m_anaGenteiSubAddress", Y, Y, o},
    {20, "7*  ", VF::Number, N, 0, "ＨＬＣ", "m_anaKisyu", Y, Y, o},
    {21, "8*  ", VF::Number, N, 0, "ダイヤル完了タイマ", "m_anaDialFinishTimer", Y, Y, o},
    {22, "1*4 ", VF::Number, N, 0, "発着信履歴", "m_anaHistory", Y, Y, o},
    {23, "9*6 ", VF::Number, N, 0, "ＦＡＸ無鳴動", "m_anaFaxMukodou", Y, Y, o},
    {24, "9*2 ", VF::Number, N, 0, "フッキング制御", "m_anaHook", Y, Y, o},
    {25, "    ", VF::Number, N, 0, "フッキング有効時間", "", o, o, o},
    {26, "    ", VF::Number, N, 0, "オンフック認識時間", "", o, o, o},
    {27, "    ", VF::Number, N, 0, "フッキング完了時間", "", o, o, o},
    {28, "9*3 ", VF::Number, N, 0, "内線ベル音", "m_anaInlineBell", Y, Y, o},
    {29, "9*4 ", VF::Number, N, 0, "ローカル切断音", "m_anaLocalDisConnect", Y, Y, o},
    {30, "9*0 ", VF::Number, N, 0, "通話ボリューム", "m_anaTalkVolume", Y, Y, o},
    {31, "9*7 ", VF::Number, N, 0, "呼出ベル周波数", "m_anaBellFrequence", Y, Y, o},
    {32, "9*8 ", VF::Number, N, 0, "電話方式", "m_anaTonePalse", Y, Y, o},
    {33, "    ", VF::Number, N, 0, "αＬＣＲ", "m_anaAlfaLcr", o, o, o},
    {34, "    ", VF::TextHash, T, 20, "αＬＣＲ回線番号", "m_anaAlfaLcrNo", o, o, o},
    {35, "    ", VF::Text, T, 20, "日付と時間", "m_anaSetTime", o, o, o},
    {36, "    ", VF::Number, N, 0, "表示窓灯設定", "m_anaLcdLight", o, o, o},
    {37, "9*# ", VF::CodeAlone, X, 0, "", "", o, o, o},
    {38, "5** ", VF::NoCommand, X, 0, "", "m_anaGenteiTyakusinn", o, o, Y},
    {39, "6** ", VF::NoCommand, X, 0, "", "m_anaGenteiSubAddress", o, o, Y},
};

char KindOf(const CAnaSetting::Field& field) { return field.number ? N : field.text ? T : X; }

std::string Formatted(const CAnaSetting& r, void (CAnaSetting::*format)(int, char*) const, int n) {
    char text[kTextBufferSize];
    (r.*format)(n, text);
    return text;
}

// Every field of the numbered settings, as one text.
std::string AllFields(CAnaSetting& r) {
    std::string all;
    for (int n = 0; n < kSettingCount; ++n) {
        const CAnaSetting::Field field = r.FieldOf(n);
        if (field.number) all += std::to_string(*field.number);
        if (field.text) all += field.text;
        all += '|';
    }
    return all;
}

}  // namespace

TEST(SettingRows, EverySettingMatchesTheTable) {
    CAnaSetting record;
    for (const Expected& e : kExpected) {
        const int n = e.setting;
        SCOPED_TRACE(n);
        const SettingRow* row = SettingRowOf(n);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->number, n);
        EXPECT_STREQ(SettingCodeTable[n], e.code);
        EXPECT_EQ(HasBlankCode(n), std::strcmp(e.code, "    ") == 0);
        EXPECT_EQ(SettingValueForm(n), e.form);
        EXPECT_EQ(SettingNameTable[n], Sjis(e.name));

        const CAnaSetting::Field field = record.FieldOf(n);
        EXPECT_EQ(KindOf(field), e.field);
        EXPECT_EQ(field.size, e.size);
        EXPECT_EQ(IsTextSetting(n), e.field == T);

        EXPECT_EQ(IsStoredSetting(n), e.inFile);
        EXPECT_EQ(IsInSettingsList(n), e.inList);
        EXPECT_EQ(HasMemberName(n), e.member[0] != '\0');
        EXPECT_EQ(row->Has(kMarkedAddress), e.marked);
    }
}

TEST(SettingRows, NumbersOutsideTheTableHaveNoRow) {
    CAnaSetting record;
    for (int n : {-1, kSettingCount, 1000}) {
        EXPECT_EQ(SettingRowOf(n), nullptr) << n;
        EXPECT_STREQ(SettingCodeTable[n], "") << n;
        EXPECT_STREQ(SettingNameTable[n], "") << n;
        EXPECT_TRUE(HasBlankCode(n)) << n;
        EXPECT_EQ(SettingValueForm(n), VF::NoCommand) << n;
        EXPECT_EQ(KindOf(record.FieldOf(n)), X) << n;
        EXPECT_FALSE(IsTextSetting(n) || IsStoredSetting(n) || IsInSettingsList(n) || HasMemberName(n)) << n;
    }
}

// The texts each setting forms follow its row: a settings-list line only for
// listed settings, a file value only for stored ones, a member-name line under
// the member's own name, and the marked codes showing the address fields.
TEST(SettingRows, FormedTextsFollowTheTable) {
    CAnaSetting record;
    std::strcpy(record.m_anaGenteiTyakusinn, "*0312");
    std::strcpy(record.m_anaGenteiSubAddress, "*77");
    for (const Expected& e : kExpected) {
        const int n = e.setting;
        SCOPED_TRACE(n);
        EXPECT_EQ(Formatted(record, &CAnaSetting::FormatDisplayLine, n).empty(), !e.inList);
        EXPECT_EQ(Formatted(record, &CAnaSetting::FormatFileValue, n) == "++++++++", !e.inFile);
        const std::string dump = Formatted(record, &CAnaSetting::FormatDumpText, n);
        if (e.member[0] == '\0') {
            EXPECT_EQ(dump, "");
        } else {
            EXPECT_EQ(dump.rfind(std::string(e.member) + " : ", 0), 0u) << dump;
        }
    }
    EXPECT_EQ(Formatted(record, &CAnaSetting::FormatDumpText, 38), "m_anaGenteiTyakusinn : *0312");
    EXPECT_EQ(Formatted(record, &CAnaSetting::FormatDumpText, 39), "m_anaGenteiSubAddress : *77");
}

// Settings outside the files take no file value, and the record stays as it
// was; stored ones take a value that fits.
TEST(SettingRows, FileValuesAreTakenOnlyForStoredSettings) {
    for (const Expected& e : kExpected) {
        CAnaSetting record;
        const std::string before = AllFields(record);
        const char* value = IsTextSetting(e.setting) ? "1234" : "1";
        EXPECT_EQ(record.ParseFileValue(e.setting, value), e.inFile) << e.setting;
        if (!e.inFile) {
            EXPECT_EQ(AllFields(record), before) << e.setting;
        }
    }
}

// The model's rows and the simulated adapter's table describe the same
// settings: the same code, the same form of command and, for numbers, the
// same range; texts take the adapter's characters and fit its columns.
TEST(SettingRows, AgreeWithTheAdaptersOwnTable) {
    for (const tasim::SettingSpec& spec : tasim::SettingSpecs()) {
        SCOPED_TRACE(spec.number);
        const SettingRow& row = *SettingRowOf(spec.number);
        std::string code(row.code);
        code.erase(code.find_last_not_of(' ') + 1);
        const bool blank = HasBlankCode(spec.number);
        EXPECT_EQ(blank ? std::string() : code, std::string(spec.code));
        const ValueForm form = row.form;
        switch (spec.form) {
            case tasim::ValueForm::Number: EXPECT_EQ(form, ValueForm::Number); break;
            case tasim::ValueForm::Text: EXPECT_EQ(form, ValueForm::Text); break;
            case tasim::ValueForm::TextHash: EXPECT_EQ(form, ValueForm::TextHash); break;
            case tasim::ValueForm::CodeAlone: EXPECT_EQ(form, ValueForm::CodeAlone); break;
        }
        if (spec.form == tasim::ValueForm::Number) {
            EXPECT_EQ(row.range.min, spec.minValue);
            EXPECT_EQ(row.range.max, spec.maxValue);
        } else if (spec.form != tasim::ValueForm::CodeAlone) {
            EXPECT_EQ(static_cast<int>(row.text), static_cast<int>(spec.textRule));
            EXPECT_LE(row.MaxTextLength(), tasim::kMaxValueLength);
        }
    }
    // What the program sends to a speed-dial slot the adapter takes.
    EXPECT_EQ(kMaxDialLength, tasim::kMaxDialLength);
    for (const char* dial : {"0312345678", "*22*3", "123456789012345678901", ""}) {
        EXPECT_TRUE(IsDialAllowed(dial));
        EXPECT_TRUE(tasim::IsValidDial(dial));
    }
}
