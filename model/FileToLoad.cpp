/*
 * Reads and checks a load file once, keeping its document with it, and loads that same document
 * only after the backup step agrees.
 */
#include "model/FileToLoad.h"

#include "model/BulkWrite.h"
#include "model/SettingsFiles.h"

FileToLoad ReadFileToLoad(const std::string& path, FileKind kind) {
    FileToLoad file;
    file.path = path;
    file.kind = kind;
    file.check = ReadLoadFile(path, kind, &file.doc);
    return file;
}

bool LoadCheckedFile(const FileToLoad& file, CTaCommandSender& reader, CAnaSetting (&records)[2],
                     const std::string& backupFolder, const MayWriteAfterBackup& mayWrite, CBulkWrite& write,
                     FileLoadResult* result) {
    // The check is copied first, so a refused file still reports why, with nothing else filled in.
    result->check = file.check;
    if (!file.check.Ok()) return false;
    const std::string loadedBackup = BackupNameOfFile(backupFolder, file.path);
    if (!mayWrite(MakeBackup(reader, records, backupFolder, loadedBackup))) return false;
    *result = LoadDocument(records, file.doc, file.kind, write);
    return true;
}
