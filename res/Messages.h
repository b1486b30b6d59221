#pragma once
// Every message the windows show, in one table by name: the text (UTF-8 in
// the source, CP932 when formatted) with numbered placeholders %1 to %9 for
// what is filled in, and for a message box its caption and buttons. A row
// without a caption is a part of other messages (a sentence, a list line,
// a name) or a popup's text. quilmo-cli writes its own lines in English and
// takes from here only what it shows as the windows do.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace res {

enum class Msg {
    // Finding the adapter and the serial link.
    DetectingPorts,
    AdapterFound,
    AdapterFoundUnsupported,
    NoAdapterFound,
    ComReadError,
    // The call-history viewer.
    RunFailed,
    RunWaitFailed,
    // Checks of what the user typed.
    LineNumberLength,
    LineNumberAreaCode,
    LineNumberNotDigits,
    RemoteCodesSame,
    RemoteCodeDigits,
    DestinationMissing,
    WizardNumberTooLong,
    SlotTextBadChars,
    // Reads of the adapter.
    SpeedDialReadFailed,
    SettingsListReadFailed,
    // Writes to the adapter and what did not go through.
    NotTakenBox,
    NotTakenHeader,
    ToggleNotTaken,
    ToggleStopped,
    NothingSentNoAdapter,
    WriteStopped,
    ReadBackFailed,
    FailedSetting,
    FailedSlot,
    MoreItems,
    AnswerNoAnswer,
    AnswerDeviceGone,
    AnswerNoAdapter,
    PortTel1,
    PortTel2,
    // Backups before a bulk write.
    BackupReadFailed,
    BackupNotSaved,
    BackupNoFolder,
    WriteWithoutBackup,
    // Settings and speed-dial files.
    SettingsFileKind,
    SpeedDialFileKind,
    FileNotSaved,
    FileNotWritten,
    FileNotFound,
    FileUnreadable,
    FileNotRegular,
    FileTooLarge,
    FileOtherKind,
    FileNotOurKind,
    FileLoadReport,
    FileValuesNotTaken,
    NotTakenValueLine,
    ValueNotANumber,
    ValueControlCharacter,
    ValueCharacterNotTaken,
    ValueTooLong,
    ValueAddressesOther,
    ValueNotTaken,
    FileKeysAbsent,
    FilePortAbsent,
};

// The captions a box may have.
inline constexpr const char* kCaptionQuilmo = "Quilmo";
inline constexpr const char* kCaptionInputError = "設定エラー";
inline constexpr const char* kCaptionSetup = "Setup";

struct MessageRow {
    Msg name;
    int nArgs;            // the placeholders %1 .. %nArgs
    const char* text;     // UTF-8
    const char* caption;  // a box's caption; nullptr for a part or a popup
    uint32_t type;        // a box's buttons, icon and default button
    bool bQuoted;         // a text kept exactly as the original program words it
    const char* where;    // where it is shown
};

std::span<const MessageRow> MessageTable();
const MessageRow& MessageOf(Msg name);

// The row's text in CP932 with %1 .. %9 replaced by args (CP932).
std::string MessageText(Msg name, std::span<const std::string_view> args);
std::string MessageText(Msg name, std::initializer_list<std::string_view> args = {});
std::string MessageText(Msg name, const std::vector<std::string>& args);
// The CP932 text of a row without placeholders, kept for the process's life.
const char* MessageLiteral(Msg name);

// The number's digits in full width ("１８"), CP932.
std::string FullWidthNumber(int n);

}  // namespace res
