#include "app/settingslist/SettingsFileActions.h"

#include <algorithm>

#include "model/SettingsFiles.h"
#include "model/TaCommandSender.h"
#include "platform/dialog/FileDialogModel.h"
#include "platform/dialog/FilePath.h"
#include "platform/dialog/MessageBox.h"
#include "platform/profile/PrivateProfile.h"
#include "platform/text/Cp932.h"
#include "app/common/BackupBeforeWrite.h"

namespace {

// Keys listed by name in a message; the rest are counted.
constexpr size_t kListedKeys = 10;

std::string Text(const char* utf8) { return platform::Utf8ToCp932(utf8); }

std::string Quoted(const std::string& path) { return Text("「") + platform::DisplayName(path) + Text("」"); }

void Report(platform::Hwnd owner, const std::string& text, uint32_t icon) {
    platform::MessageBox(owner, text, "Quilmo", platform::MB_OK | icon);
}

// Why a value of a file is not taken, in a few words.
const char* RefusalWords(ValueRefusal why) {
    switch (why) {
        case ValueRefusal::None:
        case ValueRefusal::NoValue: break;
        case ValueRefusal::NotANumber: return "整数でない値";
        case ValueRefusal::ControlCharacter: return "制御文字を含む値";
        case ValueRefusal::CharacterNotTaken: return "使えない文字を含む値";
        case ValueRefusal::TooLong: return "長すぎる値";
        case ValueRefusal::AddressesOther: return "ほかの設定を指してしまう値";
    }
    return "使えない値";
}

// "TEL1 / key（why）" for each value not taken.
std::vector<std::string> NotTakenLines(const std::vector<NotTakenValue>& values) {
    std::vector<std::string> lines;
    for (const NotTakenValue& value : values) {
        lines.push_back(value.entry + Text("（") + Text(RefusalWords(value.why)) + Text("）"));
    }
    return lines;
}

std::string KeyList(const std::vector<std::string>& keys) {
    std::string text;
    for (size_t i = 0; i < keys.size() && i < kListedKeys; ++i) {
        text += '\n';
        text += keys[i];
    }
    if (keys.size() > kListedKeys) {
        text += '\n';
        text += Text("ほか") + std::to_string(keys.size() - kListedKeys) + Text("件");
    }
    return text;
}

void AddParagraph(std::string* text, const std::string& paragraph) {
    if (paragraph.empty()) return;
    if (!text->empty()) *text += "\n\n";
    *text += paragraph;
}

// Reads what a save writes; false, after saying so, when the adapter did
// not answer. Without an adapter the records are saved as they are.
bool ReadForSave(platform::Hwnd owner, CTaCommandSender& sender, int nTransaction, const std::string& path) {
    const TaAnswer answer = sender.SendTaCommand(nTransaction, "").answer;
    if (answer == TaAnswer::Ok || answer == TaAnswer::NoAdapter) return true;
    Report(owner, NotSavedAfterReadMessage(path, answer), platform::MB_ICONERROR);
    return false;
}

using SaveFile = bool (*)(const CAnaSetting (&)[2], const std::string&);

bool SaveBoth(platform::Hwnd owner, CAnaSetting (&records)[2], CTaCommandSender& sender, const std::string& path,
              int nReadTransaction, SaveFile save) {
    if (!ReadForSave(owner, sender, nReadTransaction, path)) return false;
    errno = 0;
    if (save(records, path)) return true;
    Report(owner, CannotWriteMessage(path, errno), platform::MB_ICONERROR);
    return false;
}

// The file is read before the backup is made: the backup may remove an old
// one, which may be the file being loaded.
bool LoadBoth(platform::Hwnd owner, CAnaSetting (&records)[2], CTaCommandSender& sender, const std::string& path,
              FileKind kind, int nReadTransaction) {
    platform::ProfileDocument doc;
    const FileCheck check = ReadLoadFile(path, kind, &doc);
    if (!check.Ok()) {
        Report(owner, RefusalMessage(path, check, kind),
               check.refusal == FileRefusal::NotOurKind ? platform::MB_ICONWARNING : platform::MB_ICONERROR);
        return false;
    }
    const std::string loadedBackup = BackupNameOfFile(g_szBackupFolder, path);
    if (!MayWriteAfter(owner, MakeBackup(sender, records, g_szBackupFolder, loadedBackup))) return false;
    CBulkWrite write(sender);
    const FileLoadResult result = LoadDocument(records, doc, kind, write);
    bool rereadFailed = false;
    const bool offline = !write.Failures().empty() && write.Failures().back().answer == TaAnswer::NoAdapter;
    if (!write.AllOk() && !offline) {
        rereadFailed = !sender.SendTaCommand(nReadTransaction, "").Ok();
    }
    const std::string report = LoadReportMessage(path, write, result, rereadFailed);
    if (!report.empty()) Report(owner, report, platform::MB_ICONWARNING);
    return true;
}

}  // namespace

std::string CannotWriteMessage(const std::string& path, int error) {
    std::string text = Quoted(path) + Text("に書き込めませんでした。");
    if (error != 0) {
        text += '\n';
        text += platform::FileErrorText(error);
    }
    return text;
}

std::string NotSavedAfterReadMessage(const std::string& path, TaAnswer answer) {
    return Quoted(path) + Text("は保存していません。ＴＡから読み込めませんでした（") + TaAnswerText(answer) +
           Text("）。");
}

std::string RefusalMessage(const std::string& path, const FileCheck& check, FileKind kind) {
    const std::string nothing = Text("何も設定していません。");
    switch (check.refusal) {
        case FileRefusal::None: return {};
        case FileRefusal::Unreadable: {
            std::string text = Quoted(path) + Text("を読み込めませんでした。") + nothing;
            if (check.error != 0) {
                text += '\n';
                text += platform::FileErrorText(check.error);
            }
            return text;
        }
        case FileRefusal::NotAFile:
            return Quoted(path) + Text("は普通のファイルではないため、読み込みませんでした。") + nothing;
        case FileRefusal::TooLarge:
            return Quoted(path) + Text("は設定ファイルとしては大きすぎるため（1 MiB 超）、読み込みませんでした。") +
                   nothing;
        case FileRefusal::NotOurKind: break;
    }
    const bool settings = kind == FileKind::Settings;
    std::string text = Quoted(path) + Text("は") + Text(settings ? "設定ファイル" : "短縮番号ファイル") +
                       Text("ではありません");
    if (check.looksLikeOtherKind) {
        text += Text("（") + Text(settings ? "短縮番号ファイル" : "設定ファイル") + Text("のようです）");
    } else {
        text += Text("（[TEL1] にも [TEL2] にもその値がありません）");
    }
    return text + Text("。") + nothing;
}

std::string LoadReportMessage(const std::string& path, const CBulkWrite& write, const FileLoadResult& result,
                              bool rereadFailed) {
    std::string text;
    AddParagraph(&text, BulkWriteReport(write, result.nPlanned));
    if (!result.notTaken.empty()) {
        AddParagraph(&text, Quoted(path) + Text("の次の値はＴＡが受け付けない値のため、送らずにＴＡの値のままにしました。") +
                                KeyList(NotTakenLines(result.notTaken)));
    }
    if (!result.absent.empty()) {
        // A whole port missing matters most: it comes first.
        std::vector<std::string> absent = result.absent;
        std::stable_partition(absent.begin(), absent.end(), [](const std::string& key) { return key[0] == '['; });
        AddParagraph(&text, Quoted(path) + Text("に次の項目がないため、ＴＡの値のままにしました。") + KeyList(absent));
    }
    if (rereadFailed) {
        AddParagraph(&text, Text("ＴＡの設定を読み直せなかったため、表示している値はＴＡの値と違うかもしれません。"));
    }
    return text;
}

bool SaveSettingsOfBoth(platform::Hwnd owner, CAnaSetting (&records)[2], CTaCommandSender& sender,
                        const std::string& path) {
    return SaveBoth(owner, records, sender, path, TA_READ_SETTINGS, SaveSettingsFile);
}

bool SaveSpeedDialOfBoth(platform::Hwnd owner, CAnaSetting (&records)[2], CTaCommandSender& sender,
                         const std::string& path) {
    return SaveBoth(owner, records, sender, path, TA_READ_SPEEDDIAL, SaveSpeedDialFile);
}

bool LoadSettingsOfBoth(platform::Hwnd owner, CAnaSetting (&records)[2], CTaCommandSender& sender,
                        const std::string& path) {
    return LoadBoth(owner, records, sender, path, FileKind::Settings, TA_READ_SETTINGS);
}

bool LoadSpeedDialOfBoth(platform::Hwnd owner, CAnaSetting (&records)[2], CTaCommandSender& sender,
                         const std::string& path) {
    return LoadBoth(owner, records, sender, path, FileKind::SpeedDial, TA_READ_SPEEDDIAL);
}
