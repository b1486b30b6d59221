#pragma once
// The local date and time of the machine, and the same clock in UTC. Tests
// and the screenshots fix them, so that what depends on them can be checked.
#include <optional>

namespace platform {

// A date and time on a calendar: local time or UTC, as the caller says.
struct LocalTime {
    int year = 0;    // e.g. 2026
    int month = 0;   // 1 to 12
    int day = 0;     // 1 to 31
    int hour = 0;    // 0 to 23
    int minute = 0;  // 0 to 59
    int second = 0;  // 0 to 60
};

LocalTime GetLocalTime();
// A time that GetLocalTime answers from now on; nullopt returns to the
// machine's clock.
void SetFixedLocalTime(std::optional<LocalTime> time);

// The time now in UTC, which unlike local time never steps back when the
// zone or daylight-saving time changes.
LocalTime GetUtcTime();
// A time that GetUtcTime answers from now on; nullopt returns to the clock.
void SetFixedUtcTime(std::optional<LocalTime> time);

// The local time (in the machine's zone, TZ) at a time given in UTC; false
// when `utc` is not a date and time.
bool LocalTimeAtUtc(const LocalTime& utc, LocalTime* local);

}  // namespace platform
