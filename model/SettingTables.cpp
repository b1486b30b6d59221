/*
 * Defines the forty setting rows in one constexpr table, each row bound at compile time to its
 * record member, and answers every per-setting lookup by indexing that table with the setting
 * number. Display names are converted to CP932 once, on first use, into fixed buffers. The refusal
 * functions first find a row that holds a value of its own. They then test the value for control
 * characters, test its characters against the row's text rule, test its length against the field,
 * and test whether the code followed by the value would spell another row's longer code.
 */
#include "model/SettingTables.h"

#include <cstring>
#include <string>
#include <type_traits>
#include <utility>

#include "model/AnaSetting.h"
#include "model/Decimal.h"
#include "platform/text/Cp932.h"

namespace {

// A row's field, its kind and size taken from the member's own type.
template <auto Member>
constexpr SettingField FieldAt(const char* member) {
    using Type = std::remove_reference_t<decltype(std::declval<CAnaSetting&>().*Member)>;
    // An int member is a number field of size 0. The accessor is a lambda with no capture, so it
    // converts to the row's plain function pointer.
    if constexpr (std::is_same_v<Type, int>) {
        return {FieldKind::Number, 0, member,
                [](CAnaSetting& r) { return SettingValueRef{&(r.*Member), nullptr, 0}; }};
    } else {
        // A member of any type other than a char array stops the build here.
        static_assert(std::is_same_v<std::remove_extent_t<Type>, char>, "a setting field is an int or a char buffer");
        // sizeof of the array counts the terminating NUL, so a 5-byte buffer takes texts of up to
        // 4 characters through MaxTextLength.
        return {FieldKind::Text, sizeof(Type), member,
                [](CAnaSetting& r) { return SettingValueRef{nullptr, r.*Member, sizeof(Type)}; }};
    }
}

// The member name is stringized, so QUILMO_FIELD(m_anaCallBack) records "m_anaCallBack" beside its
// accessor.
#define QUILMO_FIELD(member) FieldAt<&CAnaSetting::member>(#member)

using VF = ValueForm;
using TR = TextRule;
// Kind None and no accessor: the row that uses it holds no value, so every value check on it
// answers NoValue.
constexpr SettingField kNoField{};
// The settings the program offers: in the files, both lists.
constexpr uint8_t kOffered = kStoredInFile | kInSettingsList | kInValueList;
// The settings without code still show their member values.
constexpr uint8_t kValueOnly = kInValueList;
// A row with no flags belongs to no file and no list, so IsStoredSetting and the list checks
// answer false for it.
constexpr uint8_t kHidden = 0;

// Rows 38 and 39 reuse the address members of rows 18 and 19 under kMarkedAddress, so each of
// those members appears twice. The value checks skip these rows, and AddressesAnother ignores them
// when it tests their own member.
constexpr SettingRow kRows[kSettingCount] = {
    {0, "1*  ", "コールバック", VF::Number, QUILMO_FIELD(m_anaCallBack), kOffered, TR::None},
    {1, "1*3 ", "中継制御", VF::Number, QUILMO_FIELD(m_anaTyuukei), kOffered, TR::None},
    {2, "9*9 ", "プライベートコール", VF::Number, QUILMO_FIELD(m_anaPrivateCall), kOffered, TR::None},
    {3, "9*5 ", "識別着信", VF::Number, QUILMO_FIELD(m_anaSikibetuTyakusinn), kOffered, TR::None},
    {4, "1*5 ", "擬似なりわけ", VF::Number, QUILMO_FIELD(m_anaGijiNariwake), kOffered, TR::None},
    {5, "    ", "モーニングコール", VF::Number, QUILMO_FIELD(m_anaMornningCall), kValueOnly, TR::None},
    {6, "    ", "モーニングコール時間", VF::Text, QUILMO_FIELD(m_anaMornningCallTime), kValueOnly, TR::Digits},
    {7, "2*  ", "着信転送", VF::Number, QUILMO_FIELD(m_anaTyakusinnTennsou), kOffered, TR::None},
    {8, "2*2 ", "着信転送先", VF::TextHash, QUILMO_FIELD(m_anaTyakusinnTennsouNo), kOffered, TR::Digits},
    {9, "2*3 ", "着信転送呼出回数", VF::Number, QUILMO_FIELD(m_anaTyakusinnCallCnt), kOffered, TR::None},
    {10, "2*4 ", "着信転送トーキ", VF::Number, QUILMO_FIELD(m_anaTyakusinnTalkie), kOffered, TR::None},
    {11, "2*5 ", "リモート設定暗証番号", VF::Text, QUILMO_FIELD(m_anaTyakusinnRemoteSetAdr), kOffered, TR::Digits},
    {12, "2*6 ", "リモート解除暗証番号", VF::Text, QUILMO_FIELD(m_anaTyakusinnRemoteDelAdr), kOffered, TR::Digits},
    {13, "2*7 ", "フリー転送制御", VF::Number, QUILMO_FIELD(m_anaFreeTensou), kOffered, TR::None},
    {14, "2*8 ", "追っかけ転送先", VF::TextHash, QUILMO_FIELD(m_anaOkkakeTennsouNo), kOffered, TR::Digits},
    {15, "3*  ", "着信種別", VF::Number, QUILMO_FIELD(m_anaTyakusinn), kOffered, TR::None},
    {16, "9*1 ", "追加呼出遅延", VF::Number, QUILMO_FIELD(m_anaTuikaYobidasi), kOffered, TR::None},
    {17, "4*  ", "発信者番号通知", VF::Number, QUILMO_FIELD(m_anaHassinnsyaNo), kOffered, TR::None},
    {18, "5*  ", "自己アドレス", VF::TextHash, QUILMO_FIELD(m_anaGenteiTyakusinn), kOffered, TR::MarkedDigits},
    {19, "6*  ", "サブアドレス", VF::TextHash, QUILMO_FIELD(m_anaGenteiSubAddress), kOffered, TR::MarkedDigits},
    {20, "7*  ", "ＨＬＣ", VF::Number, QUILMO_FIELD(m_anaKisyu), kOffered, TR::None},
    {21, "8*  ", "ダイヤル完了タイマ", VF::Number, QUILMO_FIELD(m_anaDialFinishTimer), kOffered, TR::None},
    {22, "1*4 ", "発着信履歴", VF::Number, QUILMO_FIELD(m_anaHistory), kOffered, TR::None},
    {23, "9*6 ", "ＦＡＸ無鳴動", VF::Number, QUILMO_FIELD(m_anaFaxMukodou), kOffered, TR::None},
    {24, "9*2 ", "フッキング制御", VF::Number, QUILMO_FIELD(m_anaHook), kOffered, TR::None},
    {25, "    ", "フッキング有効時間", VF::Number, QUILMO_FIELD(m_anaHookValidTime), kHidden, TR::None},
    {26, "    ", "オンフック認識時間", VF::Number, QUILMO_FIELD(m_anaOnHookTime), kHidden, TR::None},
    {27, "    ", "フッキング完了時間", VF::Number, QUILMO_FIELD(m_anaHookFinishTime), kHidden, TR::None},
    {28, "9*3 ", "内線ベル音", VF::Number, QUILMO_FIELD(m_anaInlineBell), kOffered, TR::None},
    {29, "9*4 ", "ローカル切断音", VF::Number, QUILMO_FIELD(m_anaLocalDisConnect), kOffered, TR::None},
    {30, "9*0 ", "通話ボリューム", VF::Number, QUILMO_FIELD(m_anaTalkVolume), kOffered, TR::None},
    {31, "9*7 ", "呼出ベル周波数", VF::Number, QUILMO_FIELD(m_anaBellFrequence), kOffered, TR::None},
    {32, "9*8 ", "電話方式", VF::Number, QUILMO_FIELD(m_anaTonePalse), kOffered, TR::None},
    {33, "    ", "αＬＣＲ", VF::Number, QUILMO_FIELD(m_anaAlfaLcr), kValueOnly, TR::None},
    {34, "    ", "αＬＣＲ回線番号", VF::TextHash, QUILMO_FIELD(m_anaAlfaLcrNo), kValueOnly, TR::Digits},
    {35, "    ", "日付と時間", VF::Text, QUILMO_FIELD(m_anaSetTime), kValueOnly, TR::Digits},
    {36, "    ", "表示窓灯設定", VF::Number, QUILMO_FIELD(m_anaLcdLight), kValueOnly, TR::None},
    {37, "9*# ", "", VF::CodeAlone, kNoField, kHidden, TR::None},
    {38, "5** ", "", VF::NoCommand, QUILMO_FIELD(m_anaGenteiTyakusinn), kInValueList | kMarkedAddress, TR::MarkedDigits},
    {39, "6** ", "", VF::NoCommand, QUILMO_FIELD(m_anaGenteiSubAddress), kInValueList | kMarkedAddress, TR::MarkedDigits},
};

#undef QUILMO_FIELD

// Each row's number must equal its index, because SettingRowOf indexes kRows directly by setting
// number.
constexpr bool RowsInNumberOrder() {
    for (int n = 0; n < kSettingCount; ++n) {
        if (kRows[n].number != n) return false;
    }
    return true;
}
static_assert(RowsInNumberOrder(), "row n describes setting n");

// Zero-filled 25-byte entries, converted from the UTF-8 names on first use.
struct NameBuffers {
    // Zero-initialized, so the entries of rows with an empty name stay all NUL.
    char entries[kSettingCount][25] = {};
    NameBuffers() {
        for (int n = 0; n < kSettingCount; ++n) {
            // At most 24 bytes are copied into 25, so the last byte stays NUL even when a
            // converted name is longer.
            std::strncpy(entries[n], platform::Cp932Literal(kRows[n].name), 24);
        }
    }
};

// A number outside 0 to 39 has no row, and so no flag.
bool RowHas(int nSetting, SettingFlag flag) {
    const SettingRow* row = SettingRowOf(nSetting);
    return row && row->Has(flag);
}

}  // namespace

const SettingRow* SettingRowOf(int nSetting) { return IsSettingNumber(nSetting) ? &kRows[nSetting] : nullptr; }

const CSettingCodeTable SettingCodeTable;
const CSettingNameTable SettingNameTable;

// A number out of range gives "", not a padded blank code.
const char* CSettingCodeTable::operator[](int nSetting) const {
    const SettingRow* row = SettingRowOf(nSetting);
    return row ? row->code : "";
}

const char* CSettingNameTable::operator[](int nSetting) const {
    // A function-local static, so the CP932 conversion runs once, on the first lookup of any name.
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
    // A number with no row counts as blank, as do padded rows such as 5 and 25.
    return !row || std::strcmp(row->code, "    ") == 0;
}

bool IsTextSetting(int nSetting) {
    const SettingRow* row = SettingRowOf(nSetting);
    // Rows 38 and 39 have text fields but are left out, since they hold no value of their own.
    return row && !row->Has(kMarkedAddress) && row->field.kind == FieldKind::Text;
}

bool IsStoredSetting(int nSetting) { return RowHas(nSetting, kStoredInFile); }
bool IsInSettingsList(int nSetting) { return RowHas(nSetting, kInSettingsList); }
bool HasMemberName(int nSetting) { return RowHas(nSetting, kInValueList); }

namespace {

// Cuts the padding at the first space: "2*2 " gives "2*2", and a blank code gives "".
std::string_view Trimmed(const char* code) {
    std::string_view text(code);
    return text.substr(0, text.find(' '));
}

// Whether the value, sent right after the row's code, makes the command
// begin with the code of another setting: one that is not the same field
// under its "*" marker.
bool AddressesAnother(const SettingRow& row, std::string_view value) {
    const std::string_view code = Trimmed(row.code);
    std::string sent(code);
    sent += value;
    for (const SettingRow& other : kRows) {
        const std::string_view otherCode = Trimmed(other.code);
        // Only a longer code can be spelled by adding a value to this one. Blank codes trim to
        // empty, so they are skipped along with the rest.
        if (&other == &row || otherCode.size() <= code.size()) continue;
        // Row 18 with "*12" sends "5**12", which starts with row 38's "5**". Row 38 shares the
        // member, so this is not counted as a clash.
        if (other.Has(kMarkedAddress) && other.field.member == row.field.member) continue;
        // Row 0 with 3 sends "1*3", which is row 1's code, so it is refused. 35 is refused as
        // well, while 6 is not.
        if (std::string_view(sent).starts_with(otherCode)) return true;
    }
    return false;
}

bool HasControlCharacter(std::string_view text) {
    for (unsigned char c : text) {
        // Bytes from 0x80 up are not counted as control characters here.
        if (c < 0x20 || c == 0x7F) return true;
    }
    return false;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool FollowsRule(TextRule rule, std::string_view text) {
    switch (rule) {
        case TextRule::MarkedDigits:
            // Only one leading '*' is dropped: "*12" passes and "**12" fails, while "" and "*"
            // pass as empty digit strings.
            if (text.starts_with('*')) text.remove_prefix(1);
            [[fallthrough]];
        case TextRule::Digits:
            for (char c : text) {
                if (!IsDigit(c)) return false;
            }
            return true;
        // A text row without a rule takes no text at all.
        case TextRule::None: return false;
    }
    return false;
}

// The row of a setting that holds a value of `kind` of its own, or nullptr.
const SettingRow* ValueRowOf(int nSetting, FieldKind kind) {
    const SettingRow* row = SettingRowOf(nSetting);
    // A marked row, a row of the other kind and row 37, which has no field, all give nullptr.
    if (!row || row->Has(kMarkedAddress) || row->field.kind != kind) return nullptr;
    return row;
}

}  // namespace

ValueRefusal NumberRefusal(int nSetting, int value) {
    const SettingRow* row = ValueRowOf(nSetting, FieldKind::Number);
    if (!row) return ValueRefusal::NoValue;
    // Only the spelling of another code is checked, never the adapter's own range; -5 is tested as
    // "-5".
    return AddressesAnother(*row, std::to_string(value)) ? ValueRefusal::AddressesOther : ValueRefusal::None;
}

ValueRefusal TextRefusal(int nSetting, std::string_view text) {
    const SettingRow* row = ValueRowOf(nSetting, FieldKind::Text);
    if (!row) return ValueRefusal::NoValue;
    // The order decides which reason is reported: "12" followed by a line end counts as a control
    // character, not as a character not taken.
    if (HasControlCharacter(text)) return ValueRefusal::ControlCharacter;
    if (!FollowsRule(row->text, text)) return ValueRefusal::CharacterNotTaken;
    // Length is counted in bytes against the field size less its NUL.
    if (text.size() > row->MaxTextLength()) return ValueRefusal::TooLong;
    // This check comes last, on a text that already fits the field.
    return AddressesAnother(*row, text) ? ValueRefusal::AddressesOther : ValueRefusal::None;
}

ValueRefusal FileValueRefusal(int nSetting, std::string_view text, int* number) {
    // Text rows, and rows with no value (which TextRefusal answers with NoValue), take the text
    // path.
    if (!ValueRowOf(nSetting, FieldKind::Number)) return TextRefusal(nSetting, text);
    // Checked before the copy to a C string, so an embedded NUL cannot cut "5", NUL, "x" down to a
    // 5 that would be taken.
    if (HasControlCharacter(text)) return ValueRefusal::ControlCharacter;
    int value = 0;
    if (!ParseWholeDecimal(std::string(text).c_str(), &value)) return ValueRefusal::NotANumber;
    const ValueRefusal refusal = NumberRefusal(nSetting, value);
    // number is written only when the value is taken, and it may be null.
    if (refusal == ValueRefusal::None && number) *number = value;
    return refusal;
}

ValueRefusal DialRefusal(std::string_view dial) {
    if (HasControlCharacter(dial)) return ValueRefusal::ControlCharacter;
    for (char c : dial) {
        if (!IsDigit(c) && c != '*') return ValueRefusal::CharacterNotTaken;
    }
    // An empty dial passes; one of 22 characters is TooLong.
    return dial.size() > kMaxDialLength ? ValueRefusal::TooLong : ValueRefusal::None;
}

const char* ValueRefusalText(ValueRefusal refusal) {
    switch (refusal) {
        case ValueRefusal::None: return "taken";
        case ValueRefusal::NoValue: return "the setting takes no value";
        case ValueRefusal::NotANumber: return "not a whole decimal number that fits";
        case ValueRefusal::ControlCharacter: return "holds a control character";
        case ValueRefusal::CharacterNotTaken: return "holds a character the setting does not take";
        case ValueRefusal::TooLong: return "longer than the setting holds";
        case ValueRefusal::AddressesOther: return "would address another setting";
    }
    return "";
}
