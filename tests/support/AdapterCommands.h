#pragma once
// The command lines an adapter received, as tests compare them.
#include <algorithm>
#include <string>
#include <vector>

namespace testsupport {

// The commands without the "AT" or "ATE1" with which the link finds its
// step again after a time-out.
inline std::vector<std::string> WithoutResync(std::vector<std::string> commands) {
    std::erase_if(commands, [](const std::string& command) { return command == "AT" || command == "ATE1"; });
    return commands;
}

}  // namespace testsupport
