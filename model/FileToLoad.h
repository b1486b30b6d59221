#pragma once
// The one way a settings or speed-dial file is loaded, by the windows and by
// quilmo-cli: the file is read and checked once into a document, and that
// document is what the backup before the load spares and what is written.
#include <functional>
#include <string>

#include "model/Backups.h"
#include "model/FileLoad.h"
#include "platform/profile/PrivateProfile.h"

class CBulkWrite;

// A file read and checked for a load.
struct FileToLoad {
    std::string path;
    FileKind kind = FileKind::Settings;
    FileCheck check;  // nothing may be loaded unless Ok
    platform::ProfileDocument doc;
};

// Reads `path` as a file of `kind`, with every check of a load.
FileToLoad ReadFileToLoad(const std::string& path, FileKind kind);

// Whether the load may go on after the backup made before it.
using MayWriteAfterBackup = std::function<bool(const BackupResult&)>;

// Loads a checked file: first the backup of what the adapter holds, read
// through `reader` into `records` (never removing an old backup that is the
// file being loaded), then, when mayWrite agrees, the file's values through
// `write`. False, with nothing sent, when the file was refused or mayWrite
// refused.
bool LoadCheckedFile(const FileToLoad& file, CTaCommandSender& reader, CAnaSetting (&records)[2],
                     const std::string& backupFolder, const MayWriteAfterBackup& mayWrite, CBulkWrite& write,
                     FileLoadResult* result);
