#pragma once
// The command lines an adapter received, as tests compare them.
#include <string>
#include <vector>

namespace testsupport {

// The commands without the bare "AT" with which the link may find its step
// again after a time-out.
inline std::vector<std::string> WithoutResync(std::vector<std::string> commands) {
    std::erase(commands, "AT");
    return commands;
}

}  // namespace testsupport
