#include "platform/system/LocalTime.h"

#include <ctime>

namespace platform {
namespace {

std::optional<LocalTime> g_fixed;

}  // namespace

LocalTime GetLocalTime() {
    if (g_fixed) return *g_fixed;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    LocalTime result;
    if (!localtime_r(&now, &local)) return result;
    result.year = local.tm_year + 1900;
    result.month = local.tm_mon + 1;
    result.day = local.tm_mday;
    result.hour = local.tm_hour;
    result.minute = local.tm_min;
    result.second = local.tm_sec;
    return result;
}

void SetFixedLocalTime(std::optional<LocalTime> time) { g_fixed = time; }

}  // namespace platform
