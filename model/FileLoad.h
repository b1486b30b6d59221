#pragma once
// What loading a settings file (*.APD) or speed-dial file (*.APN) did, for
// the caller to tell the user.
#include <string>
#include <vector>

#include "model/SettingTables.h"

enum class FileKind { Settings, SpeedDial };

enum class FileRefusal {
    None,
    Unreadable,  // missing, or it could not be read (error says why)
    NotAFile,    // a folder, FIFO, device or socket
    TooLarge,    // larger than any settings file
    NotOurKind,  // none of the keys of its kind in a "TEL1" or "TEL2" section
};

// What a file to be loaded holds, found before anything is sent.
struct FileCheck {
    FileRefusal refusal = FileRefusal::None;
    int error = 0;  // errno for Unreadable
    // For NotOurKind: whether the file holds keys of the other kind.
    bool looksLikeOtherKind = false;

    bool Ok() const { return refusal == FileRefusal::None; }
};

// A value present in the file but not taken, and why.
struct NotTakenValue {
    std::string entry;  // "TEL<port> / <key>" (CP932)
    ValueRefusal why = ValueRefusal::None;

    bool operator==(const NotTakenValue&) const = default;
};

struct FileLoadResult {
    // Anything but None: the file was refused and nothing was sent.
    FileCheck check;
    // In file order, each value present in the file but not taken (see
    // ValueRefusal): that setting or slot keeps the adapter's value and is
    // not sent.
    std::vector<NotTakenValue> notTaken;
    // The same for keys the file does not hold (also not sent); a whole
    // section missing is one entry "[TEL<port>]".
    std::vector<std::string> absent;
    // The commands the file's values called for, sent or not.
    int nPlanned = 0;

    bool Loaded() const { return check.Ok(); }
};

// Whether `path` can be loaded as a file of `kind`.
FileCheck ExamineLoadFile(const std::string& path, FileKind kind);
