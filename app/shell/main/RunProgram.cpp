/*
 * Helpers for starting another program: one moves the current folder to a program's folder, the
 * other starts a command line and reports failure in a message box.
 */
#include "app/shell/main/RunProgram.h"

#include <unistd.h>

#include "app/common/MessageBoxes.h"
#include "platform/system/ModulePath.h"
#include "platform/system/ProcessStart.h"
#include "platform/text/Cp932.h"

bool SetWorkDirToProgram(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return false;
    // A path like "/prog" gives the root "/"; "/a/b/prog" gives "/a/b".
    const std::string folder = slash == 0 ? std::string("/") : path.substr(0, slash);
    return ::chdir(folder.c_str()) == 0;
}

int RunProgram(int bWait, const char* commandLine) {
    const platform::ProcessStart start = platform::StartProgram(platform::SplitCommandLine(commandLine),
                                                                {platform::ModuleDirectory()}, bWait != 0);
    if (!start.started) {
        ShowMessage(platform::kNoWindow, res::Msg::RunFailed, {commandLine});
        return 0;
    }
    // A failed wait is reported but still counts as started, so 1 is returned.
    if (start.waitError != 0) {
        ShowMessage(platform::kNoWindow, res::Msg::RunWaitFailed, {commandLine});
    }
    return 1;
}
