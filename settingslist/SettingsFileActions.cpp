/*
 * Lets the settings list save or load both records with one path and turns each failure into a
 * CP932 message box titled "Quilmo". SaveBoth and LoadBoth get a pointer to a CAnaSetting member,
 * so one loop serves both the settings file and the speed-dial file. Each loop stops at the first
 * record that fails, and records[1] is then not tried. A load gathers the keys that were not taken
 * from both records and reports them once, after both have loaded. The message texts are built by
 * free functions, so they can be checked without a box.
 */
#include "settingslist/SettingsFileActions.h"

#include <unistd.h>

#include <cerrno>

#include "platform/dialog/FileDialogModel.h"
#include "platform/dialog/FilePath.h"
#include "platform/dialog/MessageBox.h"
#include "platform/text/Cp932.h"

namespace {

// Keys listed by name in the message about values not taken; the rest are
// counted.
constexpr size_t kListedKeys = 10;

// Every message is put together in CP932, so each UTF-8 literal goes through this conversion
// first.
std::string Text(const char* utf8) { return platform::Utf8ToCp932(utf8); }

// Only the display name goes between the corner brackets, not the whole path.
std::string Quoted(const std::string& path) { return Text("「") + platform::DisplayName(path) + Text("」"); }

void Report(platform::Hwnd owner, const std::string& text, uint32_t icon) {
    platform::MessageBox(owner, text, "Quilmo", platform::MB_OK | icon);
}

// Why path cannot be read, as an errno value (0 when the system sees no
// reason, as for a file that reads but is not one of ours).
int ReadError(const std::string& path) { return ::access(path.c_str(), R_OK) == 0 ? 0 : errno; }

// A file that reads but is not ours gets a warning. Any other refusal is an error whose system
// reason comes from access() on the path, asked only after the load has already failed.
void ReportRefusal(platform::Hwnd owner, const std::string& path, FileRefusal refusal, FileKind kind) {
    if (refusal == FileRefusal::NotOurKind) Report(owner, NotOurKindMessage(path, kind), platform::MB_ICONWARNING);
    else Report(owner, CannotReadMessage(path, ReadError(path)), platform::MB_ICONERROR);
}

using SaveOne = bool (CAnaSetting::*)(const char*) const;
using LoadOne = FileLoadResult (CAnaSetting::*)(const char*, CTaCommandSender&);

// errno is cleared before each save, so CannotWriteMessage gets a reason only when that save set
// one. Zero leaves the message at one line.
bool SaveBoth(platform::Hwnd owner, const CAnaSetting (&records)[2], const std::string& path, SaveOne save) {
    for (const CAnaSetting& record : records) {
        errno = 0;
        if (!(record.*save)(path.c_str())) {
            Report(owner, CannotWriteMessage(path, errno), platform::MB_ICONERROR);
            return false;
        }
    }
    return true;
}

// Returns false at the first refusal, even when records[0] had already loaded. The notTaken keys
// are shown only when both records load.
bool LoadBoth(platform::Hwnd owner, CAnaSetting (&records)[2], CTaCommandSender& sender, const std::string& path,
              LoadOne load, FileKind kind) {
    std::vector<std::string> notTaken;
    for (CAnaSetting& record : records) {
        FileLoadResult result = (record.*load)(path.c_str(), sender);
        if (!result.Loaded()) {
            ReportRefusal(owner, path, result.refusal, kind);
            return false;
        }
        // Keys are appended in record order, TEL1's first, with duplicates kept. A key refused by
        // both records is therefore listed twice.
        notTaken.insert(notTaken.end(), result.notTaken.begin(), result.notTaken.end());
    }
    if (!notTaken.empty()) Report(owner, NotTakenMessage(path, notTaken), platform::MB_ICONWARNING);
    return true;
}

}  // namespace

std::string CannotWriteMessage(const std::string& path, int error) {
    std::string text = Quoted(path) + Text("に書き込めませんでした。");
    // Zero means no system reason was found, so the message has no second line.
    if (error != 0) {
        text += '\n';
        text += platform::FileErrorText(error);
    }
    return text;
}

std::string CannotReadMessage(const std::string& path, int error) {
    std::string text = Quoted(path) + Text("を読み込めませんでした。何も設定していません。");
    if (error != 0) {
        text += '\n';
        text += platform::FileErrorText(error);
    }
    return text;
}

std::string NotOurKindMessage(const std::string& path, FileKind kind) {
    // Any kind other than Settings gets the speed-dial wording.
    const char* what = kind == FileKind::Settings ? "設定ファイル" : "短縮番号ファイル";
    return Quoted(path) + Text("は") + Text(what) +
           Text("ではありません（[TEL1] も [TEL2] もありません）。何も設定していません。");
}

std::string NotTakenMessage(const std::string& path, const std::vector<std::string>& keys) {
    std::string text = Quoted(path) + Text("の次の値は使えないため、元の値のまま設定しました。");
    // With 13 keys the first 10 are listed, one per line, and a last line gives the 3 others as
    // "ほか3件".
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

bool SaveSettingsOfBoth(platform::Hwnd owner, const CAnaSetting (&records)[2], const std::string& path) {
    return SaveBoth(owner, records, path, &CAnaSetting::SaveSettingsFile);
}

bool SaveSpeedDialOfBoth(platform::Hwnd owner, const CAnaSetting (&records)[2], const std::string& path) {
    return SaveBoth(owner, records, path, &CAnaSetting::SaveSpeedDialFile);
}

bool LoadSettingsOfBoth(platform::Hwnd owner, CAnaSetting (&records)[2], CTaCommandSender& sender,
                        const std::string& path) {
    return LoadBoth(owner, records, sender, path, &CAnaSetting::LoadSettingsFile, FileKind::Settings);
}

bool LoadSpeedDialOfBoth(platform::Hwnd owner, CAnaSetting (&records)[2], CTaCommandSender& sender,
                         const std::string& path) {
    return LoadBoth(owner, records, sender, path, &CAnaSetting::LoadSpeedDialFile, FileKind::SpeedDial);
}
