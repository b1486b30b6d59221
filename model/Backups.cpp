#include "model/Backups.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <map>

#include "model/AnaSetting.h"
#include "model/SettingsFiles.h"
#include "platform/system/LocalTime.h"
#include "platform/system/XdgPaths.h"
#include "platform/text/Cp932.h"

std::string g_szBackupFolder;

namespace {

namespace fs = std::filesystem;

constexpr const char* kSettingsExtension = ".apd";
constexpr const char* kSpeedDialExtension = ".apn";

std::string TimeStamp() {
    const platform::LocalTime now = platform::GetLocalTime();
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", now.year, now.month, now.day, now.hour, now.minute,
                  now.second);
    return text;
}

// A name no backup in the folder has yet: the time, and a counter when two
// backups fall into one second.
std::string FreshName(const std::string& folder) {
    const std::string stamp = TimeStamp();
    std::string name = stamp;
    for (int n = 2; fs::exists(folder + name + kSettingsExtension) || fs::exists(folder + name + kSpeedDialExtension);
         ++n) {
        name = stamp + "-" + std::to_string(n);
    }
    return name;
}

// A backup's name: digits, '-' and nothing else, as FreshName makes them.
bool IsBackupName(const std::string& name) {
    if (name.size() < 15) return false;
    return std::all_of(name.begin(), name.end(), [](char c) { return (c >= '0' && c <= '9') || c == '-'; });
}

// Newest first: later times first, and within one second the higher counter.
bool Newer(const BackupEntry& a, const BackupEntry& b) {
    if (a.name.substr(0, 15) != b.name.substr(0, 15)) return a.name > b.name;
    if (a.name.size() != b.name.size()) return a.name.size() > b.name.size();
    return a.name > b.name;
}

void RemoveOldest(const std::string& folder) {
    const std::vector<BackupEntry> entries = ListBackups(folder);
    std::error_code ignored;
    for (size_t i = kBackupsKept; i < entries.size(); ++i) {
        if (!entries[i].settingsPath.empty()) fs::remove(entries[i].settingsPath, ignored);
        if (!entries[i].speedDialPath.empty()) fs::remove(entries[i].speedDialPath, ignored);
    }
}

std::string Text(const char* utf8) { return platform::Cp932Literal(utf8); }

}  // namespace

std::string BackupFolderIn(const std::string& stateFolder) { return stateFolder + "backups/"; }

BackupResult MakeBackup(CTaCommandSender& sender, CAnaSetting (&records)[2], const std::string& folder) {
    BackupResult result;
    for (int transaction : {TA_READ_SETTINGS, TA_READ_SPEEDDIAL}) {
        result.answer = sender.SendTaCommand(transaction, "").answer;
        if (result.answer == TaAnswer::NoAdapter) {
            result.status = BackupStatus::NoAdapter;
            return result;
        }
        if (result.answer != TaAnswer::Ok) {
            result.status = BackupStatus::ReadFailed;
            return result;
        }
    }
    if (folder.empty()) {
        result.status = BackupStatus::NoFolder;
        return result;
    }
    result.status = BackupStatus::WriteFailed;
    if (!platform::MakeFolders(folder.substr(0, folder.size() - 1))) {
        result.error = errno;
        return result;
    }
    result.name = FreshName(folder);
    const std::string base = folder + result.name;
    if (!SaveSettingsFile(records, base + kSettingsExtension) ||
        !SaveSpeedDialFile(records, base + kSpeedDialExtension)) {
        result.error = errno;
        std::error_code ignored;
        fs::remove(base + kSettingsExtension, ignored);
        return result;
    }
    result.status = BackupStatus::Written;
    RemoveOldest(folder);
    return result;
}

std::vector<BackupEntry> ListBackups(const std::string& folder) {
    std::map<std::string, BackupEntry> byName;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (!entry.is_regular_file(error)) continue;
        const fs::path path = entry.path();
        const std::string name = path.stem().string();
        const std::string extension = path.extension().string();
        if (!IsBackupName(name)) continue;
        if (extension == kSettingsExtension) byName[name].settingsPath = path.string();
        else if (extension == kSpeedDialExtension) byName[name].speedDialPath = path.string();
        else continue;
        byName[name].name = name;
    }
    std::vector<BackupEntry> entries;
    for (auto& [name, entry] : byName) entries.push_back(entry);
    std::sort(entries.begin(), entries.end(), Newer);
    return entries;
}

std::string BackupFailureText(const BackupResult& result) {
    switch (result.status) {
        case BackupStatus::Written:
        case BackupStatus::NoAdapter: return {};
        case BackupStatus::ReadFailed:
            return Text("ＴＡの設定を読み込めなかったため（") + TaAnswerText(result.answer) +
                   Text("）、バックアップを作れませんでした。ＴＡには何も書き込んでいません。");
        case BackupStatus::WriteFailed:
            return Text("バックアップを保存できませんでした。");
        case BackupStatus::NoFolder: return Text("バックアップの保存先がありません。");
    }
    return {};
}
