#pragma once
// The commands of quilmo-cli about files: reading a settings or speed-dial
// file as text, comparing a settings file with the adapter, the backups
// made before every load, and bringing one back.
#include <string>
#include <vector>

#include "model/Backups.h"
#include "tools/cli/CliCommands.h"

#include "model/FileLoad.h"
#include "model/FileToLoad.h"

class CBulkWrite;
class CReportingSender;

// Why a file cannot be loaded as `kind`, for standard error.
std::string FileRefusalText(const std::string& path, const FileCheck& check, FileKind kind);

// Without an adapter. Each returns the exit code.
int CmdShow(const std::string& path);
int CmdBackups(const std::string& folder);

struct RestoreRequest;

// The backup that `restore` writes back (the one named, or the newest),
// in `folder`, read into memory with both halves checked. False with the reason in
// `error` when there is none, or when a half is missing or cannot be
// restored and the request does not allow a partial restore.
bool ReadBackupToRestore(const std::string& folder, const RestoreRequest& request, BackupEntry* entry,
                         BackupContents* contents, std::string* error);

// With the adapter.
int CmdDiff(CliContext& ctx, const FileToLoad& file);
int CmdRestore(CliContext& ctx, const BackupEntry& entry, const BackupContents& contents);

// Says on standard output which backup in `folder` holds what the adapter
// held before a load; false, after saying why on standard error, when the
// load must not go on.
bool TellBackup(const std::string& folder, const BackupResult& backup);

// The lines on standard error after a load: failures, values not taken,
// keys absent. Returns the exit code: 0 when all went through.
int ReportLoad(const std::string& path, const CBulkWrite& write, const CReportingSender& sender,
               const FileLoadResult& result);
