#pragma once
// The adapter's own table of analog-port settings: the code each setting is
// reported and written under, the form its value takes in a write command,
// the values the adapter accepts, and the factory values of TEL1 and TEL2.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tasim {

constexpr int kSettingCount = 37;      // settings 0..36 hold a value
constexpr int kEndCommandSetting = 37; // "9*#": a command without value
constexpr int kSpeedDialSlots = 40;
constexpr size_t kMaxValueLength = 19; // what a dump column can show
constexpr size_t kMaxDialLength = 21;  // what a speed-dial column can show

enum class ValueForm {
    Number,     // decimal digits right after the code
    Text,       // the rest of the line after the code
    TextHash,   // the text after the code, ended by "#"
    CodeAlone,  // nothing after the code
};

enum class TextRule {
    None,
    Digits,        // a telephone number: digits only, possibly empty
    MarkedDigits,  // digits, optionally behind a leading "*"
    RemoteCode,    // empty or exactly four digits
};

struct SettingSpec {
    int number;
    std::string_view code;  // empty: the adapter neither reports nor accepts it
    ValueForm form;
    int minValue;
    int maxValue;
    TextRule textRule;
    std::string_view factory[2];  // TEL1, TEL2
};

// Settings 0 to 37 in setting-number order.
std::span<const SettingSpec> SettingSpecs();
const SettingSpec& SpecOf(int number);

// The value as the adapter stores it ("007" becomes "7"), or nothing when
// the adapter refuses it.
std::optional<std::string> NormalizeValue(const SettingSpec& spec, std::string_view raw);

// A speed-dial number: digits, "*" and "#", at most 21 characters.
bool IsValidDial(std::string_view dial);

}  // namespace tasim
