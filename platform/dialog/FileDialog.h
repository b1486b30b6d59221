#pragma once
// Open and Save As dialogs of our own: a folder list to walk through, the
// files of the folder that match the chosen filter (case-insensitively),
// a file name edit and the filter choice. Paths are bytes as the file system
// has them (the program's are CP932 when they come from its own texts).
#include <string>
#include <vector>

#include "platform/ui/Hwnd.h"

namespace platform {

inline constexpr uint32_t OFN_OVERWRITEPROMPT = 0x00000002;  // Save As asks before replacing a file
inline constexpr uint32_t OFN_HIDEREADONLY = 0x00000004;
inline constexpr uint32_t OFN_PATHMUSTEXIST = 0x00000800;
inline constexpr uint32_t OFN_FILEMUSTEXIST = 0x00001000;  // Open accepts only an existing file

// A folder offered at the top of the list in every folder, e.g. where the
// program keeps copies of its files.
struct FilePlace {
    std::string name;    // shown as "→ name"
    std::string folder;  // the path it goes to
};

struct OpenFileName {
    Hwnd owner;
    // Pairs of display name and pattern, each part ended by '|', e.g.
    // "設定ファイル(*.APD)|*.APD|"; several patterns are separated by ';'.
    std::string filter;
    int filterIndex = 1;      // 1-based; updated to the user's choice
    char* file = nullptr;     // in: initial name (may be empty); out: full path
    size_t fileSize = 0;
    char* fileTitle = nullptr;  // out: the name without folder (may be null)
    size_t fileTitleSize = 0;
    std::string initialDir;   // empty: the current directory
    std::string title;        // empty: "開く" or "名前を付けて保存"
    uint32_t flags = 0;
    std::string defExt;       // added (with '.') to a name typed without extension
    std::vector<FilePlace> places;
};

// Control ids of the dialogs, for tests that work them.
enum : int {
    kFileDialogLocation = 1091,  // read-only edit with the current folder
    kFileDialogUpButton = 1092,
    kFileDialogList = 1120,      // folders as "[name]", then the matching files
    kFileDialogName = 1152,      // the file name edit
    kFileDialogType = 1136,      // the filter drop-down list
};

// True when the user chose a file; false on Cancel (nothing written to the
// buffers) or when the path does not fit the buffer.
bool GetOpenFileName(OpenFileName& ofn);
bool GetSaveFileName(OpenFileName& ofn);

}  // namespace platform
