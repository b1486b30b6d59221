#include "tools/cli/CliCommands.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "link/TaTransactions.h"
#include "platform/text/Cp932.h"
#include "tools/cli/CliArguments.h"
#include "tools/cli/CliReport.h"

namespace {

// Collects the reply lines of one transaction for printing, passing them on.
class CCollectingLog : public CReplyLog {
public:
    explicit CCollectingLog(CReplyLog* next) : m_next(next) {}
    void AppendLogLine(const char* line) override {
        lines.emplace_back(line);
        if (m_next) m_next->AppendLogLine(line);
    }
    std::vector<std::string> lines;

private:
    CReplyLog* m_next;
};

// A read the command's output or file depends on; false (told) when it failed.
bool ReadOk(TaAnswer answer, const char* command) {
    if (answer == TaAnswer::Ok) return true;
    ReportAnswer(answer, command);
    return false;
}

// Detection's read of every setting, which list and the toggles start from
// (a failed one is told by the caller).
bool SettingsKnown(const CliContext& ctx) { return ctx.settingsRead == TaAnswer::Ok; }

int SaveBoth(CliContext& ctx, const std::string& path, bool speedDial) {
    for (int i = 0; i < 2; ++i) {
        const CAnaSetting& record = ctx.link.m_pRecords[i];
        bool ok = speedDial ? record.SaveSpeedDialFile(path.c_str()) : record.SaveSettingsFile(path.c_str());
        if (!ok) {
            std::fprintf(stderr, "quilmo-cli: cannot write %s: %s\n", path.c_str(), std::strerror(errno));
            return 1;
        }
    }
    std::printf("saved %s\n", path.c_str());
    return 0;
}

int LoadBoth(CliContext& ctx, const std::string& path, bool speedDial) {
    CReportingSender sender(ctx.link);
    CBulkWrite write(sender);
    std::vector<std::string> notTaken;
    for (int i = 0; i < 2; ++i) {
        CAnaSetting& record = ctx.link.m_pRecords[i];
        CBulkWriteSender port(write, record.m_nPort);
        FileLoadResult result =
            speedDial ? record.LoadSpeedDialFile(path.c_str(), port) : record.LoadSettingsFile(path.c_str(), port);
        if (!result.Loaded()) {  // changed since it was checked
            std::fprintf(stderr, "quilmo-cli: %s can no longer be loaded; nothing more sent\n", path.c_str());
            ReportBulkWrite(write, sender);
            return 2;
        }
        notTaken.insert(notTaken.end(), result.notTaken.begin(), result.notTaken.end());
    }
    const int written = ReportBulkWrite(write, sender);
    if (written == 0) std::printf("loaded %s\n", path.c_str());
    for (const std::string& key : notTaken) {
        std::fprintf(stderr, "quilmo-cli: %s: value not taken: %s\n", path.c_str(),
                     platform::Cp932ToUtf8(key.c_str()).c_str());
    }
    return notTaken.empty() ? written : 1;
}

}  // namespace

void PrintLine(const char* cp932) { std::printf("%s\n", platform::Cp932ToUtf8(cp932).c_str()); }

int CmdList(CliContext& ctx) {
    if (!SettingsKnown(ctx)) return 1;
    char line[kTextBufferSize];
    for (int i = 0; i < 2; ++i) {
        std::printf("[TEL%d]\n", i + 1);
        for (int n = 0; n < kSettingCount; ++n) {
            ctx.link.m_pRecords[i].FormatDisplayLine(n, line);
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
        return 2;
    }
    CAnaSetting& record = ctx.link.m_pRecords[request.port - 1];
    record.ParseFileValue(request.setting, request.value.c_str());
    char command[kTextBufferSize];
    record.FormatCommand(request.setting, command);
    PrintLine(command);
    const TaAnswer answer = SendAndWait(ctx.link, command);
    if (answer == TaAnswer::Ok) return 0;
    ReportAnswer(answer, command, TaFailureSubject({request.port, request.setting, -1, answer}));
    return 1;
}

int CmdToggle(CliContext& ctx, const std::string& which) {
    ToggleResult (*toggle)(CComLink&, CToggleDisplay*) = nullptr;
    if (which == "forwarding") toggle = ToggleForwarding;
    else if (which == "relay") toggle = ToggleRelay;
    else if (which == "callback") toggle = ToggleCallBack;
    else {
        std::fprintf(stderr, "quilmo-cli: toggle forwarding|relay|callback\n");
        return 2;
    }
    if (!SettingsKnown(ctx)) return 1;
    const ToggleResult result = toggle(ctx.link, nullptr);
    for (size_t i = 0; i < result.failures.size(); ++i) {
        ReportAnswer(result.failures[i].answer, result.failedCommands[i], TaFailureSubject(result.failures[i]));
    }
    if (!result.Ok()) {
        std::fprintf(stderr, "quilmo-cli: %s\n",
                     result.bReadBack ? "the settings were read again from the adapter"
                                      : "the ports not answered keep their previous state");
    }
    std::printf("%d\n", result.nState);
    return result.Ok() ? 0 : 1;
}

int CmdSpeedDial(CliContext& ctx) {
    if (!ReadOk(RunTaCommand(ctx.link, TA_READ_SPEEDDIAL, "").answer, "AT\\T1, AT\\T2")) return 1;
    for (int i = 0; i < 2; ++i) {
        for (int slot = 0; slot < kSpeedDialSlotCount; ++slot) {
            std::printf("TEL%d %02d %s\n", i + 1, slot,
                        platform::Cp932ToUtf8(ctx.link.m_pRecords[i].m_anaTansyukuNo[slot]).c_str());
        }
    }
    return 0;
}

// A save or load starts from what the adapter holds now; without that, nothing
// is written to the file or the adapter.
int CmdSaveSettings(CliContext& ctx, const std::string& path) {
    if (!ReadOk(ReadSettingsDump(ctx.link), "AT\\T")) return 1;
    return SaveBoth(ctx, path, false);
}

int CmdLoadSettings(CliContext& ctx, const std::string& path) {
    if (!ReadOk(ReadSettingsDump(ctx.link), "AT\\T")) return 1;
    return LoadBoth(ctx, path, false);
}

int CmdFactory(CliContext& ctx) {
    if (!ReadOk(ReadSettingsDump(ctx.link), "AT\\T")) return 1;
    return LoadBoth(ctx, ctx.programDir + "default.apd", false);
}

int CmdSaveSpeedDial(CliContext& ctx, const std::string& path) {
    if (!ReadOk(RunTaCommand(ctx.link, TA_READ_SPEEDDIAL, "").answer, "AT\\T1, AT\\T2")) return 1;
    return SaveBoth(ctx, path, true);
}

int CmdLoadSpeedDial(CliContext& ctx, const std::string& path) {
    if (!ReadOk(RunTaCommand(ctx.link, TA_READ_SPEEDDIAL, "").answer, "AT\\T1, AT\\T2")) return 1;
    return LoadBoth(ctx, path, true);
}

int CmdSend(CliContext& ctx, const std::string& text) {
    std::string error;
    if (!CheckSendText(text, &error)) {
        std::fprintf(stderr, "quilmo-cli: %s\n", error.c_str());
        return 2;
    }
    const std::string command = platform::Utf8ToCp932(text);
    CReplyLog* previous = ctx.link.m_pLog;
    CCollectingLog log(previous);
    ctx.link.m_pLog = &log;
    ctx.link.SendLine(command.c_str());
    const int result = ctx.link.WaitReply("OK");
    ctx.link.m_pLog = previous;
    for (const std::string& line : log.lines) PrintLine(line.c_str());
    std::printf("%d\n", result);
    if (result == REPLY_OK) return 0;
    ReportAnswer(static_cast<TaAnswer>(result), command);
    return 1;
}
