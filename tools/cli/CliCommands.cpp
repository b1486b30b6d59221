/*
 * Runs each adapter command of quilmo-cli once detection has accepted a link, and turns its result
 * into printed lines and an exit code of 0, 1 or 2. Reads go through the session's SendTaCommand
 * and fill the records that the listing and save commands then print or write. Each save first
 * reads, and it writes the file only when that read answered OK. Writes go through CBulkWrite,
 * either straight to the session or through a CReportingSender that keeps the failed command texts
 * for the report. CmdSend puts a collecting observer in place around one typed line and restores
 * the previous observer before printing.
 */
#include "tools/cli/CliCommands.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "link/TaTransactions.h"
#include "model/BulkWrite.h"
#include "model/SettingsFiles.h"
#include "platform/profile/PrivateProfile.h"
#include "platform/text/Cp932.h"
#include "tools/cli/CliArguments.h"
#include "tools/cli/CliReport.h"
#include "tools/cli/FileCommands.h"

namespace {

// Collects the reply lines of one transaction for printing, passing them on.
class CCollectingLog : public CSessionObserver {
public:
    // Keeps the observer it replaces so that every line still reaches it; a null next only
    // collects.
    explicit CCollectingLog(CSessionObserver* next) : m_next(next) {}
    void AppendLogLine(const char* line) override {
        lines.emplace_back(line);
        if (m_next) m_next->AppendLogLine(line);
    }
    void ShowReadError(const char* text) override {
        if (m_next) m_next->ShowReadError(text);
    }
    // The lines are kept in arrival order and are still CP932; CmdSend converts them only when
    // printing.
    std::vector<std::string> lines;

private:
    CSessionObserver* m_next;
};

// A read the command's output or file depends on; false (told) when it failed.
bool ReadOk(TaAnswer answer, const char* command) {
    if (answer == TaAnswer::Ok) return true;
    // A failure is told on standard error with the given command text, for example "AT\T" for the
    // settings read.
    ReportAnswer(answer, command);
    return false;
}

// Detection's read of every setting, which list and the toggles start from
// (a failed one is told by the caller).
bool SettingsKnown(const CliContext& ctx) { return ctx.settingsRead == TaAnswer::Ok; }

using SaveFile = bool (*)(const CAnaSetting (&)[2], const std::string&);

// Saves what was just read by `reads`; nothing when that read failed.
int SaveBoth(CliContext& ctx, const std::string& path, TaAnswer read, const char* reads, SaveFile save) {
    // The read is checked before the file is touched, so a failed read leaves any existing file at
    // path as it was.
    if (!ReadOk(read, reads)) {
        std::fprintf(stderr, "quilmo-cli: %s not written\n", path.c_str());
        return 1;
    }
    if (!save(ctx.session.Records(), path)) {
        // strerror(errno) reports whatever errno the failed save left behind.
        std::fprintf(stderr, "quilmo-cli: cannot write %s: %s\n", path.c_str(), std::strerror(errno));
        return 1;
    }
    std::printf("saved %s\n", path.c_str());
    return 0;
}

}  // namespace

// Conversion happens at the moment of printing, so callers keep their CP932 buffers.
void PrintLine(const char* cp932) { std::printf("%s\n", platform::Cp932ToUtf8(cp932).c_str()); }

int CmdList(CliContext& ctx) {
    // Lists from the records that detection filled. When that read failed, it returns 1 without
    // printing, because main has already told the failure.
    if (!SettingsKnown(ctx)) return 1;
    char line[kTextBufferSize];
    for (int i = 0; i < 2; ++i) {
        std::printf("[TEL%d]\n", i + 1);
        for (int n = 0; n < kSettingCount; ++n) {
            ctx.link.Records()[i].FormatDisplayLine(n, line);
            // An empty formatted line means there is nothing to show for that setting, and it is
            // skipped.
            if (line[0]) PrintLine(line);
        }
    }
    return 0;
}

int CmdSet(CliContext& ctx, const std::vector<std::string>& args) {
    SetRequest request;
    std::string error;
    if (!ParseSetRequest(args, &request, &error)) {
        std::fprintf(stderr, "quilmo-cli: %s\n", error.c_str());
        // An argument refused by ParseSetRequest gives 2, and nothing is sent.
        return 2;
    }
    // request.port - 1 turns the 1-based port into the record index, so TEL1 maps to 0 and TEL2 to
    // 1.
    CAnaSetting& record = ctx.link.Records()[request.port - 1];
    // The in-memory record is changed first, and the command sent below is formatted from it.
    if (!record.ParseFileValue(request.setting, request.value)) return 2;  // checked before
    char command[kTextBufferSize];
    record.FormatCommand(request.setting, command);
    // The command is printed before it is sent, so the user sees what went out even when the
    // adapter does not answer.
    PrintLine(command);
    CBulkWrite write(ctx.session);
    const TaAnswer answer = write.SendSetting(record, request.setting);
    if (answer == TaAnswer::Ok) return 0;
    // The subject names the port and setting, so the line reads "quilmo-cli: SUBJECT: the adapter
    // answered ... to COMMAND".
    ReportAnswer(answer, command, TaFailureSubject({request.port, request.setting, -1, answer}));
    return 1;
}

int CmdToggle(CliContext& ctx, const std::string& which) {
    int toggle = -1;
    // The word is matched before the settings are checked, so a bad word gives 2 even when
    // detection's read failed.
    if (which == "forwarding") toggle = TOGGLE_FORWARDING;
    else if (which == "relay") toggle = TOGGLE_RELAY;
    else if (which == "callback") toggle = TOGGLE_CALLBACK;
    else {
        std::fprintf(stderr, "quilmo-cli: toggle forwarding|relay|callback\n");
        return 2;
    }
    if (!SettingsKnown(ctx)) return 1;
    const ToggleResult result = ctx.session.Toggle(toggle);
    // A nonzero missing-port count is told as "nothing sent" and gives 1.
    if (result.nMissingPorts != 0) {
        std::fputs("quilmo-cli: neither TEL1 nor TEL2 has a forwarding destination (setting 8); nothing sent\n", stderr);
        return 1;
    }
    // failures and failedCommands are read with the same index, relying on failedCommands holding
    // an entry for each failure.
    for (size_t i = 0; i < result.failures.size(); ++i) {
        ReportAnswer(result.failures[i].answer, result.failedCommands[i], TaFailureSubject(result.failures[i]));
    }
    if (!result.Ok()) {
        // Says whether the state below came from reading the adapter again or only from the ports
        // that answered.
        std::fprintf(stderr, "quilmo-cli: %s\n",
                     result.bReadBack ? "the settings were read again from the adapter"
                                      : "the ports not answered keep their previous state");
    }
    // The state is printed even after failures; the exit code says whether every port took it.
    std::printf("%d\n", result.nState);
    return result.Ok() ? 0 : 1;
}

int CmdSpeedDial(CliContext& ctx) {
    // One transaction reads the speed-dial numbers of both ports; the text names both commands for
    // the error line.
    if (!ReadOk(ctx.session.SendTaCommand(TA_READ_SPEEDDIAL, "").answer, "AT\\T1, AT\\T2")) return 1;
    for (int i = 0; i < 2; ++i) {
        for (int slot = 0; slot < kSpeedDialSlotCount; ++slot) {
            // Slots are printed zero-padded, for example "TEL2 07 NUMBER", and an empty slot still
            // gets a line.
            std::printf("TEL%d %02d %s\n", i + 1, slot,
                        platform::Cp932ToUtf8(ctx.link.Records()[i].m_anaTansyukuNo[slot]).c_str());
        }
    }
    return 0;
}

// A save or load starts from what the adapter holds now; without that, nothing
// is written to the file or the adapter.
int CmdSaveSettings(CliContext& ctx, const std::string& path) {
    // The read's answer is taken before SaveBoth runs, so the records it saves are the ones just
    // read.
    return SaveBoth(ctx, path, ctx.session.SendTaCommand(TA_READ_SETTINGS, "").answer, "AT\\T", SaveSettingsFile);
}

int CmdSaveSpeedDial(CliContext& ctx, const std::string& path) {
    return SaveBoth(ctx, path, ctx.session.SendTaCommand(TA_READ_SPEEDDIAL, "").answer, "AT\\T1, AT\\T2", SaveSpeedDialFile);
}

int CmdLoad(CliContext& ctx, const FileToLoad& file) {
    // Wrapping the session lets the report pair each failure with the text of the command that
    // failed.
    CReportingSender sender(ctx.session);
    CBulkWrite write(sender);
    FileLoadResult result;
    const std::string& folder = ctx.session.BackupFolder();
    // LoadCheckedFile gets this to tell the backup result. TellBackup returns false for a failed
    // read, a failed write or a missing folder.
    const auto mayWrite = [&folder](const BackupResult& backup) { return TellBackup(folder, backup); };
    // A false return from LoadCheckedFile means no report follows, and the exit code is 1.
    if (!LoadCheckedFile(file, ctx.session, ctx.session.Records(), folder, mayWrite, write, &result)) return 1;
    const int code = ReportLoad(file.path, write, sender, result);
    if (code == 0) std::printf("loaded %s\n", file.path.c_str());
    return code;
}

int CmdSend(CliContext& ctx, const std::string& text) {
    std::string error;
    // Text that CheckSendText rejects gives 2 before anything is sent.
    if (!CheckSendText(text, &error)) {
        std::fprintf(stderr, "quilmo-cli: %s\n", error.c_str());
        return 2;
    }
    const std::string command = platform::Utf8ToCp932(text);
    // The previous observer is saved and put back after the one line, so the session does not keep
    // a pointer to the local log once it goes out of scope.
    CSessionObserver* previous = ctx.session.Observer();
    CCollectingLog log(previous);
    ctx.session.SetObserver(&log);
    const WaitReplyResult result = ctx.session.SendTypedLine(command.c_str());
    ctx.session.SetObserver(previous);
    for (const std::string& line : log.lines) PrintLine(line.c_str());
    // The raw reply code is printed after the reply lines, so a script can read it from the last
    // line.
    std::printf("%d\n", result);
    if (result == REPLY_OK) return 0;
    // A reply other than OK is told with the CP932 line as the command.
    ReportAnswer(static_cast<TaAnswer>(result), command);
    return 1;
}
