/*
 * Reads one folder with opendir and readdir, skips dot names, keeps every subfolder and the files
 * whose names match any pattern, and returns the subfolders first, then the files, each group
 * ordered by NameLess. The stat helpers follow links, so a link to a folder is listed as a folder.
 */
#include "platform/dialog/FolderListing.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "platform/dialog/FileFilter.h"
#include "platform/dialog/FilePath.h"

namespace platform {

namespace {

// Folds only ASCII a to z; every other byte compares as it is.
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

bool NameLess(const std::string& a, const std::string& b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        auto ca = static_cast<unsigned char>(Upper(a[i]));
        auto cb = static_cast<unsigned char>(Upper(b[i]));
        if (ca != cb) return ca < cb;
    }
    // A name that is a prefix of the other, ignoring case, sorts first; equal folded names fall
    // back to byte order, so "ABC" precedes "abc" and the order stays total.
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
}

bool IsFolder(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsExistingFile(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool PathExists(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0;
}

FolderListing ListFolder(const std::string& folder, const std::vector<std::string>& patterns) {
    FolderListing listing;
    DIR* dir = opendir(folder.c_str());
    if (!dir) {
        // ok stays false and entries stays empty.
        listing.error = errno;
        return listing;
    }
    std::vector<FolderEntry> folders, files;
    while (const dirent* item = readdir(dir)) {
        std::string name = item->d_name;
        // This also drops "." and "..".
        if (name.empty() || name[0] == '.') continue;
        // Each entry costs a stat of its full path; an entry that cannot be stat'ed is treated as
        // a file and kept only if it matches.
        if (IsFolder(JoinPath(folder, name))) {
            folders.push_back({name, true});
        } else if (MatchesAnyWildcard(name, patterns)) {
            files.push_back({name, false});
        }
    }
    closedir(dir);
    auto byName = [](const FolderEntry& a, const FolderEntry& b) { return NameLess(a.name, b.name); };
    std::sort(folders.begin(), folders.end(), byName);
    std::sort(files.begin(), files.end(), byName);
    listing.entries = std::move(folders);
    listing.entries.insert(listing.entries.end(), files.begin(), files.end());
    listing.ok = true;
    return listing;
}

}  // namespace platform
