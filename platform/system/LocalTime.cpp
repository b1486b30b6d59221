/*
 * Reads the calendar time through localtime_r or gmtime_r, unless a fixed value has been set. It
 * also converts a UTC calendar time to local time through timegm. The local and UTC fixed values
 * are separate process-wide globals, so fixing one does not affect the other.
 */
#include "platform/system/LocalTime.h"

#include <ctime>

namespace platform {
namespace {

std::optional<LocalTime> g_fixed;
std::optional<LocalTime> g_fixedUtc;

// std::tm counts years from 1900 and months from 0: tm_year 126 with tm_mon 0 becomes 2026, month
// 1.
LocalTime FromTm(const std::tm& tm) {
    LocalTime result;
    result.year = tm.tm_year + 1900;
    result.month = tm.tm_mon + 1;
    result.day = tm.tm_mday;
    result.hour = tm.tm_hour;
    result.minute = tm.tm_min;
    result.second = tm.tm_sec;
    return result;
}

// The fixed time when one is set, else now broken down by `breakDown`
// (localtime_r or gmtime_r).
LocalTime Now(const std::optional<LocalTime>& fixed, std::tm* (*breakDown)(const std::time_t*, std::tm*)) {
    if (fixed) return *fixed;
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    // If the breakdown fails, every field is zero.
    if (!breakDown(&now, &parts)) return {};
    return FromTm(parts);
}

}  // namespace

LocalTime GetLocalTime() { return Now(g_fixed, localtime_r); }

void SetFixedLocalTime(std::optional<LocalTime> time) { g_fixed = time; }

LocalTime GetUtcTime() { return Now(g_fixedUtc, gmtime_r); }

void SetFixedUtcTime(std::optional<LocalTime> time) { g_fixedUtc = time; }

bool LocalTimeAtUtc(const LocalTime& utc, LocalTime* local) {
    // Only the ranges are checked and the year is not. A day like 31 February passes, and timegm
    // normalizes it: in 2026 it becomes 3 March.
    if (utc.month < 1 || utc.month > 12 || utc.day < 1 || utc.day > 31 || utc.hour < 0 || utc.hour > 23 ||
        utc.minute < 0 || utc.minute > 59 || utc.second < 0 || utc.second > 60) {
        return false;
    }
    std::tm tm{};
    tm.tm_year = utc.year - 1900;
    tm.tm_mon = utc.month - 1;
    tm.tm_mday = utc.day;
    tm.tm_hour = utc.hour;
    tm.tm_min = utc.minute;
    tm.tm_sec = utc.second;
    const std::time_t when = timegm(&tm);
    std::tm out{};
    // Either failure returns false and leaves *local unchanged.
    if (when == static_cast<std::time_t>(-1) || !localtime_r(&when, &out)) return false;
    *local = FromTm(out);
    return true;
}

}  // namespace platform
