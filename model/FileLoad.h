#pragma once
// What loading a settings file (*.APD) or speed-dial file (*.APN) did, for
// the caller to tell the user.
#include <string>
#include <vector>

enum class FileRefusal {
    None,
    Unreadable,  // missing, or it could not be read
    NotOurKind,  // it has neither a "TEL1" nor a "TEL2" section
};

struct FileLoadResult {
    // Anything but None: the file was refused and nothing was sent.
    FileRefusal refusal = FileRefusal::None;
    // "TEL<port> / <key>" (CP932), in the order sent, for each value present
    // in the file but not taken: a number that is not a whole decimal
    // number, a text that may not go into a command line, or a text too long
    // for its field. That setting keeps its value, which is sent again.
    std::vector<std::string> notTaken;

    bool Loaded() const { return refusal == FileRefusal::None; }
};

// Why `path` cannot be loaded as a settings or speed-dial file, or None.
FileRefusal ExamineLoadFile(const char* path);
