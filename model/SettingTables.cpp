#include "model/SettingTables.h"

#include <cstring>

#include "platform/text/Cp932.h"

const char SettingCodeTable[kSettingCount][5] = {
    "1*  ", "1*3 ", "9*9 ", "9*5 ", "1*5 ", "    ", "    ", "2*  ", "2*2 ", "2*3 ",
    "2*4 ", "2*5 ", "2*6 ", "2*7 ", "2*8 ", "3*  ", "9*1 ", "4*  ", "5*  ", "6*  ",
    "7*  ", "8*  ", "1*4 ", "9*6 ", "9*2 ", "    ", "    ", "    ", "9*3 ", "9*4 ",
    "9*0 ", "9*7 ", "9*8 ", "    ", "    ", "    ", "    ", "9*# ", "5** ", "6** ",
};

namespace {

const char* const kSettingNamesUtf8[kSettingCount] = {
    "コールバック", "中継制御", "プライベートコール", "識別着信", "擬似なりわけ",
    "モーニングコール", "モーニングコール時間", "着信転送", "着信転送先", "着信転送呼出回数",
    "着信転送トーキ", "リモート設定暗証番号", "リモート解除暗証番号", "フリー転送制御", "追っかけ転送先",
    "着信種別", "追加呼出遅延", "発信者番号通知", "自己アドレス", "サブアドレス",
    "ＨＬＣ", "ダイヤル完了タイマ", "発着信履歴", "ＦＡＸ無鳴動", "フッキング制御",
    "フッキング有効時間", "オンフック認識時間", "フッキング完了時間", "内線ベル音", "ローカル切断音",
    "通話ボリューム", "呼出ベル周波数", "電話方式", "αＬＣＲ", "αＬＣＲ回線番号",
    "日付と時間", "表示窓灯設定", "", "", "",
};

const ValueForm kValueForms[kSettingCount] = {
    ValueForm::Number, ValueForm::Number, ValueForm::Number, ValueForm::Number, ValueForm::Number,
    ValueForm::Number, ValueForm::Text, ValueForm::Number, ValueForm::TextHash, ValueForm::Number,
    ValueForm::Number, ValueForm::Text, ValueForm::Text, ValueForm::Number, ValueForm::TextHash,
    ValueForm::Number, ValueForm::Number, ValueForm::Number, ValueForm::TextHash, ValueForm::TextHash,
    ValueForm::Number, ValueForm::Number, ValueForm::Number, ValueForm::Number, ValueForm::Number,
    ValueForm::Number, ValueForm::Number, ValueForm::Number, ValueForm::Number, ValueForm::Number,
    ValueForm::Number, ValueForm::Number, ValueForm::Number, ValueForm::Number, ValueForm::TextHash,
    ValueForm::Text, ValueForm::Number, ValueForm::CodeAlone, ValueForm::NoCommand, ValueForm::NoCommand,
};

// Zero-filled 25-byte entries, converted from the UTF-8 names on first use.
struct NameBuffers {
    char entries[kSettingCount][25] = {};
    NameBuffers() {
        for (int n = 0; n < kSettingCount; ++n) {
            std::strncpy(entries[n], platform::Cp932Literal(kSettingNamesUtf8[n]), 24);
        }
    }
};

}  // namespace

const CSettingNameTable SettingNameTable;

const char* CSettingNameTable::operator[](int nSetting) const {
    static const NameBuffers names;
    if (!IsSettingNumber(nSetting)) return "";
    return names.entries[nSetting];
}

ValueForm SettingValueForm(int nSetting) {
    return IsSettingNumber(nSetting) ? kValueForms[nSetting] : ValueForm::NoCommand;
}

bool IsSettingNumber(int nSetting) { return nSetting >= 0 && nSetting < kSettingCount; }

bool HasBlankCode(int nSetting) {
    return !IsSettingNumber(nSetting) || std::strcmp(SettingCodeTable[nSetting], "    ") == 0;
}

bool IsStoredSetting(int nSetting) {
    if (!IsSettingNumber(nSetting) || HasBlankCode(nSetting)) return false;
    if (nSetting >= 25 && nSetting <= 27) return false;
    if (nSetting >= 33 && nSetting <= 35) return false;
    return SettingNameTable[nSetting][0] != '\0';
}
