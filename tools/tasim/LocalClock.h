#pragma once
// The host's local wall-clock time, as seconds since the epoch counted in
// local time (so gmtime of it gives the local date and time). The adapter's
// clock is this plus an offset; tests install a fixed source.
#include <cstdint>
#include <functional>

namespace tasim {

using LocalClock = std::function<int64_t()>;

int64_t HostLocalSeconds();

}  // namespace tasim
