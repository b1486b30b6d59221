#pragma once
// The tables indexed by setting number 0 to 39: the adapter's code of each
// setting, its Japanese display name, and the form of its write command.

constexpr int kSettingCount = 40;
constexpr int kSpeedDialSlotCount = 40;
constexpr int kTextBufferSize = 256;  // commands, reply lines, formatted texts

// Four characters padded with spaces, and a NUL. "    " means: no code.
extern const char SettingCodeTable[kSettingCount][5];

// Display names, CP932, zero-filled 25-byte entries; 37 to 39 are empty.
class CSettingNameTable {
public:
    const char* operator[](int nSetting) const;
};
extern const CSettingNameTable SettingNameTable;

enum class ValueForm {
    Number,     // "AT\T%d/%s%d"
    Text,       // "AT\T%d/%s%s"
    TextHash,   // "AT\T%d/%s%s#"
    CodeAlone,  // "AT\T%d/%s"
    NoCommand,
};

ValueForm SettingValueForm(int nSetting);
bool IsSettingNumber(int nSetting);
bool HasBlankCode(int nSetting);
// True for the settings kept in settings files: a code, a name, and not one
// of the dump-only or unused entries.
bool IsStoredSetting(int nSetting);
