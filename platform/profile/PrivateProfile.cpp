#include "platform/profile/PrivateProfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/text/Cp932.h"

namespace platform {
namespace {

std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    return s.substr(b, e - b);
}

// "[name]" gives name; anything else gives false.
bool SectionName(const std::string& line, std::string* name) {
    std::string t = Trim(line);
    if (t.size() < 2 || t.front() != '[') return false;
    size_t close = t.find(']');
    if (close == std::string::npos) return false;
    *name = Trim(t.substr(1, close - 1));
    return true;
}

// "key=value" gives both, trimmed; comments and other lines give false.
bool KeyValue(const std::string& line, std::string* key, std::string* value) {
    std::string t = Trim(line);
    if (t.empty() || t[0] == ';' || t[0] == '[') return false;
    size_t eq = t.find('=');
    if (eq == std::string::npos) return false;
    *key = Trim(t.substr(0, eq));
    if (value) *value = Trim(t.substr(eq + 1));
    return true;
}

bool ReadWholeFile(const std::string& path, std::string* data, bool* missing) {
    *missing = false;
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        *missing = errno == ENOENT || errno == ENOTDIR;
        return false;
    }
    char buf[8192];
    for (;;) {
        ssize_t n = read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            close(fd);
            return false;
        }
        if (n == 0) break;
        data->append(buf, static_cast<size_t>(n));
    }
    close(fd);
    return true;
}

}  // namespace

bool ProfileNamesEqual(const std::string& a, const std::string& b) {
    return a.size() == b.size() && Cp932CompareNoCase(a, b) == 0;
}

ProfileLoad ProfileDocument::Load(const std::string& path) {
    m_lines.clear();
    std::string data;
    bool missing = false;
    if (!ReadWholeFile(path, &data, &missing)) return missing ? ProfileLoad::Missing : ProfileLoad::Unreadable;
    Parse(data);
    return ProfileLoad::Loaded;
}

void ProfileDocument::Parse(const std::string& text) {
    m_lines.clear();
    std::string current;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            m_lines.push_back(current);
            current.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            current += c;
        }
    }
    if (!current.empty()) m_lines.push_back(current);
}

std::string ProfileDocument::ToText() const {
    std::string out;
    for (const std::string& line : m_lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

bool ProfileDocument::Save(const std::string& path) const { return WriteFileAtomically(path, ToText()); }

int ProfileDocument::FindSection(const std::string& section) const {
    std::string name;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        if (SectionName(m_lines[i], &name) && ProfileNamesEqual(name, section)) return static_cast<int>(i);
    }
    return -1;
}

int ProfileDocument::SectionEnd(int sectionLine) const {
    std::string name;
    size_t i = static_cast<size_t>(sectionLine) + 1;
    while (i < m_lines.size() && !SectionName(m_lines[i], &name)) ++i;
    return static_cast<int>(i);
}

int ProfileDocument::FindKey(int sectionLine, const std::string& key) const {
    std::string k;
    int end = SectionEnd(sectionLine);
    for (int i = sectionLine + 1; i < end; ++i) {
        if (KeyValue(m_lines[i], &k, nullptr) && ProfileNamesEqual(k, key)) return i;
    }
    return -1;
}

bool ProfileDocument::Get(const std::string& section, const std::string& key, std::string* value) const {
    int s = FindSection(section);
    if (s < 0) return false;
    int k = FindKey(s, key);
    if (k < 0) return false;
    std::string name;
    return KeyValue(m_lines[k], &name, value);
}

std::string ProfileDocument::Get(const std::string& section, const std::string& key,
                                 const std::string& defaultValue) const {
    std::string value;
    return Get(section, key, &value) ? value : defaultValue;
}

void ProfileDocument::Set(const std::string& section, const std::string& key, const std::string& value) {
    const std::string line = key + "=" + value;
    int s = FindSection(section);
    if (s < 0) {
        m_lines.push_back("[" + section + "]");
        m_lines.push_back(line);
        return;
    }
    int k = FindKey(s, key);
    if (k >= 0) {
        m_lines[k] = line;
        return;
    }
    // After the section's last non-blank line, so blank separators stay.
    int at = SectionEnd(s);
    while (at > s + 1 && Trim(m_lines[at - 1]).empty()) --at;
    m_lines.insert(m_lines.begin() + at, line);
}

bool WriteFileAtomically(const std::string& path, const std::string& data) {
    std::string temp = path + ".tmpXXXXXX";
    int fd = mkstemp(temp.data());
    if (fd < 0) return false;
    size_t done = 0;
    bool ok = true;
    while (ok && done < data.size()) {
        ssize_t n = write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ok = false;
        else done += static_cast<size_t>(n);
    }
    if (ok) ok = fsync(fd) == 0;
    // mkstemp makes the file 0600; a profile is an ordinary user file.
    if (ok) {
        mode_t mask = umask(0);
        umask(mask);
        fchmod(fd, 0666 & ~mask);
    }
    if (close(fd) != 0) ok = false;
    if (ok) ok = rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        int saved = errno;
        unlink(temp.c_str());
        errno = saved;
    }
    return ok;
}

size_t GetPrivateProfileString(const char* section, const char* key, const char* defaultValue,
                               char* out, size_t size, const char* path) {
    if (size == 0) return 0;
    ProfileDocument doc;
    doc.Load(path);
    std::string value = doc.Get(section, key, defaultValue ? defaultValue : "");
    size_t n = value.size() < size - 1 ? value.size() : size - 1;
    std::memcpy(out, value.data(), n);
    out[n] = '\0';
    return n;
}

int GetPrivateProfileInt(const char* section, const char* key, int defaultValue, const char* path) {
    ProfileDocument doc;
    doc.Load(path);
    std::string value;
    if (!doc.Get(section, key, &value)) return defaultValue;
    char* end = nullptr;
    long n = std::strtol(value.c_str(), &end, 10);
    return end == value.c_str() ? 0 : static_cast<int>(n);
}

bool WritePrivateProfileString(const char* section, const char* key, const char* value, const char* path) {
    ProfileDocument doc;
    if (doc.Load(path) == ProfileLoad::Unreadable) return false;
    doc.Set(section, key, value ? value : "");
    return doc.Save(path);
}

}  // namespace platform
