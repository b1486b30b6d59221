#pragma once
// The file actions of the settings list on both records, TEL1 first, then
// TEL2, with the same path. What goes wrong is told in a message box owned by
// owner that names the file: a file that cannot be written, read or is none
// of ours (then nothing is sent), and values of a loaded file that were not
// taken.
#include <string>
#include <vector>

#include "model/AnaSetting.h"
#include "platform/ui/Hwnd.h"

class CTaCommandSender;

enum class FileKind { Settings, SpeedDial };

// Both return whether the file was written.
bool SaveSettingsOfBoth(platform::Hwnd owner, const CAnaSetting (&records)[2], const std::string& path);
bool SaveSpeedDialOfBoth(platform::Hwnd owner, const CAnaSetting (&records)[2], const std::string& path);

// Both return whether the file was loaded (its values sent to the adapter),
// also when some values were not taken.
bool LoadSettingsOfBoth(platform::Hwnd owner, CAnaSetting (&records)[2], CTaCommandSender& sender,
                        const std::string& path);
bool LoadSpeedDialOfBoth(platform::Hwnd owner, CAnaSetting (&records)[2], CTaCommandSender& sender,
                         const std::string& path);

// The message texts (CP932), for the tests.
std::string CannotWriteMessage(const std::string& path, int error);
std::string CannotReadMessage(const std::string& path, int error);
std::string NotOurKindMessage(const std::string& path, FileKind kind);
std::string NotTakenMessage(const std::string& path, const std::vector<std::string>& keys);
