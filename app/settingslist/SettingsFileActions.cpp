/*
 * Carries out the settings-list saves and loads on both records and turns each outcome into a
 * message. A save sends a read transaction and then writes the records with the file writer it is
 * given. A load checks the file, passes it to LoadCheckedFile with one CBulkWrite and a backup
 * prompt, and then builds a report from the write, the refused values, the absent keys and a
 * failed read-back. The message builders are free functions, so their text does not need a window.
 */
#include "app/settingslist/SettingsFileActions.h"

#include "link/AdapterSession.h"

#include <algorithm>
#include <cerrno>

#include "model/FileToLoad.h"
#include "model/SettingsFiles.h"
#include "model/TaCommandSender.h"
#include "platform/dialog/FileDialogModel.h"
#include "platform/dialog/FilePath.h"
#include "platform/profile/PrivateProfile.h"
#include "app/common/BackupBeforeWrite.h"
#include "app/common/MessageBoxes.h"

namespace {

// Keys listed by name in a message; the rest are counted.
constexpr size_t kListedKeys = 10;

using res::Msg;

void Report(platform::Hwnd owner, const FileMessage& message) { ShowMessage(owner, message.name, message.args); }

// Error 0 gives an empty line, so the message carries no error text.
std::string FileErrorLine(int error) { return error != 0 ? platform::FileErrorText(error) : std::string(); }

std::string KindName(FileKind kind) {
    return res::MessageText(kind == FileKind::Settings ? Msg::SettingsFileKind : Msg::SpeedDialFileKind);
}

// Why a value of a file is not taken, in a few words.
Msg RefusalWords(ValueRefusal why) {
    // None and NoValue fall through to the general ValueNotTaken words, as does any value the
    // switch does not list.
    switch (why) {
        case ValueRefusal::None:
        case ValueRefusal::NoValue: break;
        case ValueRefusal::NotANumber: return Msg::ValueNotANumber;
        case ValueRefusal::ControlCharacter: return Msg::ValueControlCharacter;
        case ValueRefusal::CharacterNotTaken: return Msg::ValueCharacterNotTaken;
        case ValueRefusal::TooLong: return Msg::ValueTooLong;
        case ValueRefusal::AddressesOther: return Msg::ValueAddressesOther;
    }
    return Msg::ValueNotTaken;
}

// "TEL1 / key（why）" for each value not taken.
std::vector<std::string> NotTakenLines(const std::vector<NotTakenValue>& values) {
    std::vector<std::string> lines;
    for (const NotTakenValue& value : values) {
        // Each line is the value's entry followed by its refusal words.
        lines.push_back(res::MessageText(Msg::NotTakenValueLine, {value.entry, res::MessageText(RefusalWords(value.why))}));
    }
    return lines;
}

std::string KeyList(const std::vector<std::string>& keys) {
    std::string text;
    // For example, 13 keys give 10 named lines and then one line counting the other 3.
    for (size_t i = 0; i < keys.size() && i < kListedKeys; ++i) {
        text += '\n';
        text += keys[i];
    }
    if (keys.size() > kListedKeys) {
        text += '\n';
        text += res::MessageText(Msg::MoreItems, {std::to_string(keys.size() - kListedKeys)});
    }
    return text;
}

void AddParagraph(std::string* text, const std::string& paragraph) {
    // Empty paragraphs are dropped, and the blank line goes only between two non-empty ones. A
    // load with nothing to report therefore yields an empty text.
    if (paragraph.empty()) return;
    if (!text->empty()) *text += "\n\n";
    *text += paragraph;
}

// Reads what a save writes; false, after saying so, when the adapter did
// not answer. Without an adapter the records are saved as they are.
bool ReadForSave(platform::Hwnd owner, CTaCommandSender& sender, int nTransaction, const std::string& path) {
    // Only the answer of the read transaction is used.
    const TaAnswer answer = sender.SendTaCommand(nTransaction, "").answer;
    if (answer == TaAnswer::Ok || answer == TaAnswer::NoAdapter) return true;
    Report(owner, NotSavedAfterReadMessage(path, answer));
    return false;
}

using SaveFile = bool (*)(const CAnaSetting (&)[2], const std::string&);

bool SaveBoth(platform::Hwnd owner, CAdapterSession& session, const std::string& path, int nReadTransaction,
              SaveFile save) {
    if (!ReadForSave(owner, session, nReadTransaction, path)) return false;
    // errno is cleared first. If the writer fails without setting it, the message then gets 0 and
    // so carries no error line.
    errno = 0;
    if (save(session.Records(), path)) return true;
    Report(owner, CannotWriteMessage(path, errno));
    return false;
}

bool LoadOfBoth(platform::Hwnd owner, CAdapterSession& session, const std::string& path, FileKind kind) {
    const FileToLoad file = ReadFileToLoad(path, kind);
    // A refused file returns before the CBulkWrite exists, so nothing is sent to the adapter.
    if (!file.check.Ok()) {
        Report(owner, RefusalMessage(path, file.check, kind));
        return false;
    }
    CBulkWrite write(session);
    FileLoadResult result;
    // After the backup, MayWriteAfter decides, with owner as its window, whether the write goes
    // ahead. When LoadCheckedFile returns false, this function returns without a report.
    const auto mayWrite = [owner](const BackupResult& backup) { return MayWriteAfter(owner, backup); };
    if (!LoadCheckedFile(file, session, session.Records(), session.BackupFolder(), mayWrite, write, &result)) {
        return false;
    }
    // The read-back state is taken from the write only after the load has run.
    const bool rereadFailed = write.ReadBackFailed();
    const std::string report = LoadReportMessage(path, write, result, rereadFailed);
    // An empty report means everything went through, and no box is shown.
    if (!report.empty()) ShowMessage(owner, Msg::FileLoadReport, {report});
    return true;
}

}  // namespace

FileMessage CannotWriteMessage(const std::string& path, int error) {
    return {Msg::FileNotWritten, {platform::DisplayName(path), FileErrorLine(error)}};
}

FileMessage NotSavedAfterReadMessage(const std::string& path, TaAnswer answer) {
    return {Msg::FileNotSaved, {platform::DisplayName(path), TaAnswerText(answer)}};
}

FileMessage RefusalMessage(const std::string& path, const FileCheck& check, FileKind kind) {
    const std::string name = platform::DisplayName(path);
    switch (check.refusal) {
        case FileRefusal::None: return {Msg::FileNotOurKind, {}};
        case FileRefusal::Unreadable:
            // A missing file, or a path part that is not a folder, gives the short not-found
            // message without error text.
            if (check.error == ENOENT || check.error == ENOTDIR) return {Msg::FileNotFound, {name}};
            return {Msg::FileUnreadable, {name, FileErrorLine(check.error)}};
        case FileRefusal::NotAFile: return {Msg::FileNotRegular, {name}};
        case FileRefusal::TooLarge: return {Msg::FileTooLarge, {name, KindName(kind)}};
        // NotOurKind falls to the test below, which checks whether the file looks like the other
        // kind.
        case FileRefusal::NotOurKind: break;
    }
    if (check.looksLikeOtherKind) {
        // The two kinds swap, so the message names both the kind expected and the kind the file
        // seems to be.
        const FileKind other = kind == FileKind::Settings ? FileKind::SpeedDial : FileKind::Settings;
        return {Msg::FileOtherKind, {name, KindName(kind), KindName(other)}};
    }
    return {Msg::FileNotOurKind, {name, KindName(kind)}};
}

std::string LoadReportMessage(const std::string& path, const CBulkWrite& write, const FileLoadResult& result,
                              bool rereadFailed) {
    std::string text;
    // The paragraphs come in a fixed order: the bulk write result, then the refused values, then
    // the absent keys, then the read-back failure.
    AddParagraph(&text, BulkWriteReport(write, result.nPlanned));
    if (!result.notTaken.empty()) {
        AddParagraph(&text, res::MessageText(Msg::FileValuesNotTaken, {platform::DisplayName(path)}) +
                                KeyList(NotTakenLines(result.notTaken)));
    }
    if (!result.absent.empty()) {
        // A whole port missing matters most: it comes first.
        std::vector<std::string> absent = result.absent;
        // Keys starting with "[" stand for a whole port. stable_partition moves them to the front
        // and keeps the file order within each group.
        std::stable_partition(absent.begin(), absent.end(), [](const std::string& key) { return key[0] == '['; });
        for (std::string& key : absent) {
            if (key[0] != '[') continue;
            // Any port key other than "[TEL2]" is named as TEL1.
            const Msg port = key == "[TEL2]" ? Msg::PortTel2 : Msg::PortTel1;
            // The key is replaced in place after the partition, so the port lines stay at the top
            // of the list.
            key = res::MessageText(Msg::FilePortAbsent, {res::MessageText(port)});
        }
        AddParagraph(&text, res::MessageText(Msg::FileKeysAbsent, {platform::DisplayName(path)}) + KeyList(absent));
    }
    if (rereadFailed) {
        AddParagraph(&text, res::MessageText(Msg::ReadBackFailed));
    }
    return text;
}

bool SaveSettingsOfBoth(platform::Hwnd owner, CAdapterSession& session, const std::string& path) {
    // Each save pairs the read transaction with the file writer of the same kind.
    return SaveBoth(owner, session, path, TA_READ_SETTINGS, SaveSettingsFile);
}

bool SaveSpeedDialOfBoth(platform::Hwnd owner, CAdapterSession& session, const std::string& path) {
    return SaveBoth(owner, session, path, TA_READ_SPEEDDIAL, SaveSpeedDialFile);
}

bool LoadSettingsOfBoth(platform::Hwnd owner, CAdapterSession& session, const std::string& path) {
    return LoadOfBoth(owner, session, path, FileKind::Settings);
}

bool LoadSpeedDialOfBoth(platform::Hwnd owner, CAdapterSession& session, const std::string& path) {
    return LoadOfBoth(owner, session, path, FileKind::SpeedDial);
}
