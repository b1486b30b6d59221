#pragma once
// Everything the adapter remembers across power cycles: the settings and
// speed-dial numbers of both analog ports, and how far its clock is set off
// the host's local time.
#include <array>
#include <cstdint>
#include <string>

#include "tools/tasim/SettingTable.h"

namespace tasim {

struct PortState {
    std::array<std::string, kSettingCount> values;  // by setting number
    std::array<std::string, kSpeedDialSlots> speedDial;

    bool operator==(const PortState&) const = default;
};

struct AdapterState {
    std::array<PortState, 2> ports;  // TEL1, TEL2
    int64_t clockOffsetSeconds = 0;

    static AdapterState Factory();
    bool operator==(const AdapterState&) const = default;
};

}  // namespace tasim
