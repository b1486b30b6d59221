// quilmo-cli: the adapter from a shell, over the program's own link code.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "link/AdapterSession.h"
#include "link/ProgramFiles.h"
#include "platform/profile/PrivateProfile.h"
#include "platform/text/Cp932.h"
#include "tools/cli/CliArguments.h"
#include "tools/cli/CliCommands.h"
#include "tools/cli/CliReport.h"
#include "tools/cli/FileCommands.h"
#include "tools/cli/PortsCommand.h"

namespace {

// The session as printed lines: popups go nowhere, the warning, the ports
// passed over and a read error to standard error.
class CCliObserver : public CSessionObserver {
public:
    // Session text is CP932 and is converted to UTF-8 for the terminal.
    void ShowWarning(const char* text) override { std::fprintf(stderr, "%s\n", platform::Cp932ToUtf8(text).c_str()); }
    void ShowReadError(const char* text) override {
        std::fprintf(stderr, "%s\n", platform::Cp932ToUtf8(text).c_str());
    }
};

// Dispatches on the first word; any word not matched here is treated as send, with its text in
// w[1].
int Run(CliContext& ctx, const std::vector<std::string>& w, const CheckedFiles& files) {
    const std::string& c = w[0];
    if (c == "list") return CmdList(ctx);
    if (c == "set") return CmdSet(ctx, {w.begin() + 1, w.end()});
    if (c == "toggle") return CmdToggle(ctx, w[1]);
    if (c == "speeddial") return CmdSpeedDial(ctx);
    if (c == "save-settings") return CmdSaveSettings(ctx, w[1]);
    // The three file loads share CmdLoad, given the file that CheckCommand has already read and
    // checked.
    if (c == "load-settings" || c == "factory" || c == "load-speeddial") return CmdLoad(ctx, files.file);
    if (c == "save-speeddial") return CmdSaveSpeedDial(ctx, w[1]);
    if (c == "diff") return CmdDiff(ctx, files.file);
    if (c == "restore") return CmdRestore(ctx, files.backup, files.backupContents);
    return CmdSend(ctx, w[1]);
}

}  // namespace

int main(int argc, char** argv) {
    // Ignoring the file-size signal makes a write past the file size limit fail with an error
    // instead of ending the process.
    platform::IgnoreFileSizeSignal();
    CliArguments args;
    std::string error;
    switch (ParseCliArguments(argc, argv, &args, &error)) {
        case CliAction::Help: std::fputs(kCliUsage, stdout); return 0;
        case CliAction::Version: std::printf("quilmo-cli %s\n", QUILMO_VERSION); return 0;
        case CliAction::Refuse:
            std::fprintf(stderr, "quilmo-cli: %s\n(quilmo-cli --help lists the commands)\n", error.c_str());
            return 2;
        case CliAction::Run: break;
    }
    const ProgramFiles files = LocateProgramFiles();
    const std::string programDir = files.dataDir;
    CAdapterSession session;
    // An empty state folder leaves the backup folder empty, which the backup commands report as
    // "no folder".
    session.SetBackupFolder(files.stateDir.empty() ? std::string() : BackupFolderIn(files.stateDir));
    // These need no adapter.
    if (args.words[0] == "show") return CmdShow(args.words[1]);
    if (args.words[0] == "backups") return CmdBackups(session.BackupFolder());
    CheckedFiles checked;
    // Files and backups named by the command are read and checked here, before detection, so a
    // refused file gives 2 before anything is sent.
    if (!CheckCommand(args.words, programDir, session.BackupFolder(), &checked, &error)) {
        std::fprintf(stderr, "quilmo-cli: %s\n", error.c_str());
        return 2;
    }

    CCliObserver observer;
    // The observer is set before the port listing and detection, so their warnings and read errors
    // are printed.
    session.SetObserver(&observer);
    CComLink& link = session.Link();
    if (args.words[0] == "ports") {
        bool probe = false;
        ParsePortsWords(args.words, &probe, &error);
        // The program files are located again for the ini path that names the configured ports.
        return CmdPorts(link, ProgramPortSources(LocateProgramFiles().iniPath), probe);
    }
    DetectionResult found = session.Detect(DetectionCommandLine(args).c_str());
    // Without an accepted adapter no command runs, and the exit code is 1.
    if (!found.bAccepted) return 1;
    CliContext ctx{session, link, programDir, found.settingsRead};
    int code = 0;
    // A failed settings read does not stop the command; it only sets the exit code.
    if (found.settingsRead != TaAnswer::Ok) {
        // Detection ends with "ATE1" and the read of every setting: part of every command's work.
        ReportAnswer(found.settingsRead, "ATE1, AT\\T");
        // diff's 1 says the file differs: trouble with the adapter is its 2.
        code = args.words[0] == "diff" ? 2 : 1;
    }
    if (args.words[0] == "detect") PrintLine(found.message.c_str());
    else code = std::max(code, Run(ctx, args.words, checked));
    // The link is released after the command has run, before the code is returned.
    link.ReleaseLink();
    return code;
}
