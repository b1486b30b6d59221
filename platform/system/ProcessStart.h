#pragma once
// Starting another program without a shell: the words of the command go to
// the program as they are, so nothing in them can run anything else.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The words of a command line: separated by spaces and tabs; a part in
// double quotes keeps its spaces (the quotes themselves are dropped).
std::vector<std::string> SplitCommandLine(std::string_view commandLine);

// Where a program is found: a name with a '/' as it is; a bare name in the
// folders of firstFolders, then in those of PATH (as the shell looks). Only
// a regular file that may be executed counts. Empty when none is found.
std::string FindProgram(const std::string& name, const std::vector<std::string>& firstFolders);

struct ProcessStart {
    bool started = false;
    int error = 0;       // errno when not started
    bool waited = false;  // the program ended and was reaped
    int waitError = 0;   // errno when waiting for it failed
    int exitCode = -1;   // its exit status when it ended by exit()
};

// Starts args[0] (found by FindProgram) with the given arguments, this
// process's environment and current folder, in a process group of its own.
// With wait, blocks until it ends; without, returns at once and the program
// runs on (it is left to the system to collect when this process ends).
ProcessStart StartProgram(const std::vector<std::string>& args, const std::vector<std::string>& firstFolders,
                          bool wait);

}  // namespace platform
