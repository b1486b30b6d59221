/*
 * Reads and writes INI-style profiles as a list of raw lines held by ProfileDocument. Load reads
 * the file through ReadProfileFile, may convert UTF-8 to CP932, and has Parse split the text into
 * lines. Get, GetInt and Set rescan those lines on each call to find sections and keys. Save joins
 * the lines with CR LF and hands the text to WriteFileAtomically. The classic calls each build a
 * fresh document, so no state carries over from one call to the next.
 */
#include "platform/profile/PrivateProfile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/text/Cp932.h"
#include "platform/text/Utf8.h"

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
    // Text after the first ']' is ignored, so "[Ports] ; note" names Ports, and "[]" gives an
    // empty name.
    size_t close = t.find(']');
    if (close == std::string::npos) return false;
    *name = Trim(t.substr(1, close - 1));
    return true;
}

// "key=value" gives both, trimmed; comments and other lines give false.
bool KeyValue(const std::string& line, std::string* key, std::string* value) {
    std::string t = Trim(line);
    // A line starting with '[' is never a key, even when it holds '=' and is not a well-formed
    // header.
    if (t.empty() || t[0] == ';' || t[0] == '[') return false;
    size_t eq = t.find('=');
    if (eq == std::string::npos) return false;
    *key = Trim(t.substr(0, eq));
    if (value) *value = Trim(t.substr(eq + 1));
    return true;
}

constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";

// Whether `target` may be replaced: it is missing, or writable by us and
// not marked read-only for everyone. Sets errno when not.
bool MayReplace(const std::string& target, struct stat* info, bool* exists) {
    *exists = stat(target.c_str(), info) == 0;
    if (!*exists) return true;
    if (!S_ISREG(info->st_mode)) {
        errno = S_ISDIR(info->st_mode) ? EISDIR : EINVAL;
        return false;
    }
    // access() says why not (EACCES, or EROFS on a read-only file system).
    if (access(target.c_str(), W_OK) != 0) return false;
    // root may write anything; a file without any write bit is still meant
    // to stay as it is.
    if ((info->st_mode & 0222) == 0) {
        errno = EACCES;
        return false;
    }
    return true;
}

// The file a path names, following symbolic links.
std::string ResolvedTarget(const std::string& path) {
    struct stat link {};
    // Only a path whose last component is itself a link is resolved; realpath then follows every
    // link along the way.
    if (lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
    char* real = realpath(path.c_str(), nullptr);
    if (!real) return path;  // a dangling link: replaced by the new file
    std::string resolved = real;
    std::free(real);
    return resolved;
}

bool WriteAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = write(fd, data.data() + done, data.size() - done);
        // An interrupted write is retried, and a zero-byte write is reported as ENOSPC so the loop
        // cannot spin forever.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

bool ProfileNamesEqual(const std::string& a, const std::string& b) {
    return a.size() == b.size() && Cp932CompareNoCase(a, b) == 0;
}

ProfileLoad ReadProfileFile(const std::string& path, std::string* data) {
    data->clear();
    // O_NONBLOCK: opening a FIFO for reading must not wait for a writer.
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    // Missing means the path or one of its folders does not exist; every other open error, such as
    // EACCES, is Unreadable.
    if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? ProfileLoad::Missing : ProfileLoad::Unreadable;
    struct stat info {};
    ProfileLoad result = ProfileLoad::Loaded;
    if (fstat(fd, &info) != 0) result = ProfileLoad::Unreadable;
    else if (!S_ISREG(info.st_mode)) result = ProfileLoad::NotAFile;
    else if (static_cast<unsigned long long>(info.st_size) > kMaxProfileBytes) result = ProfileLoad::TooLarge;
    char buf[8192];
    while (result == ProfileLoad::Loaded) {
        ssize_t n = read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) result = ProfileLoad::Unreadable;
        if (n <= 0) break;
        data->append(buf, static_cast<size_t>(n));
        if (data->size() > kMaxProfileBytes) result = ProfileLoad::TooLarge;  // it grew while read
    }
    // close may change errno, so the value from a failed read is kept for the caller.
    const int saved = errno;
    close(fd);
    errno = saved;
    if (result != ProfileLoad::Loaded) data->clear();
    return result;
}

bool LooksLikeUtf8(const std::string& data) {
    // On text shorter than three bytes the comparison never matches, so short input goes on to the
    // scan.
    if (data.compare(0, 3, kUtf8Bom) == 0) return true;
    bool nonAscii = false;
    for (std::string_view rest = data; !rest.empty();) {
        const Utf8Char c = DecodeUtf8(rest);
        if (!c.valid) return false;
        nonAscii = nonAscii || c.length > 1;
        rest.remove_prefix(c.length);
    }
    // Pure ASCII, and empty text, give false, so Load leaves such text unconverted.
    return nonAscii;
}

ProfileLoad ProfileDocument::Load(const std::string& path, ProfileText text) {
    m_lines.clear();
    m_bUtf8 = false;
    std::string data;
    const ProfileLoad result = ReadProfileFile(path, &data);
    if (result != ProfileLoad::Loaded) return result;
    if (text == ProfileText::Cp932 && LooksLikeUtf8(data)) {
        m_bUtf8 = true;
        // Stripped before conversion, so only the text itself reaches Utf8ToCp932 and Parse.
        if (data.compare(0, 3, kUtf8Bom) == 0) data.erase(0, 3);
        data = Utf8ToCp932(data);
    }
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
            // CR LF counts as one break: a, CR LF, CR LF, b gives the lines a, empty and b, while
            // a lone CR or LF ends a line by itself.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            current += c;
        }
    }
    // Text after the last break becomes a line, but a final break adds no empty line, so text
    // ending in CR LF comes back unchanged from ToText.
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
        // The first matching header wins; keys under a later header with the same name are never
        // seen.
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

int ProfileDocument::GetInt(const std::string& section, const std::string& key, int defaultValue) const {
    std::string value;
    if (!Get(section, key, &value)) return defaultValue;
    char* end = nullptr;
    long n = std::strtol(value.c_str(), &end, 10);
    // strtol stops at the first non-digit, so "42px" gives 42 and "px" gives 0, not the default.
    return end == value.c_str() ? 0 : static_cast<int>(n);
}

void ProfileDocument::Set(const std::string& section, const std::string& key, const std::string& value) {
    const std::string line = key + "=" + value;
    int s = FindSection(section);
    if (s < 0) {
        // A new section goes to the end of the document, with the key as its first line.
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
    const std::string target = ResolvedTarget(path);
    struct stat info {};
    bool exists = false;
    if (!MayReplace(target, &info, &exists)) return false;
    // The temporary file sits beside the target, so rename stays within one file system and
    // replaces the target in one step.
    std::string temp = target + ".tmpXXXXXX";
    int fd = mkstemp(temp.data());
    if (fd < 0) return false;
    bool ok = WriteAll(fd, data) && fsync(fd) == 0;
    if (ok && exists) {
        // Another owner is kept only where the system lets us; the mode always.
        if (fchown(fd, info.st_uid, info.st_gid) != 0) errno = 0;
        ok = fchmod(fd, info.st_mode & 07777) == 0;
    } else if (ok) {
        // mkstemp makes the file 0600; a new profile is an ordinary user file.
        mode_t mask = umask(0);
        // umask can be read only by setting it, so the old mask is restored at once.
        umask(mask);
        ok = fchmod(fd, 0666 & ~mask) == 0;
    }
    if (close(fd) != 0) ok = false;
    if (ok) ok = rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        int saved = errno;
        unlink(temp.c_str());
        errno = saved;
    }
    return ok;
}

void IgnoreFileSizeSignal() { signal(SIGXFSZ, SIG_IGN); }

size_t CopyProfileValue(const std::string& value, char* out, size_t size) {
    if (size == 0) return 0;
    // Example: size 4 with the value "hello" copies "hel" plus a terminator and returns 3.
    size_t n = value.size() < size - 1 ? value.size() : size - 1;
    std::memcpy(out, value.data(), n);
    out[n] = '\0';
    return n;
}

size_t GetPrivateProfileString(const char* section, const char* key, const char* defaultValue,
                               char* out, size_t size, const char* path) {
    if (size == 0) return 0;
    ProfileDocument doc;
    // The load result is ignored: a missing or unreadable file reads as an empty document, so the
    // default comes back.
    doc.Load(path);
    return CopyProfileValue(doc.Get(section, key, defaultValue ? defaultValue : ""), out, size);
}

int GetPrivateProfileInt(const char* section, const char* key, int defaultValue, const char* path) {
    ProfileDocument doc;
    doc.Load(path);
    return doc.GetInt(section, key, defaultValue);
}

bool WritePrivateProfileString(const char* section, const char* key, const char* value, const char* path) {
    ProfileDocument doc;
    const ProfileLoad load = doc.Load(path);
    // Only a loaded file or a missing one is rewritten; saving over an unreadable, non-regular or
    // oversized file would lose what it holds.
    if (load != ProfileLoad::Loaded && load != ProfileLoad::Missing) return false;
    doc.Set(section, key, value ? value : "");
    return doc.Save(path);
}

}  // namespace platform
