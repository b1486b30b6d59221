#pragma once
// The commands of quilmo-cli, each run after detection on an accepted link
// with arguments already checked (CliArguments.h).
#include <string>
#include <vector>

#include "link/ComLink.h"

struct CliContext {
    CComLink& link;
    std::string programDir;  // where default.apd lives, ending in '/'
};

// Each returns the process exit code.
int CmdList(CliContext& ctx);
int CmdSet(CliContext& ctx, const std::vector<std::string>& args);
int CmdToggle(CliContext& ctx, const std::string& which);
int CmdSpeedDial(CliContext& ctx);
int CmdSaveSettings(CliContext& ctx, const std::string& path);
int CmdLoadSettings(CliContext& ctx, const std::string& path);
int CmdFactory(CliContext& ctx);
int CmdSaveSpeedDial(CliContext& ctx, const std::string& path);
int CmdLoadSpeedDial(CliContext& ctx, const std::string& path);
int CmdSend(CliContext& ctx, const std::string& text);

// Prints a CP932 text as UTF-8, with a line end.
void PrintLine(const char* cp932);
