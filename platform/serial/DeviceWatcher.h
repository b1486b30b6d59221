#pragma once
// Notices serial device nodes and by-id entries coming and going, through
// inotify on the dev folder, its serial/ folder and the by-id folder (each
// watched from when it exists: udev makes serial/by-id with the first USB
// serial device). Nothing here blocks or opens a device.
#include <string>

#include "platform/serial/ComPortMap.h"

namespace platform {

class DeviceWatcher {
public:
    explicit DeviceWatcher(const SerialRoots& roots);
    ~DeviceWatcher();
    DeviceWatcher(const DeviceWatcher&) = delete;
    DeviceWatcher& operator=(const DeviceWatcher&) = delete;

    // False when inotify could not be used; TakeChanges then says nothing.
    bool IsWatching() const { return m_fd >= 0; }

    // Reads every pending event without waiting; true when a tty node, the
    // serial folder or a by-id entry was made, removed, renamed or had its
    // owner or mode changed since the last call.
    bool TakeChanges();

private:
    void WatchFolders();

    SerialRoots m_roots;
    int m_fd = -1;
    int m_devWatch = -1;
};

}  // namespace platform
