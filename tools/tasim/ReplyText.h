#pragma once
// The information lines the adapter sends: the settings dump of both ports
// side by side, the speed-dial list of one port, and the clock line. Lines
// carry no line end.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/tasim/AdapterState.h"

namespace tasim {

// One line per coded setting: TEL1 code at column 0, its value at 6; TEL2
// code at 30, its value at 36; values padded to 19 columns.
std::vector<std::string> FormatSettingsDump(const AdapterState& state);

// Twenty lines of two slots each: slot n at column 0 and its number at 3,
// slot n + 20 at column 28 and its number at 31; numbers padded to 21.
std::vector<std::string> FormatSpeedDialList(const PortState& port);

// "YY-MM-DD HH:MM" of a local time given as seconds since the epoch.
std::string FormatClockLine(int64_t localSeconds);

}  // namespace tasim
