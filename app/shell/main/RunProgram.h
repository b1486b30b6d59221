#pragma once
// Starting another program from the main window, such as the call-history
// viewer beside this program.
#include <string>

// Makes the folder part of path (up to its last '/') the current folder;
// a path without '/' changes nothing. Returns whether the folder changed.
bool SetWorkDirToProgram(const std::string& path);

// Starts the program of commandLine (CP932 words, no shell), looked for in
// this program's folder and then in PATH. Returns 1 when it started, 0
// when not (after a message box naming the command line). With wait set,
// returns only when the program has ended.
int RunProgram(int bWait, const char* commandLine);

// The call-history viewer's command line on this system.
inline constexpr const char* kHistoryViewerCommand = "brenlow";
