#include "tools/tasim/OutputSchedule.h"

#include <algorithm>

namespace tasim {

uint64_t OutputSchedule::BurstTimeUs(uint64_t byteCount) const {
    return byteCount * kBitsPerByte * 1000000 / kBitsPerSecond;
}

uint64_t OutputSchedule::Transmit(char value, uint64_t earliestUs) {
    // The line is first in, first out: nothing overtakes a byte sent before.
    if (!m_bytes.empty()) earliestUs = std::max(earliestUs, m_bytes.back().arrivalUs);
    uint64_t arrival = earliestUs;
    if (m_paced) {
        uint64_t lineFreeUs = m_burstStartUs + BurstTimeUs(m_burstBytes);
        if (m_burstBytes == 0 || earliestUs > lineFreeUs) {
            m_burstStartUs = earliestUs;
            m_burstBytes = 0;
        }
        ++m_burstBytes;
        arrival = m_burstStartUs + BurstTimeUs(m_burstBytes);
    }
    m_bytes.push_back(Byte{arrival, value});
    return arrival;
}

void OutputSchedule::Push(const std::vector<OutputChunk>& chunks, uint64_t nowUs) {
    uint64_t readyUs = nowUs;
    for (const OutputChunk& chunk : chunks) {
        readyUs += static_cast<uint64_t>(chunk.delayMs) * 1000;
        uint64_t lastArrival = readyUs;
        for (char c : chunk.bytes) lastArrival = Transmit(c, readyUs);
        readyUs = std::max(readyUs, lastArrival);
    }
}

std::string OutputSchedule::TakeArrived(uint64_t nowUs) {
    std::string out;
    while (!m_bytes.empty() && m_bytes.front().arrivalUs <= nowUs) {
        out.push_back(m_bytes.front().value);
        m_bytes.pop_front();
    }
    return out;
}

uint64_t OutputSchedule::NextArrivalUs() const { return m_bytes.empty() ? kNone : m_bytes.front().arrivalUs; }

}  // namespace tasim
