#pragma once
// Settings files (*.APD) and speed-dial files (*.APN) of both ports: one
// section "TEL<port>" per record, keys and values in CP932, lines ended by
// CR LF. A file in UTF-8 is read as well.
//
// Loading a file also writes its values to the adapter, TEL1 first, through
// one bulk write shared by both ports. Only what the file says is sent: a key
// the file does not hold, or a value the adapter would not take, keeps the
// adapter's value and is named in the result. A file that cannot be read or
// holds none of the keys of its kind is refused before anything is sent.
// The records are expected to hold what the adapter holds (read just
// before); after a load that did not all go through, they hold the file's
// values and must be read again.
//
// Saving writes both sections at once into a temporary file that replaces
// the old file whole, and only when complete; nothing of the old file is
// read or kept.
#include <string>

#include "model/AnaSetting.h"
#include "model/FileLoad.h"

class CBulkWrite;

FileLoadResult LoadSettingsFile(CAnaSetting (&records)[2], const std::string& path, CBulkWrite& write);
// A speed-dial number the program cannot write ("#" or another character
// the adapter's list does not take) is kept silently when the adapter holds
// exactly that number already, else named as not taken.
FileLoadResult LoadSpeedDialFile(CAnaSetting (&records)[2], const std::string& path, CBulkWrite& write);

// Both return false, errno set, when the file could not be written; the old
// file is then as it was.
bool SaveSettingsFile(const CAnaSetting (&records)[2], const std::string& path);
bool SaveSpeedDialFile(const CAnaSetting (&records)[2], const std::string& path);

// The whole text of a settings or speed-dial file holding the records, as a
// save into a new file writes it.
std::string SettingsFileText(const CAnaSetting (&records)[2]);
std::string SpeedDialFileText(const CAnaSetting (&records)[2]);

// The slot key "No%02d".
std::string SpeedDialKey(int nSlot);

namespace platform {
class ProfileDocument;
}

// Reads a file to be loaded as `kind` into `doc` (CP932 whatever the file's
// encoding), with the same checks as a load.
FileCheck ReadLoadFile(const std::string& path, FileKind kind, platform::ProfileDocument* doc);

// Loads a file read before with ReadLoadFile: the file may be gone or
// changed meanwhile, what is written is what was read.
FileLoadResult LoadDocument(CAnaSetting (&records)[2], const platform::ProfileDocument& doc, FileKind kind,
                            CBulkWrite& write);

// Whether the document holds every key of `kind` for both ports.
bool HoldsAllKeysOf(const platform::ProfileDocument& doc, FileKind kind);

// "TEL<port>".
std::string PortSection(int nPort);
