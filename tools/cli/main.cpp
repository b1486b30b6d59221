// quilmo-cli: the adapter from a shell, over the program's own link code.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "link/Detection.h"
#include "platform/system/ModulePath.h"
#include "platform/text/Cp932.h"
#include "tools/cli/CliCommands.h"

namespace {

const char kUsage[] =
    "usage: quilmo-cli [--com N] [--model M] COMMAND\n"
    "commands:\n"
    "  detect                      find and identify the adapter\n"
    "  list                        all settings of TEL1 and TEL2\n"
    "  set PORT SETTING VALUE      write one setting (PORT 1 or 2)\n"
    "  toggle forwarding|relay|callback\n"
    "  speeddial                   the 40 speed-dial numbers of each port\n"
    "  save-settings FILE | load-settings FILE | factory\n"
    "  save-speeddial FILE | load-speeddial FILE\n"
    "  send TEXT                   one command line; prints the reply lines and the result\n";

// Detection as printed lines: popups go to standard output, the warning to
// standard error.
class CCliDetectionUi : public CDetectionUi {
public:
    void ShowStatusPopup(const char*) override {}
    void CloseStatusPopup() override {}
    void ShowWarning(const char* text) override {
        std::fprintf(stderr, "%s\n", platform::Cp932ToUtf8(text).c_str());
    }
};

class CCliLinkUi : public CLinkUi {
public:
    void ShowReadError(const char* text) override {
        std::fprintf(stderr, "%s\n", platform::Cp932ToUtf8(text).c_str());
    }
};

struct Arguments {
    std::string com, model;
    std::vector<std::string> words;
};

bool IsDigits(const std::string& s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos; }

bool ParseArguments(int argc, char** argv, Arguments* args) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if ((a == "--com" || a == "--model") && i + 1 < argc && IsDigits(argv[i + 1])) {
            (a == "--com" ? args->com : args->model) = argv[++i];
        } else if (a.rfind("--", 0) == 0 && args->words.empty()) {
            return false;
        } else {
            args->words.push_back(a);
        }
    }
    return !args->words.empty();
}

// Commands and how many words follow them.
int ExpectedWords(const std::string& command) {
    if (command == "detect" || command == "list" || command == "speeddial" || command == "factory") return 0;
    if (command == "set") return 3;
    if (command == "toggle" || command == "save-settings" || command == "load-settings" ||
        command == "save-speeddial" || command == "load-speeddial" || command == "send")
        return 1;
    return -1;
}

int Run(CliContext& ctx, const std::vector<std::string>& w) {
    const std::string& c = w[0];
    if (c == "detect") return 0;
    if (c == "list") return CmdList(ctx);
    if (c == "set") return CmdSet(ctx, {w.begin() + 1, w.end()});
    if (c == "toggle") return CmdToggle(ctx, w[1]);
    if (c == "speeddial") return CmdSpeedDial(ctx);
    if (c == "save-settings") return CmdSaveSettings(ctx, w[1]);
    if (c == "load-settings") return CmdLoadSettings(ctx, w[1]);
    if (c == "factory") return CmdFactory(ctx);
    if (c == "save-speeddial") return CmdSaveSpeedDial(ctx, w[1]);
    if (c == "load-speeddial") return CmdLoadSpeedDial(ctx, w[1]);
    return CmdSend(ctx, w[1]);
}

}  // namespace

int main(int argc, char** argv) {
    Arguments args;
    if (!ParseArguments(argc, argv, &args) || ExpectedWords(args.words[0]) != static_cast<int>(args.words.size()) - 1) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::string cmdLine;
    if (!args.com.empty() || !args.model.empty()) {
        cmdLine = (args.com.empty() ? "0" : args.com) + " " + (args.model.empty() ? "0" : args.model);
    }

    g_anaSetting[1].m_nPort = 2;
    CComLink link;
    CCliLinkUi linkUi;
    link.m_pUi = &linkUi;
    CCliDetectionUi ui;
    DetectionResult found = DetectAdapter(link, cmdLine.c_str(), ui);
    for (const PortAttempt& attempt : found.rejected) std::fprintf(stderr, "%s\n", attempt.reason.c_str());
    if (!found.bAccepted) return 1;
    if (args.words[0] == "detect") PrintLine(found.message.c_str());
    CliContext ctx{link, platform::ModuleDirectory()};
    const int code = Run(ctx, args.words);
    link.ReleaseLink();
    return code;
}
