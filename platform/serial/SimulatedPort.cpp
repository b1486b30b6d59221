/*
 * Buffers the peer's output in m_rx. Reading, waiting and purging first pull what the peer has
 * ready at the current clock's time. The port counts as vanished only once the peer has hung up
 * and the buffer is empty, so bytes sent before a hang-up can still be read.
 */
#include "platform/serial/SimulatedPort.h"

#include <algorithm>
#include <cstring>

#include "platform/system/Tick.h"

namespace platform {

SimulatedPort::SimulatedPort(SerialPeer& peer) : m_peer(peer) {}

bool SimulatedPort::Configure(const LineSettings& settings) {
    m_settings = settings;
    return true;
}

void SimulatedPort::Pull() { m_rx += m_peer.TakeOutput(CurrentClock().NowMs()); }

bool SimulatedPort::HasVanished() const { return m_peer.HasHungUp() && m_rx.empty(); }

int SimulatedPort::Read(char* buffer, size_t size) {
    // Injected failures come before any buffered data. WaitReadable answers Ready while any
    // remain, so a wait followed by a read meets them.
    if (m_failReads > 0) {
        --m_failReads;
        return -1;
    }
    Pull();
    if (m_rx.empty()) return HasVanished() ? -1 : 0;
    size_t n = std::min(size, m_rx.size());
    std::memcpy(buffer, m_rx.data(), n);
    m_rx.erase(0, n);
    return static_cast<int>(n);
}

// The timeout is ignored: every byte is taken at once unless the peer has hung up, which gives 0.
size_t SimulatedPort::Write(const char* data, size_t size, uint32_t) {
    if (m_peer.HasHungUp()) return 0;
    m_peer.OnHostBytes(std::string_view(data, size), CurrentClock().NowMs());
    return size;
}

WaitResult SimulatedPort::WaitReadable(uint32_t timeoutMs) {
    Clock& clock = CurrentClock();
    Pull();
    if (!m_rx.empty() || m_failReads > 0) return WaitResult::Ready;
    if (HasVanished()) return WaitResult::Vanished;
    const uint64_t now = clock.NowMs();
    const uint64_t deadline = now + timeoutMs;
    const uint64_t next = m_peer.NextOutputTimeMs();
    // Example: now 1000, timeout 200, next output 1500, which is past the deadline 1200. The clock
    // sleeps the full 200 and the call reports Timeout. With no output pending, next is UINT64_MAX
    // and this branch is taken.
    if (next > deadline) {
        clock.SleepMs(timeoutMs);
        return WaitResult::Timeout;
    }
    // Sleeps only until the next output time, which may be before the deadline; if that pull still
    // gives nothing, Timeout comes early.
    if (next > now) clock.SleepMs(static_cast<uint32_t>(next - now));
    Pull();
    return m_rx.empty() ? WaitResult::Timeout : WaitResult::Ready;
}

void SimulatedPort::Purge() {
    // Pulling first discards bytes already due as well, rather than letting them appear at the
    // next read.
    Pull();
    m_rx.clear();
}

}  // namespace platform
