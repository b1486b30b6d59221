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
        timespec ts{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
        while (nanosleep(&ts, &ts) != 0) {
        }
    }
};

RealClock g_realClock;
Clock* g_clock = &g_realClock;

}  // namespace

Clock& CurrentClock() { return *g_clock; }
void SetCurrentClock(Clock* clock) { g_clock = clock ? clock : &g_realClock; }
uint32_t GetTickCount() { return static_cast<uint32_t>(g_clock->NowMs()); }

}  // namespace platform
