/*
 * Provides string-only helpers for the dialogs' paths that never touch the disk, plus the two
 * conversions between names as stored on disk and CP932 text shown and typed. JoinPath and
 * NormalizePath build absolute paths, which ParentFolder and FileNamePart take apart. DisplayName
 * and FileSystemName keep the original bytes whenever a conversion does not round-trip.
 */
#include "platform/dialog/FilePath.h"

#include <algorithm>
#include <vector>

#include "platform/text/Cp932.h"

namespace platform {

bool IsAbsolutePath(std::string_view path) { return !path.empty() && path.front() == '/'; }

std::string JoinPath(std::string_view folder, std::string_view name) {
    // An empty folder gives the name alone, e.g. ("", "a") gives "a".
    if (IsAbsolutePath(name) || folder.empty()) return std::string(name);
    std::string path(folder);
    if (path.back() != '/') path += '/';
    path += name;
    return path;
}

std::string NormalizePath(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    // The <= also visits the part after the last '/'; "/a/../b/." leaves only "b" and gives "/b".
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string out;
    for (std::string_view part : parts) {
        out += '/';
        out += part;
    }
    return out.empty() ? "/" : out;
}

std::string ParentFolder(std::string_view path) {
    std::string normal = NormalizePath(path);
    size_t slash = normal.rfind('/');
    // "/a" has its slash at 0 and gives "/", and "/" gives "/".
    return slash == 0 ? "/" : normal.substr(0, slash);
}

std::string FileNamePart(std::string_view path) {
    size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

bool HasExtension(std::string_view name) {
    size_t dot = name.rfind('.');
    // ".bashrc" and "a." have no extension; "a.b" has one.
    return dot != std::string_view::npos && dot != 0 && dot + 1 < name.size();
}

std::string WithDefaultExtension(std::string_view name, std::string_view ext) {
    std::string out(name);
    if (ext.empty() || HasExtension(name)) return out;
    // "a." with "txt" becomes "a.txt", not "a..txt".
    if (out.empty() || out.back() != '.') out += '.';
    out += ext;
    return out;
}

namespace {

bool IsAscii(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

// A conversion is taken only when converting back gives the same bytes, or
// the name is UTF-8 with characters CP932 has not: each shows as one mark.
std::string DisplayName(std::string_view fileSystemName) {
    // ASCII bytes are the same in both encodings, so they are returned unchanged.
    if (IsAscii(fileSystemName)) return std::string(fileSystemName);
    std::string cp932 = Utf8ToCp932(fileSystemName);
    if (Cp932ToUtf8(cp932) == fileSystemName) return cp932;
    // Bytes that are not UTF-8 at all, such as CP932 written by the desktop program, are shown as
    // they are.
    return IsUtf8(fileSystemName) ? Utf8ToCp932Marked(fileSystemName) : std::string(fileSystemName);
}

std::string FileSystemName(std::string_view typedCp932) {
    if (IsAscii(typedCp932)) return std::string(typedCp932);
    std::string utf8 = Cp932ToUtf8(typedCp932);
    // A conversion is used only when it converts back to the typed bytes.
    return Utf8ToCp932(utf8) == typedCp932 ? utf8 : std::string(typedCp932);
}

}  // namespace platform
