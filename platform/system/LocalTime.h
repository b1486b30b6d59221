#pragma once
// The local date and time of the machine. Tests and the screenshots fix it,
// so that what depends on it can be checked.
#include <optional>

namespace platform {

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

}  // namespace platform
