#include "platform/system/XdgPaths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace platform {
namespace {

std::string WithoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

bool IsFolder(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// An XDG base folder: `value` of its variable when that is an absolute path
// (a relative one is invalid and ignored), else `underHome` in the home folder.
std::string XdgFolderFrom(const char* value, const char* home, const char* underHome) {
    if (value && value[0] == '/') return WithoutTrailingSlashes(value);
    if (home && home[0] == '/') {
        const std::string base = WithoutTrailingSlashes(home);
        return (base == "/" ? "" : base) + underHome;
    }
    return {};
}

// The same from the environment, with the password database's home folder
// when HOME says nothing.
std::string XdgFolder(const char* variable, const char* underHome) {
    std::string found = XdgFolderFrom(std::getenv(variable), std::getenv("HOME"), underHome);
    if (!found.empty()) return found;
    const struct passwd* entry = getpwuid(getuid());
    return XdgFolderFrom(nullptr, entry ? entry->pw_dir : nullptr, underHome);
}

constexpr const char* kConfigUnderHome = "/.config";
constexpr const char* kStateUnderHome = "/.local/state";

}  // namespace

std::string XdgConfigHomeFrom(const char* xdgConfigHome, const char* home) {
    return XdgFolderFrom(xdgConfigHome, home, kConfigUnderHome);
}

std::string XdgConfigHome() { return XdgFolder("XDG_CONFIG_HOME", kConfigUnderHome); }

std::string XdgStateHomeFrom(const char* xdgStateHome, const char* home) {
    return XdgFolderFrom(xdgStateHome, home, kStateUnderHome);
}

std::string XdgStateHome() { return XdgFolder("XDG_STATE_HOME", kStateUnderHome); }

bool MakeFolders(const std::string& path) {
    if (path.empty()) return false;
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (!part.empty() && mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) break;
    }
    return IsFolder(path);
}

bool FileExists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace platform
