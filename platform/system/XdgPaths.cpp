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

}  // namespace

std::string XdgConfigHomeFrom(const char* xdgConfigHome, const char* home) {
    // A relative XDG_CONFIG_HOME is invalid and ignored.
    if (xdgConfigHome && xdgConfigHome[0] == '/') return WithoutTrailingSlashes(xdgConfigHome);
    if (home && home[0] == '/') {
        const std::string base = WithoutTrailingSlashes(home);
        return (base == "/" ? "" : base) + "/.config";
    }
    return {};
}

std::string XdgConfigHome() {
    std::string found = XdgConfigHomeFrom(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    if (!found.empty()) return found;
    const struct passwd* entry = getpwuid(getuid());
    return XdgConfigHomeFrom(nullptr, entry ? entry->pw_dir : nullptr);
}

std::string XdgStateHomeFrom(const char* xdgStateHome, const char* home) {
    if (xdgStateHome && xdgStateHome[0] == '/') return WithoutTrailingSlashes(xdgStateHome);
    if (home && home[0] == '/') {
        const std::string base = WithoutTrailingSlashes(home);
        return (base == "/" ? "" : base) + "/.local/state";
    }
    return {};
}

std::string XdgStateHome() {
    std::string found = XdgStateHomeFrom(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
    if (!found.empty()) return found;
    const struct passwd* entry = getpwuid(getuid());
    return XdgStateHomeFrom(nullptr, entry ? entry->pw_dir : nullptr);
}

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
