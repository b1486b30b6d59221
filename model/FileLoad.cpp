/*
 * Runs every check of a load on a file into a throwaway document and keeps only the verdict.
 */
#include "model/FileLoad.h"

#include "model/SettingsFiles.h"
#include "platform/profile/PrivateProfile.h"

FileCheck ExamineLoadFile(const std::string& path, FileKind kind) {
    platform::ProfileDocument doc;
    return ReadLoadFile(path, kind, &doc);
}
