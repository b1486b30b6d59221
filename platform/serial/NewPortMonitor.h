#pragma once
// The serial ports that appear while a program runs. It remembers the
// devices of the port list and, when asked, gives the ports whose device was
// not there at the last look. It looks again once the device folders have
// been quiet for a moment after a change (udev makes the node, then gives it
// its group and its by-id entry), and every few seconds in any case, for
// devices in folders it does not watch. Looking only reads folders: no
// device is opened.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/serial/ComPortMap.h"
#include "platform/serial/DeviceWatcher.h"

namespace platform {

class NewPortMonitor {
public:
    using Lister = std::function<std::vector<ComPort>()>;

    static constexpr uint64_t kQuietMs = 1000;
    static constexpr uint64_t kLookEveryMs = 5000;

    // Takes the devices present now as known.
    NewPortMonitor(Lister list, const SerialRoots& roots, uint64_t nowMs);

    // The ports that are new since the last look, in the list's order; empty
    // when it is not time to look. A device that went away and came back is
    // new again.
    std::vector<ComPort> Poll(uint64_t nowMs);

private:
    std::vector<ComPort> Look(uint64_t nowMs);

    Lister m_list;
    std::unique_ptr<DeviceWatcher> m_watcher;
    std::set<std::string> m_known;  // the devices at the last look
    uint64_t m_lastLook = 0;
    uint64_t m_lastChange = 0;
    bool m_changePending = false;
};

}  // namespace platform
