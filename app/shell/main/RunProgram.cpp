#include "app/shell/main/RunProgram.h"

#include <unistd.h>

#include "platform/dialog/MessageBox.h"
#include "platform/system/ModulePath.h"
#include "platform/system/ProcessStart.h"
#include "platform/text/Cp932.h"

bool SetWorkDirToProgram(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return false;
    const std::string folder = slash == 0 ? std::string("/") : path.substr(0, slash);
    return ::chdir(folder.c_str()) == 0;
}

int RunProgram(int bWait, const char* commandLine) {
    const platform::ProcessStart start = platform::StartProgram(platform::SplitCommandLine(commandLine),
                                                                {platform::ModuleDirectory()}, bWait != 0);
    if (!start.started) {
        const std::string text = platform::Utf8ToCp932("実行できませんでした。(") + commandLine + ")";
        platform::MessageBox(platform::kNoWindow, text, "Setup", platform::MB_ICONERROR);
        return 0;
    }
    if (start.waitError != 0) {
        platform::MessageBox(platform::kNoWindow, "WaitForSingleObject", "CreateProcess Error", platform::MB_ICONERROR);
    }
    return 1;
}
