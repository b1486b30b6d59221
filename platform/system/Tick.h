#pragma once
// Millisecond clock. The real clock is monotonic; tests and the headless
// backend install a virtual clock that only moves when told to.
#include <cstdint>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    virtual uint64_t NowMs() = 0;
    // Lets time pass: the real clock sleeps, a virtual clock advances.
    virtual void SleepMs(uint32_t ms) = 0;
    virtual bool IsVirtual() const { return false; }
};

class VirtualClock : public Clock {
public:
    uint64_t NowMs() override { return m_now; }
    void SleepMs(uint32_t ms) override { m_now += ms; }
    bool IsVirtual() const override { return true; }
    void Advance(uint64_t ms) { m_now += ms; }

private:
    uint64_t m_now = 1000;
};

// The process-wide clock (the real one unless a test installs another).
Clock& CurrentClock();
void SetCurrentClock(Clock* clock);  // nullptr restores the real clock

// Long waits (sleeps, waits for a device) are cut into slices of at most
// this many milliseconds; after each slice the blocked hook runs, so that the
// window system can show that the program is busy.
inline constexpr uint32_t kBlockingSliceMs = 100;
void SetBlockedHook(void (*hook)());  // nullptr: none
void NoteBlocked();

// GetTickCount: milliseconds of the current clock, wrapping at 32 bits.
uint32_t GetTickCount();

}  // namespace platform
