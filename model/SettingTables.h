#pragma once
// One row per setting number 0 to 39: the adapter's code of the setting, its
// Japanese display name, the form of its write command, the record field that
// holds its value, and where the setting shows up. Every per-setting question
// of the model is answered from these rows.
#include <cstddef>
#include <cstdint>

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
    Digits,        // a telephone number: digits only, possibly empty
    MarkedDigits,  // digits, optionally behind one leading "*"
    RemoteCode,    // empty or exactly four digits
};

// The values the adapter accepts for a number setting.
struct ValueRange {
    int min = 0;
    int max = 0;
};

struct SettingRow {
    int number;
    char code[5];      // four characters padded with spaces; "    ": no code
    const char* name;  // display name, UTF-8; "" for none
    ValueForm form;
    SettingField field;
    uint8_t flags;
    ValueRange range;  // number settings
    TextRule text;     // text settings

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

// Whether the adapter takes a value for a setting that has a field: a number
// within the setting's range, or a text of the setting's characters that
// fits its field. False for every other setting.
bool IsNumberInRange(int nSetting, int value);
bool IsTextAllowed(int nSetting, const char* text);

// A speed-dial number the program writes: digits and "*", at most
// kMaxDialLength characters (a "#" would end the command early).
constexpr size_t kMaxDialLength = 21;
bool IsDialAllowed(const char* dial);
