#include "tools/tasim/LocalClock.h"

#include <ctime>

namespace tasim {

int64_t HostLocalSeconds() {
    time_t now = time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    return static_cast<int64_t>(now) + local.tm_gmtoff;
}

}  // namespace tasim
