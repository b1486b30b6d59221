/*
 * Makes, lists, names and reads backups of both records in one folder. SaveBackup forms both file
 * texts from the records and writes nothing when the newest backup already holds exactly those;
 * otherwise FreshName picks a name one sequence number above every other, both files are written
 * atomically, and RemoveOldest prunes. ListBackups pairs the .apd and .apn files by name and sorts
 * them newest first, and FreshName, RemoveOldest and SaveBackup all work from its order.
 * ReadBackup loads and checks each half into memory before anything is sent.
 */
#include "model/Backups.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <map>

#include "model/AnaSetting.h"
#include "model/SettingsFiles.h"
#include "platform/system/LocalTime.h"
#include "platform/system/XdgPaths.h"
#include "platform/text/Cp932.h"
#include "res/Messages.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kSettingsExtension = ".apd";
constexpr const char* kSpeedDialExtension = ".apn";
// "20261216T143512Z-": the UTC part of a name and its dash.
constexpr size_t kStampLength = 17;
// Eighteen decimal digits stay below the long long maximum, so from_chars in SequenceOf cannot
// overflow.
constexpr size_t kMaxSequenceDigits = 18;  // within a long long

bool AllDigits(const std::string& text, size_t from, size_t count) {
    if (from + count > text.size()) return false;
    return std::all_of(text.begin() + static_cast<long>(from), text.begin() + static_cast<long>(from + count),
                       [](char c) { return c >= '0' && c <= '9'; });
}

int Number(const std::string& text, size_t from, size_t count) {
    int value = 0;
    std::from_chars(text.data() + from, text.data() + from + count, value);
    return value;
}

// The sequence number of a name "YYYYMMDDThhmmssZ-N…", or -1 for any other.
long long SequenceOf(const std::string& name) {
    // At least one digit must follow the dash, and at most kMaxSequenceDigits.
    if (name.size() <= kStampLength || name.size() > kStampLength + kMaxSequenceDigits) return -1;
    if (!AllDigits(name, 0, 8) || name[8] != 'T' || !AllDigits(name, 9, 6) || name[15] != 'Z' || name[16] != '-' ||
        !AllDigits(name, kStampLength, name.size() - kStampLength)) {
        return -1;
    }
    long long sequence = 0;
    // "20261216T143512Z-000007" gives 7.
    std::from_chars(name.data() + kStampLength, name.data() + name.size(), sequence);
    return sequence;
}

// A name of earlier versions: the local time "YYYYMMDD-hhmmss", and "-N"
// when two fell into one second.
bool IsLocalTimeName(const std::string& name) {
    // Accepts "20261216-233512" and "20261216-233512-2", but not a name ending in a bare dash.
    if (name.size() < 15 || !AllDigits(name, 0, 8) || name[8] != '-' || !AllDigits(name, 9, 6)) return false;
    if (name.size() == 15) return true;
    return name[15] == '-' && name.size() > 16 && AllDigits(name, 16, name.size() - 16);
}

bool IsBackupName(const std::string& name) { return SequenceOf(name) >= 0 || IsLocalTimeName(name); }

// Newest first: by sequence number, and after them the local-time names,
// later times first and within one second the higher counter.
bool Newer(const BackupEntry& a, const BackupEntry& b) {
    // Sequence names (at least 0) rank above local-time names (-1), and a higher sequence ranks
    // above a lower one; equal sequences fall back to the name.
    const long long sa = SequenceOf(a.name), sb = SequenceOf(b.name);
    if (sa != sb) return sa > sb;
    if (sa >= 0) return a.name > b.name;
    if (a.name.substr(0, 15) != b.name.substr(0, 15)) return a.name > b.name;
    // Within one second, the longer name wins, so "-10" ranks above "-9" and any "-N" above the
    // bare name.
    if (a.name.size() != b.name.size()) return a.name.size() > b.name.size();
    return a.name > b.name;
}

// A name no backup in the folder has: the time in UTC, and a sequence
// number above every other's.
std::string FreshName(const std::string& folder) {
    // Starting from 0, the first backup in a folder with no sequence names gets 1.
    long long sequence = 0;
    for (const BackupEntry& entry : ListBackups(folder)) sequence = std::max(sequence, SequenceOf(entry.name));
    const platform::LocalTime now = platform::GetUtcTime();
    // The number is raised until neither file exists; %06lld pads to six digits and widens beyond
    // 999999.
    for (;;) {
        char name[48];
        std::snprintf(name, sizeof name, "%04d%02d%02dT%02d%02d%02dZ-%06lld", now.year, now.month, now.day, now.hour,
                      now.minute, now.second, ++sequence);
        std::error_code ignored;
        if (!fs::exists(folder + name + kSettingsExtension, ignored) &&
            !fs::exists(folder + name + kSpeedDialExtension, ignored)) {
            return name;
        }
    }
}

void RemoveOldest(const std::string& folder, const std::string& keep) {
    const std::vector<BackupEntry> entries = ListBackups(folder);
    std::error_code ignored;
    // Entries are newest first, so indices from kBackupsKept on are the surplus; `keep` is spared
    // even there, so the folder can hold kBackupsKept + 1 backups.
    for (size_t i = kBackupsKept; i < entries.size(); ++i) {
        if (entries[i].name == keep) continue;
        if (!entries[i].settingsPath.empty()) fs::remove(entries[i].settingsPath, ignored);
        if (!entries[i].speedDialPath.empty()) fs::remove(entries[i].speedDialPath, ignored);
    }
}

// Whether a file holds exactly `text`.
bool FileHolds(const std::string& path, const std::string& text) {
    std::string data;
    // An empty path or a file that does not load never matches; otherwise the bytes must be equal.
    return !path.empty() && platform::ReadProfileFile(path, &data) == platform::ProfileLoad::Loaded && data == text;
}

BackupHalf ReadHalf(const std::string& path, FileKind kind) {
    BackupHalf half;
    half.path = path;
    if (path.empty()) {
        half.check.refusal = FileRefusal::Unreadable;
        // A missing half reads as unreadable with ENOENT.
        half.check.error = ENOENT;
        return half;
    }
    half.check = ReadLoadFile(path, kind, &half.doc);
    // Complete only when the file loads cleanly and has every key of its kind.
    half.complete = half.check.Ok() && HoldsAllKeysOf(half.doc, kind);
    return half;
}

}  // namespace

std::string BackupFolderIn(const std::string& stateFolder) { return stateFolder + "backups/"; }

BackupResult MakeBackup(CTaCommandSender& sender, CAnaSetting (&records)[2], const std::string& folder,
                        const std::string& keep) {
    BackupResult result;
    // The settings are read first, then the speed dials; the first failure returns before anything
    // is written.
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
    return SaveBackup(records, BackupHalves::Both, folder, keep);
}

BackupResult SaveBackup(const CAnaSetting (&records)[2], BackupHalves halves, const std::string& folder,
                        const std::string& keep) {
    BackupResult result;
    if (folder.empty()) {
        result.status = BackupStatus::NoFolder;
        return result;
    }
    const std::string settings = SettingsFileText(records);
    // With SettingsOnly, the speed-dial text stays empty and is neither compared nor written.
    const std::string speedDial = halves == BackupHalves::Both ? SpeedDialFileText(records) : std::string();
    const std::vector<BackupEntry> entries = ListBackups(folder);
    // The newest backup already holds this state, so it is reported as written, with no new files
    // and no pruning.
    if (!entries.empty() && FileHolds(entries[0].settingsPath, settings) &&
        (halves == BackupHalves::SettingsOnly || FileHolds(entries[0].speedDialPath, speedDial))) {
        result.status = BackupStatus::Written;
        result.name = entries[0].name;
        result.existing = true;
        return result;
    }
    result.status = BackupStatus::WriteFailed;
    // The folder ends in '/', which is dropped for the folder creation.
    if (!platform::MakeFolders(folder.substr(0, folder.size() - 1))) {
        result.error = errno;
        return result;
    }
    result.name = FreshName(folder);
    const std::string base = folder + result.name;
    // If either write fails, the settings file is removed so that no lone half remains under the
    // fresh name.
    if (!platform::WriteFileAtomically(base + kSettingsExtension, settings) ||
        (halves == BackupHalves::Both && !platform::WriteFileAtomically(base + kSpeedDialExtension, speedDial))) {
        result.error = errno;
        std::error_code ignored;
        fs::remove(base + kSettingsExtension, ignored);
        return result;
    }
    result.status = BackupStatus::Written;
    // Pruning runs only after a successful write, so the new backup, with the highest sequence, is
    // entry 0 and stays.
    RemoveOldest(folder, keep);
    return result;
}

std::vector<BackupEntry> ListBackups(const std::string& folder) {
    std::map<std::string, BackupEntry> byName;
    std::error_code error;
    // With the error_code form, a missing folder gives no entries.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (!entry.is_regular_file(error)) continue;
        const fs::path path = entry.path();
        const std::string name = path.stem().string();
        const std::string extension = path.extension().string();
        if (!IsBackupName(name)) continue;
        // Extensions are compared as written, so only lower-case .apd and .apn count; name is set
        // only for files that matched one of them.
        if (extension == kSettingsExtension) byName[name].settingsPath = path.string();
        else if (extension == kSpeedDialExtension) byName[name].speedDialPath = path.string();
        else continue;
        byName[name].name = name;
    }
    std::vector<BackupEntry> entries;
    for (auto& [name, entry] : byName) entries.push_back(entry);
    // The map's name order is replaced by Newer.
    std::sort(entries.begin(), entries.end(), Newer);
    return entries;
}

std::string BackupTimeText(const std::string& name) {
    if (!IsBackupName(name)) return {};
    // Both name forms put the date in columns 0–7 and the time in 9–14.
    platform::LocalTime time{Number(name, 0, 4), Number(name, 4, 2),  Number(name, 6, 2),
                             Number(name, 9, 2), Number(name, 11, 2), Number(name, 13, 2)};
    // Only sequence names are UTC and converted to local time; local-time names are shown as they
    // stand, and a failed conversion gives empty.
    if (SequenceOf(name) >= 0 && !platform::LocalTimeAtUtc(time, &time)) return {};
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", time.year, time.month, time.day, time.hour,
                  time.minute, time.second);
    return text;
}

std::string BackupNameOfFile(const std::string& folder, const std::string& path) {
    if (folder.empty()) return {};
    const fs::path file(path);
    const std::string extension = file.extension().string();
    if (extension != kSettingsExtension && extension != kSpeedDialExtension) return {};
    std::error_code error;
    // A bare file name is compared against the current folder; an error, such as a path that does
    // not exist, counts as not equivalent.
    if (!fs::equivalent(file.parent_path().empty() ? fs::path(".") : file.parent_path(), fs::path(folder), error)) {
        return {};
    }
    const std::string name = file.stem().string();
    return IsBackupName(name) ? name : std::string();
}

BackupContents ReadBackup(const BackupEntry& entry) {
    BackupContents contents;
    contents.settings = ReadHalf(entry.settingsPath, FileKind::Settings);
    contents.speedDial = ReadHalf(entry.speedDialPath, FileKind::SpeedDial);
    return contents;
}

std::string BackupFailureText(const BackupResult& result) {
    // NoAdapter gives no text because nothing was sent.
    switch (result.status) {
        case BackupStatus::Written:
        case BackupStatus::NoAdapter: return {};
        case BackupStatus::ReadFailed:
            return res::MessageText(res::Msg::BackupReadFailed, {TaAnswerText(result.answer)});
        case BackupStatus::WriteFailed: return res::MessageText(res::Msg::BackupNotSaved);
        case BackupStatus::NoFolder: return res::MessageText(res::Msg::BackupNoFolder);
    }
    return {};
}
