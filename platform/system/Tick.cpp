/*
 * Holds the process-wide clock, which defaults to a monotonic real clock, and the optional hook
 * that long waits call after each slice.
 */
#include "platform/system/Tick.h"

#include <time.h>

namespace platform {
namespace {

class RealClock : public Clock {
public:
    uint64_t NowMs() override {
        timespec ts{};
        clock_gettime(CLOCK_MONOTONIC, &ts);
        return static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
    }
    void SleepMs(uint32_t ms) override {
        while (ms > 0) {
            const uint32_t slice = ms < kBlockingSliceMs ? ms : kBlockingSliceMs;
            // Slices stay under one second, so tv_sec is 0. nanosleep resumes with the remaining
            // time after a signal. Example: 250 ms sleeps 100, 100 and 50, calling the hook three
            // times.
            timespec ts{0, static_cast<long>(slice) * 1000000L};
            while (nanosleep(&ts, &ts) != 0) {
            }
            ms -= slice;
            NoteBlocked();
        }
    }
};

RealClock g_realClock;
Clock* g_clock = &g_realClock;
void (*g_blockedHook)() = nullptr;

}  // namespace

Clock& CurrentClock() { return *g_clock; }
void SetCurrentClock(Clock* clock) { g_clock = clock ? clock : &g_realClock; }
void SetBlockedHook(void (*hook)()) { g_blockedHook = hook; }

void NoteBlocked() {
    if (g_blockedHook) g_blockedHook();
}

// Truncates to 32 bits, so values wrap about every 49.7 days of the clock's milliseconds.
uint32_t GetTickCount() { return static_cast<uint32_t>(g_clock->NowMs()); }

}  // namespace platform
