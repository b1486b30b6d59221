#pragma once
// The commands of quilmo-cli, each run after detection on an accepted link
// with arguments already checked (CliArguments.h).
#include <string>
#include <vector>

#include "link/AdapterSession.h"
#include "model/FileToLoad.h"
#include "model/TaCommandSender.h"

struct CliContext {
    CAdapterSession& session;
    CComLink& link;  // the session's
    std::string programDir;  // where default.apd lives, ending in '/'
    TaAnswer settingsRead = TaAnswer::Ok;  // how detection's read of every setting went
};

// Each returns the process exit code: 0 done, 1 when any command was not
// answered with "OK" (each told on standard error), 2 for a bad argument.
int CmdList(CliContext& ctx);
int CmdSet(CliContext& ctx, const std::vector<std::string>& args);
int CmdToggle(CliContext& ctx, const std::string& which);
int CmdSpeedDial(CliContext& ctx);
int CmdSaveSettings(CliContext& ctx, const std::string& path);
int CmdSaveSpeedDial(CliContext& ctx, const std::string& path);
// load-settings, load-speeddial, factory: the file their check read.
int CmdLoad(CliContext& ctx, const FileToLoad& file);
int CmdSend(CliContext& ctx, const std::string& text);

// Prints a CP932 text as UTF-8, with a line end.
void PrintLine(const char* cp932);
