#pragma once
// The file actions of the settings list on both records. What goes wrong is
// told in one message box owned by owner that names the file.
//
// A save reads the adapter first and writes nothing when that read fails;
// it writes the whole file or leaves the old one as it was. A load refuses a
// file that cannot be read or is not of its kind before anything is sent,
// makes a backup, writes what the file says through one bulk write, and
// reads the adapter again when not every command went through, so that the
// records hold what the adapter holds.
#include <string>
#include <vector>

#include "model/AnaSetting.h"
#include "model/BulkWrite.h"
#include "model/FileLoad.h"
#include "platform/ui/Hwnd.h"
#include "res/Messages.h"

class CAdapterSession;

// Both return whether the file was written.
bool SaveSettingsOfBoth(platform::Hwnd owner, CAdapterSession& session, const std::string& path);
bool SaveSpeedDialOfBoth(platform::Hwnd owner, CAdapterSession& session, const std::string& path);

// Both return whether the records may have changed (the file was taken).
bool LoadSettingsOfBoth(platform::Hwnd owner, CAdapterSession& session, const std::string& path);
bool LoadSpeedDialOfBoth(platform::Hwnd owner, CAdapterSession& session, const std::string& path);

// A message of the table with what fills it in.
struct FileMessage {
    res::Msg name;
    std::vector<std::string> args;  // CP932

    std::string Text() const { return res::MessageText(name, args); }
};

// The messages, for the tests.
FileMessage CannotWriteMessage(const std::string& path, int error);
FileMessage NotSavedAfterReadMessage(const std::string& path, TaAnswer answer);
FileMessage RefusalMessage(const std::string& path, const FileCheck& check, FileKind kind);
// The text (CP932) of the report after a load: empty when everything the
// file held went through.
std::string LoadReportMessage(const std::string& path, const CBulkWrite& write, const FileLoadResult& result,
                              bool rereadFailed);
