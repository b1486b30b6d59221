#pragma once
// One row per setting number 0 to 39: the adapter's code of the setting, its
// Japanese display name, the form of its write command, the record field that
// holds its value, and where the setting shows up. Every per-setting question
// of the model is answered from these rows.
#include <cstddef>
#include <cstdint>
#include <string_view>

class CAnaSetting;

constexpr int kSettingCount = 40;
constexpr int kSpeedDialSlotCount = 40;
constexpr int kTextBufferSize = 256;  // commands, reply lines, formatted texts

enum class ValueForm {
    Number,     // "AT\T%d/%s%d"
    Text,       // "AT\T%d/%s%s"
    TextHash,   // "AT\T%d/%s%s#"
    CodeAlone,  // "AT\T%d/%s"
    NoCommand,
};

// Where a value lives in one record: a number, or a text buffer and its size.
struct SettingValueRef {
    int* number = nullptr;
    char* text = nullptr;
    size_t size = 0;
};

enum class FieldKind { None, Number, Text };

// The record member a row reads and writes, known without a record at hand.
struct SettingField {
    FieldKind kind = FieldKind::None;
    size_t size = 0;               // bytes of a text buffer, 0 for a number
    const char* member = nullptr;  // the member's name, e.g. "m_anaCallBack"
    SettingValueRef (*in)(CAnaSetting&) = nullptr;
};

// What a setting takes part in, beyond its command.
enum SettingFlag : uint8_t {
    kStoredInFile = 1 << 0,   // a key of the settings files; the values "set" takes
    kInSettingsList = 1 << 1, // a line of the settings list
    kInValueList = 1 << 2,    // a member-name line of the AT command window
    // A code under which the dump reports the own address or subaddress with
    // its "*" marker: the value lands in that address field behind a "*".
    // Such a row has no field of its own.
    kMarkedAddress = 1 << 3,
};

// The characters a text setting's value may hold; its length is that of its
// field less the terminating NUL.
enum class TextRule : uint8_t {
    None,          // not a text setting
    Digits,        // a telephone number or a code: digits only, possibly empty
    MarkedDigits,  // digits, optionally behind one leading "*"
};

struct SettingRow {
    int number;
    char code[5];      // four characters padded with spaces; "    ": no code
    const char* name;  // display name, UTF-8; "" for none
    ValueForm form;
    SettingField field;
    uint8_t flags;
    TextRule text;  // text settings

    bool Has(SettingFlag flag) const { return (flags & flag) != 0; }
    // The longest text the setting takes, 0 for a number setting.
    size_t MaxTextLength() const { return field.kind == FieldKind::Text ? field.size - 1 : 0; }
};

// The row of a setting number, or nullptr outside 0 to 39.
const SettingRow* SettingRowOf(int nSetting);

// Views onto the rows by setting number.
// Codes: four characters padded with spaces, and a NUL; "" outside 0 to 39.
class CSettingCodeTable {
public:
    const char* operator[](int nSetting) const;
};
extern const CSettingCodeTable SettingCodeTable;

// Display names, CP932, zero-filled 25-byte entries; 37 to 39 are empty, and
// so is any number outside 0 to 39.
class CSettingNameTable {
public:
    const char* operator[](int nSetting) const;
};
extern const CSettingNameTable SettingNameTable;

ValueForm SettingValueForm(int nSetting);
bool IsSettingNumber(int nSetting);
bool HasBlankCode(int nSetting);
bool IsTextSetting(int nSetting);
// True for the settings kept in settings files: a code, a name, and not one
// of the dump-only or unused entries.
bool IsStoredSetting(int nSetting);
bool IsInSettingsList(int nSetting);
bool HasMemberName(int nSetting);

// Why a value cannot go to the adapter, or None. A value is taken whatever
// the adapter's own range for it may be (the adapter says so itself when it
// does not take one); it is refused only where it cannot be carried as it
// is: when it does not fit the setting's field or its characters, or when
// its text right after the setting's code would make another setting's code
// ("1*" with 3, 4 or 5 after it reads as "1*3", "1*4", "1*5").
enum class ValueRefusal : uint8_t {
    None,
    NoValue,           // the setting takes no value of its own
    NotANumber,        // not one whole decimal number, or beyond the int range
    ControlCharacter,  // a NUL, a line end or another control character
    CharacterNotTaken, // a character the setting's rule does not take
    TooLong,           // longer than the field holds
    AddressesOther,    // would address another setting
};

ValueRefusal NumberRefusal(int nSetting, int value);
ValueRefusal TextRefusal(int nSetting, std::string_view text);
// A value as a settings file or the command line writes it: a whole decimal
// number (spaces around it and a sign allowed) for a number setting, the
// text itself for a text setting. `number` receives a number taken.
ValueRefusal FileValueRefusal(int nSetting, std::string_view text, int* number = nullptr);
inline bool IsNumberTaken(int nSetting, int value) { return NumberRefusal(nSetting, value) == ValueRefusal::None; }
inline bool IsTextTaken(int nSetting, std::string_view text) {
    return TextRefusal(nSetting, text) == ValueRefusal::None;
}

// A speed-dial number the program writes: digits and "*", at most
// kMaxDialLength characters (a "#" would end the command early).
constexpr size_t kMaxDialLength = 21;
ValueRefusal DialRefusal(std::string_view dial);
inline bool IsDialAllowed(std::string_view dial) { return DialRefusal(dial) == ValueRefusal::None; }

// Why, in a few English words ("would address another setting"), for the
// command line.
const char* ValueRefusalText(ValueRefusal refusal);
