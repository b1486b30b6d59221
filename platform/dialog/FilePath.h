#pragma once
// Path texts of the file dialogs, worked on as strings: '/' is the only
// separator ('\' is an ordinary byte, and a CP932 trail byte may be one).
#include <string>
#include <string_view>

namespace platform {

bool IsAbsolutePath(std::string_view path);
// folder joined with name; an absolute name stands alone.
std::string JoinPath(std::string_view folder, std::string_view name);
// Removes "." and empty parts and resolves ".." without looking at the
// disk; ".." above the root stays at the root. Absolute in, absolute out.
std::string NormalizePath(std::string_view path);
// "/a/b" gives "/a"; the root stays the root.
std::string ParentFolder(std::string_view path);
// The last part of a path ("" for the root or a path ending in '/').
std::string FileNamePart(std::string_view path);
// Whether a file name has an extension: a dot that is neither its first
// nor its last character.
bool HasExtension(std::string_view name);
// name + "." + ext when name has no extension and ext is not empty.
std::string WithDefaultExtension(std::string_view name, std::string_view ext);

// Names on the disk are usually UTF-8, the program's texts CP932. What the
// dialogs show of a name: its CP932 form when it is UTF-8 that converts
// without loss, with one replacement mark for each character CP932 has not
// when it is other UTF-8, else its bytes. What they look for on the disk for a typed
// CP932 text: its UTF-8 form when it converts without loss, else its bytes.
std::string DisplayName(std::string_view fileSystemName);
std::string FileSystemName(std::string_view typedCp932);

}  // namespace platform
