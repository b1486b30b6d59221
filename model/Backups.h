#pragma once
// Backups of the adapter's settings and speed-dial numbers, made before
// every write of many commands so that one command brings them back. A
// backup is a settings file and a speed-dial file with the same name, the
// date and time it was made ("20261216-233512.apd" and ".apn"), in one
// folder; the newest kBackupsKept are kept.
#include <string>
#include <vector>

#include "model/TaCommandSender.h"

class CAnaSetting;

constexpr size_t kBackupsKept = 50;

// The backup folder of the running program, ending in '/' (empty: backups
// are not kept). The program sets it at start from its state folder.
extern std::string g_szBackupFolder;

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
    std::string name;                // e.g. "20261216-233512"

    bool Written() const { return status == BackupStatus::Written; }
};

// Reads every setting and both speed-dial lists into the records and saves
// them as a new backup in `folder`, then removes the oldest backups beyond
// kBackupsKept.
BackupResult MakeBackup(CTaCommandSender& sender, CAnaSetting (&records)[2], const std::string& folder);

struct BackupEntry {
    std::string name;           // e.g. "20261216-233512"
    std::string settingsPath;   // empty when that half is missing
    std::string speedDialPath;  // empty when that half is missing
};

// The backups in `folder`, newest first.
std::vector<BackupEntry> ListBackups(const std::string& folder);

// The one message (CP932) about a backup that was not written, without the
// system's reason; empty for Written and NoAdapter.
std::string BackupFailureText(const BackupResult& result);
