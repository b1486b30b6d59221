/*
 * Finds the running executable's folder by reading the /proc/self/exe link and keeping everything
 * up to its last '/'.
 */
#include "platform/system/ModulePath.h"

#include <unistd.h>

#include <climits>

namespace platform {

std::string ModuleDirectory() {
    char path[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return "./";
    std::string full(path, static_cast<size_t>(n));
    size_t slash = full.rfind('/');
    return slash == std::string::npos ? "./" : full.substr(0, slash + 1);
}

}  // namespace platform
