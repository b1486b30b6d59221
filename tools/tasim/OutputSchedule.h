#pragma once
// When each reply byte reaches the host. Unpaced, a chunk arrives whole at
// the moment it is sent; paced, the bytes follow each other at the line rate
// of 19200 baud 8N1 (ten bits a byte, 1920 bytes a second), as on the real
// serial line. Times are microseconds of whatever clock the caller uses.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "tools/tasim/Engine.h"

namespace tasim {

class OutputSchedule {
public:
    static constexpr uint64_t kNone = UINT64_MAX;
    static constexpr uint64_t kBitsPerSecond = 19200;
    static constexpr uint64_t kBitsPerByte = 10;

    explicit OutputSchedule(bool paced) : m_paced(paced) {}

    // Schedules the chunks of one answer, sent at `nowUs`.
    void Push(const std::vector<OutputChunk>& chunks, uint64_t nowUs);
    // Removes and returns the bytes that have arrived by `nowUs`.
    std::string TakeArrived(uint64_t nowUs);
    // Arrival time of the next byte; kNone when nothing is scheduled.
    uint64_t NextArrivalUs() const;
    bool Empty() const { return m_bytes.empty(); }
    // Drops everything not yet delivered, as a line with nobody listening.
    void Clear() { m_bytes.clear(); m_burstBytes = 0; }
    bool Paced() const { return m_paced; }

private:
    struct Byte {
        uint64_t arrivalUs;
        char value;
    };

    uint64_t Transmit(char value, uint64_t earliestUs);
    uint64_t BurstTimeUs(uint64_t byteCount) const;

    bool m_paced;
    std::deque<Byte> m_bytes;
    // The current run of back-to-back bytes; counting from its start keeps
    // the fractional byte time from adding up rounding errors.
    uint64_t m_burstStartUs = 0;
    uint64_t m_burstBytes = 0;
};

}  // namespace tasim
