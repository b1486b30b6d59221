/*
 * Reports the ports whose device has appeared since the previous look. Poll looks only when the
 * watcher's changes have been quiet for kQuietMs, or when kLookEveryMs has passed since the last
 * look. Each look replaces the known set with the devices listed at that moment.
 */
#include "platform/serial/NewPortMonitor.h"

namespace platform {
namespace {

std::set<std::string> DevicesOf(const std::vector<ComPort>& ports) {
    std::set<std::string> devices;
    for (const ComPort& port : ports) {
        if (!port.device.empty()) devices.insert(port.device);
    }
    return devices;
}

}  // namespace

NewPortMonitor::NewPortMonitor(Lister list, const SerialRoots& roots, uint64_t nowMs)
    : m_list(std::move(list)), m_watcher(std::make_unique<DeviceWatcher>(roots)) {
    Look(nowMs);
}

std::vector<ComPort> NewPortMonitor::Poll(uint64_t nowMs) {
    if (m_watcher->TakeChanges()) {
        m_changePending = true;
        m_lastChange = nowMs;
    }
    // Example: a change is seen at 3000. Polls at 3000 and 3500 return empty, and the poll at 4000
    // looks. A poll at 5000 ms past the last look looks even with no change.
    const bool settled = m_changePending && nowMs - m_lastChange >= kQuietMs;
    if (!settled && nowMs - m_lastLook < kLookEveryMs) return {};
    return Look(nowMs);
}

std::vector<ComPort> NewPortMonitor::Look(uint64_t nowMs) {
    m_lastLook = nowMs;
    m_changePending = false;
    const std::vector<ComPort> ports = m_list ? m_list() : std::vector<ComPort>();
    std::vector<ComPort> fresh;
    for (const ComPort& port : ports) {
        // Entries with an empty device are never reported. A device listed twice in one new list
        // is reported twice, since m_known is only replaced after the loop.
        if (!port.device.empty() && !m_known.count(port.device)) fresh.push_back(port);
    }
    m_known = DevicesOf(ports);
    return fresh;
}

}  // namespace platform
