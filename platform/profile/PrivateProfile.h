#pragma once
// INI-style profile files with the semantics of the classic private-profile
// functions: sections and keys match case-insensitively for ASCII letters
// (bytes of two-byte CP932 characters are compared exactly), everything else
// in the file is kept on write, absent values read as the default, and a
// line ends at CR, LF or CR LF. Files are written with CR LF line ends, into
// a temporary file beside the target that is then renamed over it, so a
// crash never leaves half a file.
#include <cstddef>
#include <string>
#include <vector>

namespace platform {

// Only regular files are read (a FIFO or a device would block or never end),
// and none larger than this.
constexpr size_t kMaxProfileBytes = 1024 * 1024;

enum class ProfileLoad {
    Loaded,
    Missing,
    Unreadable,  // errno says why
    NotAFile,    // a folder, FIFO, device or socket
    TooLarge,    // more than kMaxProfileBytes
};

// How the bytes of a file become the document's text.
enum class ProfileText {
    AsIs,
    // The document's text is CP932: a file in UTF-8 (with a byte-order mark,
    // or valid UTF-8 holding non-ASCII characters) is converted to it.
    Cp932,
};

class ProfileDocument {
public:
    ProfileLoad Load(const std::string& path, ProfileText text = ProfileText::AsIs);
    void Parse(const std::string& text);
    std::string ToText() const;
    // Writes the whole document atomically (see WriteFileAtomically); false
    // (errno kept) on failure.
    bool Save(const std::string& path) const;
    // True when the file was read from UTF-8.
    bool WasUtf8() const { return m_bUtf8; }

    bool Get(const std::string& section, const std::string& key, std::string* value) const;
    std::string Get(const std::string& section, const std::string& key, const std::string& defaultValue) const;
    // A whole number as GetPrivateProfileInt reads it: the default when the
    // key is missing, 0 when its value does not start with one.
    int GetInt(const std::string& section, const std::string& key, int defaultValue) const;
    void Set(const std::string& section, const std::string& key, const std::string& value);
    bool HasSection(const std::string& section) const { return FindSection(section) >= 0; }

private:
    int FindSection(const std::string& section) const;
    int FindKey(int sectionLine, const std::string& key) const;
    int SectionEnd(int sectionLine) const;

    std::vector<std::string> m_lines;
    bool m_bUtf8 = false;
};

// Reads a whole regular file of at most kMaxProfileBytes without ever
// blocking on it; Loaded or why not (errno kept for Unreadable).
ProfileLoad ReadProfileFile(const std::string& path, std::string* data);

// True for a text that is valid UTF-8 and holds at least one non-ASCII
// character, or begins with the UTF-8 byte-order mark.
bool LooksLikeUtf8(const std::string& data);

// Case-insensitive for ASCII letters, exact for CP932 two-byte characters.
bool ProfileNamesEqual(const std::string& a, const std::string& b);

// Copies value into out as GetPrivateProfileString does: cut to size - 1
// bytes, then terminated; returns the bytes copied.
size_t CopyProfileValue(const std::string& value, char* out, size_t size);

// The classic calls, each reading or rewriting the whole file.
size_t GetPrivateProfileString(const char* section, const char* key, const char* defaultValue,
                               char* out, size_t size, const char* path);
int GetPrivateProfileInt(const char* section, const char* key, int defaultValue, const char* path);
bool WritePrivateProfileString(const char* section, const char* key, const char* value, const char* path);

// Writes `data` to `path` through a temporary file in the same folder,
// flushed to the disk and then renamed over the target: the target holds
// either its old bytes or all the new ones. An existing target keeps its
// mode (and, where allowed, its owner); a symbolic link is followed, so the
// file it names is replaced. A target that may not be written (no write
// permission, or no write bit at all) is refused with EACCES (EROFS on a
// read-only file system, EISDIR for a folder). False, errno kept, on any
// failure; the temporary file is then removed.
bool WriteFileAtomically(const std::string& path, const std::string& data);

// A write past the file-size limit (ulimit -f) ends the process by SIGXFSZ,
// leaving its temporary file behind, unless the signal is ignored; then the
// write fails with EFBIG like any other. Programs that write files call this
// at their start.
void IgnoreFileSizeSignal();

}  // namespace platform
