#pragma once
// The command line of the tasim executable.
#include <string>
#include <vector>

#include "tools/tasim/Fault.h"

namespace tasim {

struct Options {
    std::string identification = "5R50";
    std::string statePath;  // empty: the state lives only as long as the process
    std::string logPath;    // empty: no log; "-": standard error
    std::string linkPath;   // empty: no symlink to the device
    std::vector<Fault> faults;
    bool paced = false;
    bool contract = false;
    bool help = false;
    bool version = false;
};

// Returns false with a message in `error` for a bad command line.
bool ParseOptions(int argc, char** argv, Options& options, std::string& error);

// The usage, for the program called `name`.
std::string UsageText(const std::string& name);

}  // namespace tasim
