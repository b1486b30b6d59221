/*
 * Holds the fixed setting table and the checks that decide whether the adapter accepts a value.
 * NormalizeValue dispatches on the row's value form: numbers are range-checked and reprinted
 * without leading zeros, text forms are checked by their text rule and kept as given, and the
 * code-alone row accepts only an empty value. Rows are indexed by their setting number, so SpecOf
 * relies on each row's number matching its position in the table.
 */
#include "tools/tasim/SettingTable.h"

#include <charconv>

namespace tasim {
namespace {

// Fills the range fields of text and code-alone rows, which no check reads.
constexpr int kNone = 0;
using VF = ValueForm;
using TR = TextRule;

// Factory values are what a new adapter reports: both ports ring, TEL2 gets
// the call-waiting tone, no forwarding, relay or callback. Besides the values
// of their rows, the ranges hold what the program's pages and dialogs send
// when nothing is chosen: -1 for private call, identified incoming call and
// no ringing for fax, 0 for the HLC and the forwarding announcement, and a
// hooking value of 3 sent back as it was.
constexpr SettingSpec kSpecs[] = {
    {0, "1*", VF::Number, 0, 2, TR::None, {"0", "0"}},
    {1, "1*3", VF::Number, 0, 1, TR::None, {"0", "0"}},
    {2, "9*9", VF::Number, -1, 1, TR::None, {"0", "0"}},
    {3, "9*5", VF::Number, -1, 1, TR::None, {"0", "0"}},
    {4, "1*5", VF::Number, 0, 1, TR::None, {"0", "0"}},
    {5, "", VF::Number, 0, 1, TR::None, {"0", "0"}},
    {6, "", VF::Text, kNone, kNone, TR::Digits, {"", ""}},
    {7, "2*", VF::Number, 0, 1, TR::None, {"0", "0"}},
    {8, "2*2", VF::TextHash, kNone, kNone, TR::Digits, {"", ""}},
    {9, "2*3", VF::Number, 0, 20, TR::None, {"5", "5"}},
    {10, "2*4", VF::Number, 0, 4, TR::None, {"2", "2"}},
    {11, "2*5", VF::Text, kNone, kNone, TR::RemoteCode, {"", ""}},
    {12, "2*6", VF::Text, kNone, kNone, TR::RemoteCode, {"", ""}},
    {13, "2*7", VF::Number, 0, 3, TR::None, {"0", "0"}},
    {14, "2*8", VF::TextHash, kNone, kNone, TR::Digits, {"", ""}},
    {15, "3*", VF::Number, 0, 5, TR::None, {"1", "3"}},
    {16, "9*1", VF::Number, 0, 9, TR::None, {"0", "0"}},
    {17, "4*", VF::Number, 0, 1, TR::None, {"1", "1"}},
    {18, "5*", VF::TextHash, kNone, kNone, TR::MarkedDigits, {"", ""}},
    {19, "6*", VF::TextHash, kNone, kNone, TR::MarkedDigits, {"", ""}},
    {20, "7*", VF::Number, 0, 3, TR::None, {"2", "2"}},
    {21, "8*", VF::Number, 0, 9, TR::None, {"4", "4"}},
    {22, "1*4", VF::Number, 0, 3, TR::None, {"3", "3"}},
    {23, "9*6", VF::Number, -1, 4, TR::None, {"0", "0"}},
    {24, "9*2", VF::Number, 0, 3, TR::None, {"1", "1"}},
    {25, "", VF::Number, 0, 9, TR::None, {"3", "3"}},
    {26, "", VF::Number, 0, 9, TR::None, {"5", "5"}},
    {27, "", VF::Number, 0, 9, TR::None, {"1", "1"}},
    {28, "9*3", VF::Number, 0, 1, TR::None, {"0", "0"}},
    {29, "9*4", VF::Number, 0, 1, TR::None, {"1", "1"}},
    {30, "9*0", VF::Number, 0, 4, TR::None, {"2", "2"}},
    {31, "9*7", VF::Number, 0, 3, TR::None, {"0", "0"}},
    {32, "9*8", VF::Number, 0, 1, TR::None, {"0", "0"}},
    {33, "", VF::Number, 0, 1, TR::None, {"0", "0"}},
    {34, "", VF::TextHash, kNone, kNone, TR::Digits, {"", ""}},
    {35, "", VF::Text, kNone, kNone, TR::Digits, {"", ""}},
    {36, "", VF::Number, 0, 2, TR::None, {"2", "2"}},
    {37, "9*#", VF::CodeAlone, kNone, kNone, TR::None, {"", ""}},
};

bool AllDigits(std::string_view text) {
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// The sign is stripped only for the digit check, and from_chars then reads it itself; at most five
// digits keep the value within a 32-bit int. For example, "-01" on setting 2 (range -1 to 1)
// parses to -1 and is stored as "-1", "007" becomes "7", and "", "+1" or "--1" are refused.
std::optional<std::string> NormalizeNumber(const SettingSpec& spec, std::string_view raw) {
    const std::string_view digits = raw.starts_with('-') ? raw.substr(1) : raw;
    if (digits.empty() || digits.size() > 5 || !AllDigits(digits)) return std::nullopt;
    int value = 0;
    std::from_chars(raw.data(), raw.data() + raw.size(), value);
    if (value < spec.minValue || value > spec.maxValue) return std::nullopt;
    return std::to_string(value);
}

// Every text is held to the 19 columns a dump can show before its rule applies. A leading "*"
// counts toward that length, but only what follows it must be digits, so "*123" passes
// MarkedDigits; TextRule::None admits only the empty text.
bool TextFits(TextRule rule, std::string_view raw) {
    if (raw.size() > kMaxValueLength) return false;
    switch (rule) {
    case TextRule::Digits:
        return AllDigits(raw);
    case TextRule::MarkedDigits:
        return AllDigits(raw.starts_with('*') ? raw.substr(1) : raw);
    case TextRule::RemoteCode:
        return raw.empty() || (raw.size() == 4 && AllDigits(raw));
    case TextRule::None:
        return raw.empty();
    }
    return false;
}

}  // namespace

std::span<const SettingSpec> SettingSpecs() { return kSpecs; }

// Callers must pass 0 to 37; the number indexes the table directly.
const SettingSpec& SpecOf(int number) { return kSpecs[number]; }

std::optional<std::string> NormalizeValue(const SettingSpec& spec, std::string_view raw) {
    switch (spec.form) {
    case ValueForm::Number:
        return NormalizeNumber(spec, raw);
    case ValueForm::Text:
    case ValueForm::TextHash:
        if (!TextFits(spec.textRule, raw)) return std::nullopt;
        return std::string(raw);
    // The end command carries nothing after its code, so any text is refused and the stored value
    // is empty.
    case ValueForm::CodeAlone:
        if (!raw.empty()) return std::nullopt;
        return std::string();
    }
    return std::nullopt;
}

// Unlike setting values, speed-dial numbers may also hold "*" and "#"; the empty number is
// accepted and leaves the slot blank.
bool IsValidDial(std::string_view dial) {
    if (dial.size() > kMaxDialLength) return false;
    for (char c : dial) {
        if (!((c >= '0' && c <= '9') || c == '*' || c == '#')) return false;
    }
    return true;
}

}  // namespace tasim
