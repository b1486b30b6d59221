#include "model/SettingTables.h"

#include <cstring>
#include <type_traits>
#include <utility>

#include "model/AnaSetting.h"
#include "platform/text/Cp932.h"

namespace {

// A row's field, its kind and size taken from the member's own type.
template <auto Member>
constexpr SettingField FieldAt(const char* member) {
    using Type = std::remove_reference_t<decltype(std::declval<CAnaSetting&>().*Member)>;
    if constexpr (std::is_same_v<Type, int>) {
        return {FieldKind::Number, 0, member,
                [](CAnaSetting& r) { return SettingValueRef{&(r.*Member), nullptr, 0}; }};
    } else {
        static_assert(std::is_same_v<std::remove_extent_t<Type>, char>, "a setting field is an int or a char buffer");
        return {FieldKind::Text, sizeof(Type), member,
                [](CAnaSetting& r) { return SettingValueRef{nullptr, r.*Member, sizeof(Type)}; }};
    }
}

#define QUILMO_FIELD(member) FieldAt<&CAnaSetting::member>(#member)

using VF = ValueForm;
using TR = TextRule;
constexpr SettingField kNoField{};
// The settings the program offers: in the files, both lists.
constexpr uint8_t kOffered = kStoredInFile | kInSettingsList | kInValueList;
// The settings without code still show their member values.
constexpr uint8_t kValueOnly = kInValueList;
constexpr uint8_t kHidden = 0;

constexpr SettingRow kRows[kSettingCount] = {
    {0, "1*  ", "コールバック", VF::Number, QUILMO_FIELD(m_anaCallBack), kOffered, {0, 2}, TR::None},
    {1, "1*3 ", "中継制御", VF::Number, QUILMO_FIELD(m_anaTyuukei), kOffered, {0, 1}, TR::None},
    {2, "9*9 ", "プライベートコール", VF::Number, QUILMO_FIELD(m_anaPrivateCall), kOffered, {0, 1}, TR::None},
    {3, "9*5 ", "識別着信", VF::Number, QUILMO_FIELD(m_anaSikibetuTyakusinn), kOffered, {0, 1}, TR::None},
    {4, "1*5 ", "擬似なりわけ", VF::Number, QUILMO_FIELD(m_anaGijiNariwake), kOffered, {0, 1}, TR::None},
    {5, "    ", "モーニングコール", VF::Number, QUILMO_FIELD(m_anaMornningCall), kValueOnly, {0, 1}, TR::None},
    {6, "    ", "モーニングコール時間", VF::Text, QUILMO_FIELD(m_anaMornningCallTime), kValueOnly, {}, TR::Digits},
    {7, "2*  ", "着信転送", VF::Number, QUILMO_FIELD(m_anaTyakusinnTennsou), kOffered, {0, 1}, TR::None},
    {8, "2*2 ", "着信転送先", VF::TextHash, QUILMO_FIELD(m_anaTyakusinnTennsouNo), kOffered, {}, TR::Digits},
    {9, "2*3 ", "着信転送呼出回数", VF::Number, QUILMO_FIELD(m_anaTyakusinnCallCnt), kOffered, {0, 20}, TR::None},
    {10, "2*4 ", "着信転送トーキ", VF::Number, QUILMO_FIELD(m_anaTyakusinnTalkie), kOffered, {1, 4}, TR::None},
    {11, "2*5 ", "リモート設定暗証番号", VF::Text, QUILMO_FIELD(m_anaTyakusinnRemoteSetAdr), kOffered, {}, TR::RemoteCode},
    {12, "2*6 ", "リモート解除暗証番号", VF::Text, QUILMO_FIELD(m_anaTyakusinnRemoteDelAdr), kOffered, {}, TR::RemoteCode},
    {13, "2*7 ", "フリー転送制御", VF::Number, QUILMO_FIELD(m_anaFreeTensou), kOffered, {0, 3}, TR::None},
    {14, "2*8 ", "追っかけ転送先", VF::TextHash, QUILMO_FIELD(m_anaOkkakeTennsouNo), kOffered, {}, TR::Digits},
    {15, "3*  ", "着信種別", VF::Number, QUILMO_FIELD(m_anaTyakusinn), kOffered, {0, 5}, TR::None},
    {16, "9*1 ", "追加呼出遅延", VF::Number, QUILMO_FIELD(m_anaTuikaYobidasi), kOffered, {0, 9}, TR::None},
    {17, "4*  ", "発信者番号通知", VF::Number, QUILMO_FIELD(m_anaHassinnsyaNo), kOffered, {0, 1}, TR::None},
    {18, "5*  ", "自己アドレス", VF::TextHash, QUILMO_FIELD(m_anaGenteiTyakusinn), kOffered, {}, TR::MarkedDigits},
    {19, "6*  ", "サブアドレス", VF::TextHash, QUILMO_FIELD(m_anaGenteiSubAddress), kOffered, {}, TR::MarkedDigits},
    {20, "7*  ", "ＨＬＣ", VF::Number, QUILMO_FIELD(m_anaKisyu), kOffered, {1, 3}, TR::None},
    {21, "8*  ", "ダイヤル完了タイマ", VF::Number, QUILMO_FIELD(m_anaDialFinishTimer), kOffered, {0, 9}, TR::None},
    {22, "1*4 ", "発着信履歴", VF::Number, QUILMO_FIELD(m_anaHistory), kOffered, {0, 3}, TR::None},
    {23, "9*6 ", "ＦＡＸ無鳴動", VF::Number, QUILMO_FIELD(m_anaFaxMukodou), kOffered, {0, 4}, TR::None},
    {24, "9*2 ", "フッキング制御", VF::Number, QUILMO_FIELD(m_anaHook), kOffered, {0, 2}, TR::None},
    {25, "    ", "フッキング有効時間", VF::Number, QUILMO_FIELD(m_anaHookValidTime), kHidden, {0, 9}, TR::None},
    {26, "    ", "オンフック認識時間", VF::Number, QUILMO_FIELD(m_anaOnHookTime), kHidden, {0, 9}, TR::None},
    {27, "    ", "フッキング完了時間", VF::Number, QUILMO_FIELD(m_anaHookFinishTime), kHidden, {0, 9}, TR::None},
    {28, "9*3 ", "内線ベル音", VF::Number, QUILMO_FIELD(m_anaInlineBell), kOffered, {0, 1}, TR::None},
    {29, "9*4 ", "ローカル切断音", VF::Number, QUILMO_FIELD(m_anaLocalDisConnect), kOffered, {0, 1}, TR::None},
    {30, "9*0 ", "通話ボリューム", VF::Number, QUILMO_FIELD(m_anaTalkVolume), kOffered, {0, 4}, TR::None},
    {31, "9*7 ", "呼出ベル周波数", VF::Number, QUILMO_FIELD(m_anaBellFrequence), kOffered, {0, 3}, TR::None},
    {32, "9*8 ", "電話方式", VF::Number, QUILMO_FIELD(m_anaTonePalse), kOffered, {0, 1}, TR::None},
    {33, "    ", "αＬＣＲ", VF::Number, QUILMO_FIELD(m_anaAlfaLcr), kValueOnly, {0, 1}, TR::None},
    {34, "    ", "αＬＣＲ回線番号", VF::TextHash, QUILMO_FIELD(m_anaAlfaLcrNo), kValueOnly, {}, TR::Digits},
    {35, "    ", "日付と時間", VF::Text, QUILMO_FIELD(m_anaSetTime), kValueOnly, {}, TR::Digits},
    {36, "    ", "表示窓灯設定", VF::Number, QUILMO_FIELD(m_anaLcdLight), kValueOnly, {0, 2}, TR::None},
    {37, "9*# ", "", VF::CodeAlone, kNoField, kHidden, {}, TR::None},
    {38, "5** ", "", VF::NoCommand, QUILMO_FIELD(m_anaGenteiTyakusinn), kInValueList | kMarkedAddress, {}, TR::MarkedDigits},
    {39, "6** ", "", VF::NoCommand, QUILMO_FIELD(m_anaGenteiSubAddress), kInValueList | kMarkedAddress, {}, TR::MarkedDigits},
};

#undef QUILMO_FIELD

constexpr bool RowsInNumberOrder() {
    for (int n = 0; n < kSettingCount; ++n) {
        if (kRows[n].number != n) return false;
    }
    return true;
}
static_assert(RowsInNumberOrder(), "row n describes setting n");

// Zero-filled 25-byte entries, converted from the UTF-8 names on first use.
struct NameBuffers {
    char entries[kSettingCount][25] = {};
    NameBuffers() {
        for (int n = 0; n < kSettingCount; ++n) {
            std::strncpy(entries[n], platform::Cp932Literal(kRows[n].name), 24);
        }
    }
};

bool RowHas(int nSetting, SettingFlag flag) {
    const SettingRow* row = SettingRowOf(nSetting);
    return row && row->Has(flag);
}

}  // namespace

const SettingRow* SettingRowOf(int nSetting) { return IsSettingNumber(nSetting) ? &kRows[nSetting] : nullptr; }

const CSettingCodeTable SettingCodeTable;
const CSettingNameTable SettingNameTable;

const char* CSettingCodeTable::operator[](int nSetting) const {
    const SettingRow* row = SettingRowOf(nSetting);
    return row ? row->code : "";
}

const char* CSettingNameTable::operator[](int nSetting) const {
    static const NameBuffers names;
    if (!IsSettingNumber(nSetting)) return "";
    return names.entries[nSetting];
}

ValueForm SettingValueForm(int nSetting) {
    const SettingRow* row = SettingRowOf(nSetting);
    return row ? row->form : ValueForm::NoCommand;
}

bool IsSettingNumber(int nSetting) { return nSetting >= 0 && nSetting < kSettingCount; }

bool HasBlankCode(int nSetting) {
    const SettingRow* row = SettingRowOf(nSetting);
    return !row || std::strcmp(row->code, "    ") == 0;
}

bool IsTextSetting(int nSetting) {
    const SettingRow* row = SettingRowOf(nSetting);
    return row && !row->Has(kMarkedAddress) && row->field.kind == FieldKind::Text;
}

bool IsStoredSetting(int nSetting) { return RowHas(nSetting, kStoredInFile); }
bool IsInSettingsList(int nSetting) { return RowHas(nSetting, kInSettingsList); }
bool HasMemberName(int nSetting) { return RowHas(nSetting, kInValueList); }

namespace {

bool AllDigits(const char* text) {
    for (; *text; ++text) {
        if (*text < '0' || *text > '9') return false;
    }
    return true;
}

bool FollowsRule(TextRule rule, const char* text) {
    switch (rule) {
        case TextRule::Digits: return AllDigits(text);
        case TextRule::MarkedDigits: return AllDigits(text[0] == '*' ? text + 1 : text);
        case TextRule::RemoteCode: return text[0] == '\0' || (std::strlen(text) == 4 && AllDigits(text));
        case TextRule::None: return false;
    }
    return false;
}

}  // namespace

bool IsNumberInRange(int nSetting, int value) {
    const SettingRow* row = SettingRowOf(nSetting);
    if (!row || row->Has(kMarkedAddress) || row->field.kind != FieldKind::Number) return false;
    return value >= row->range.min && value <= row->range.max;
}

bool IsTextAllowed(int nSetting, const char* text) {
    const SettingRow* row = SettingRowOf(nSetting);
    if (!row || row->Has(kMarkedAddress) || row->field.kind != FieldKind::Text) return false;
    return std::strlen(text) <= row->MaxTextLength() && FollowsRule(row->text, text);
}

bool IsDialAllowed(const char* dial) {
    if (std::strlen(dial) > kMaxDialLength) return false;
    for (const char* p = dial; *p; ++p) {
        if (!((*p >= '0' && *p <= '9') || *p == '*')) return false;
    }
    return true;
}
