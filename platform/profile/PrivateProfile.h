#pragma once
// INI-style profile files with the semantics of the classic private-profile
// functions: sections and keys match case-insensitively for ASCII letters
// (bytes of two-byte CP932 characters are compared exactly), everything else
// in the file is kept on write, absent values read as the default, and a
// line ends at CR, LF or CR LF. Files are written with CR LF line ends, into
// a temporary file beside the target that is then renamed over it, so a
// crash never leaves half a file.
#include <string>
#include <vector>

namespace platform {

enum class ProfileLoad { Loaded, Missing, Unreadable };

class ProfileDocument {
public:
    ProfileLoad Load(const std::string& path);
    void Parse(const std::string& text);
    std::string ToText() const;
    // Writes the whole document atomically; false (errno kept) on failure.
    bool Save(const std::string& path) const;

    bool Get(const std::string& section, const std::string& key, std::string* value) const;
    std::string Get(const std::string& section, const std::string& key, const std::string& defaultValue) const;
    void Set(const std::string& section, const std::string& key, const std::string& value);
    bool HasSection(const std::string& section) const { return FindSection(section) >= 0; }

private:
    int FindSection(const std::string& section) const;
    int FindKey(int sectionLine, const std::string& key) const;
    int SectionEnd(int sectionLine) const;

    std::vector<std::string> m_lines;
};

// Case-insensitive for ASCII letters, exact for CP932 two-byte characters.
bool ProfileNamesEqual(const std::string& a, const std::string& b);

// The classic calls, each reading or rewriting the whole file.
size_t GetPrivateProfileString(const char* section, const char* key, const char* defaultValue,
                               char* out, size_t size, const char* path);
int GetPrivateProfileInt(const char* section, const char* key, int defaultValue, const char* path);
bool WritePrivateProfileString(const char* section, const char* key, const char* value, const char* path);

// Writes `data` to `path` through a temporary file and rename.
bool WriteFileAtomically(const std::string& path, const std::string& data);

}  // namespace platform
