#include "platform/serial/DeviceWatcher.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace platform {
namespace {

constexpr uint32_t kFolderEvents = IN_CREATE | IN_DELETE | IN_MOVED_TO | IN_MOVED_FROM | IN_ATTRIB | IN_ONLYDIR;

bool IsTtyOrSerial(const char* name) { return std::strncmp(name, "tty", 3) == 0 || std::strcmp(name, "serial") == 0; }

}  // namespace

DeviceWatcher::DeviceWatcher(const SerialRoots& roots) : m_roots(roots) {
    m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    WatchFolders();
}

DeviceWatcher::~DeviceWatcher() {
    if (m_fd >= 0) close(m_fd);
}

// Adding a watch a folder already has changes nothing, so this runs after
// every change to pick up folders made since.
void DeviceWatcher::WatchFolders() {
    if (m_fd < 0) return;
    m_devWatch = inotify_add_watch(m_fd, m_roots.dev.c_str(), kFolderEvents);
    const std::string byIdParent = std::filesystem::path(m_roots.byId).parent_path().string();
    inotify_add_watch(m_fd, byIdParent.c_str(), kFolderEvents);
    inotify_add_watch(m_fd, m_roots.byId.c_str(), kFolderEvents);
}

bool DeviceWatcher::TakeChanges() {
    if (m_fd < 0) return false;
    bool changed = false;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t n = read(m_fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            // In the dev folder only tty nodes and the serial folder count;
            // anything in the other two does.
            if (event->wd != m_devWatch || (event->len > 0 && IsTtyOrSerial(event->name)) ||
                (event->mask & IN_Q_OVERFLOW)) {
                changed = true;
            }
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    if (changed) WatchFolders();
    return changed;
}

}  // namespace platform
