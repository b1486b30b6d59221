/*
 * Feeds host bytes to the engine and holds the engine's replies in a schedule until they are due.
 * Times arrive in milliseconds and are kept in microseconds.
 */
#include "tools/tasim/AdapterPeer.h"

namespace tasim {

void AdapterPeer::OnHostBytes(std::string_view bytes, uint64_t nowMs) {
    m_engine.OnHostBytes(bytes);
    m_schedule.Push(m_engine.TakeOutput(), nowMs * 1000);
}

std::string AdapterPeer::TakeOutput(uint64_t nowMs) { return m_schedule.TakeArrived(nowMs * 1000); }

uint64_t AdapterPeer::NextOutputTimeMs() const {
    uint64_t next = m_schedule.NextArrivalUs();
    if (next == OutputSchedule::kNone) return UINT64_MAX;
    // Rounds up, so the time reported is never before arrival: 1500 µs gives 2 ms.
    return (next + 999) / 1000;
}

bool AdapterPeer::HasHungUp() const { return m_engine.HasHungUp() && m_schedule.Empty(); }

}  // namespace tasim
