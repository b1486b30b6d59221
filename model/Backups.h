#pragma once
// Backups of the adapter's settings and speed-dial numbers, made before
// every write of many commands so that one command brings them back. A
// backup is a settings file and a speed-dial file with the same name in one
// folder; the newest kBackupsKept are kept.
//
// A name is the time in UTC and a sequence number one above every other
// backup's in the folder ("20261216T143512Z-000007.apd" and ".apn"): the
// order of backups is the order of their sequence numbers, which a clock set
// back or a change of time zone cannot turn round. Backups named by the
// local time alone ("20261216-233512", as earlier versions named them) are
// older than every backup named with a sequence number.
#include <string>
#include <vector>

#include "model/FileLoad.h"
#include "model/TaCommandSender.h"
#include "platform/profile/PrivateProfile.h"

class CAnaSetting;

constexpr size_t kBackupsKept = 50;

// The backup folder inside a state folder (ending in '/').
std::string BackupFolderIn(const std::string& stateFolder);

enum class BackupStatus {
    Written,
    NoAdapter,    // nothing to back up: no adapter, nothing will be sent
    ReadFailed,   // the adapter did not answer a read: nothing written
    WriteFailed,  // the files could not be written (error says why)
    NoFolder,     // no backup folder is set (the records were read)
};

struct BackupResult {
    BackupStatus status = BackupStatus::NoFolder;
    TaAnswer answer = TaAnswer::Ok;  // of the read that failed
    int error = 0;                   // errno of the write that failed
    std::string name;                // the backup that holds the state
    // Written without a new backup: the newest one, `name`, holds exactly
    // this state already.
    bool existing = false;

    bool Written() const { return status == BackupStatus::Written; }
};

// Which halves of a backup records hold as the adapter holds them.
enum class BackupHalves {
    Both,
    SettingsOnly,  // the speed-dial lists were not read
};

// Reads every setting and both speed-dial lists into the records and keeps
// them (SaveBackup). The backup named `keep` is never removed.
BackupResult MakeBackup(CTaCommandSender& sender, CAnaSetting (&records)[2], const std::string& folder,
                        const std::string& keep = {});

// Keeps the records, which hold what the adapter holds, as a new backup in
// `folder` without reading the adapter, unless the newest backup holds the
// same already; then removes the oldest backups beyond kBackupsKept, never
// the one named `keep`.
BackupResult SaveBackup(const CAnaSetting (&records)[2], BackupHalves halves, const std::string& folder,
                        const std::string& keep = {});

struct BackupEntry {
    std::string name;           // e.g. "20261216T143512Z-000007"
    std::string settingsPath;   // empty when that half is missing
    std::string speedDialPath;  // empty when that half is missing
};

// The backups in `folder`, newest first.
std::vector<BackupEntry> ListBackups(const std::string& folder);

// When a backup was made, in local time: "2026-12-16 23:35:12".
std::string BackupTimeText(const std::string& name);

// The name of the backup whose file `path` is, when it is one in `folder`;
// else empty.
std::string BackupNameOfFile(const std::string& folder, const std::string& path);

// One half of a backup as read before anything is written.
struct BackupHalf {
    std::string path;  // empty: the backup has no such file
    FileCheck check;
    bool complete = false;  // every key of its kind for both ports
    platform::ProfileDocument doc;

    bool Whole() const { return !path.empty() && check.Ok() && complete; }
};

struct BackupContents {
    BackupHalf settings;
    BackupHalf speedDial;

    bool Whole() const { return settings.Whole() && speedDial.Whole(); }
};

// Reads and checks both halves of a backup into memory.
BackupContents ReadBackup(const BackupEntry& entry);

// The one message (CP932) about a backup that was not written, without the
// system's reason; empty for Written and NoAdapter.
std::string BackupFailureText(const BackupResult& result);
