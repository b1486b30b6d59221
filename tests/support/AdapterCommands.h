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

// The commands without the reads of the backup made before a write of many
// commands ("AT\\T", "AT\\T1", "AT\\T2" in a row ahead of the first write), for
// tests about what the write sent; the backup has tests of its own.
inline std::vector<std::string> WithoutBackupReads(std::vector<std::string> commands) {
    const auto isWrite = [](const std::string& c) { return c.rfind("AT\\T1/", 0) == 0 || c.rfind("AT\\T2/", 0) == 0; };
    const size_t firstWrite = static_cast<size_t>(std::find_if(commands.begin(), commands.end(), isWrite) - commands.begin());
    for (size_t i = 0; i + 3 <= firstWrite; ++i) {
        if (commands[i] == "AT\\T" && commands[i + 1] == "AT\\T1" && commands[i + 2] == "AT\\T2") {
            commands.erase(commands.begin() + static_cast<long>(i), commands.begin() + static_cast<long>(i) + 3);
            break;
        }
    }
    return commands;
}

}  // namespace testsupport
