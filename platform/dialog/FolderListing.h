#pragma once
// What the file dialogs list of a folder: its subfolders, then the files
// that match the patterns, each group sorted by name without regard to
// case. Names beginning with a dot are hidden, as on the Linux desktop.
#include <string>
#include <vector>

namespace platform {

struct FolderEntry {
    std::string name;  // bytes as the file system has them
    bool isFolder = false;
    friend bool operator==(const FolderEntry&, const FolderEntry&) = default;
};

struct FolderListing {
    bool ok = false;
    int error = 0;  // errno when the folder could not be read
    std::vector<FolderEntry> entries;
};

FolderListing ListFolder(const std::string& folder, const std::vector<std::string>& patterns);

// Ordering of the listing: ASCII letters compared without case, ties by bytes.
bool NameLess(const std::string& a, const std::string& b);

// Whether path names a folder, or a file that is not a folder (after links).
bool IsFolder(const std::string& path);
bool IsExistingFile(const std::string& path);
bool PathExists(const std::string& path);

}  // namespace platform
