#include "tools/cli/CliCommands.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "link/TaTransactions.h"
#include "platform/text/Cp932.h"
#include "tools/cli/CliArguments.h"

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

void ReportNoAnswer(int result, const char* command) {
    if (result == REPLY_TIMEOUT) {
        std::fprintf(stderr, "quilmo-cli: no answer from the adapter to %s\n",
                     platform::Cp932ToUtf8(command).c_str());
    }
}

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
    CLinkCommandSender sender(ctx.link);
    std::vector<std::string> notTaken;
    for (int i = 0; i < 2; ++i) {
        CAnaSetting& record = ctx.link.m_pRecords[i];
        FileLoadResult result =
            speedDial ? record.LoadSpeedDialFile(path.c_str(), sender) : record.LoadSettingsFile(path.c_str(), sender);
        if (!result.Loaded()) {  // changed since it was checked
            std::fprintf(stderr, "quilmo-cli: %s can no longer be loaded; nothing more sent\n", path.c_str());
            return 2;
        }
        notTaken.insert(notTaken.end(), result.notTaken.begin(), result.notTaken.end());
    }
    std::printf("loaded %s\n", path.c_str());
    for (const std::string& key : notTaken) {
        std::fprintf(stderr, "quilmo-cli: %s: value not taken: %s\n", path.c_str(),
                     platform::Cp932ToUtf8(key.c_str()).c_str());
    }
    return notTaken.empty() ? 0 : 1;
}

}  // namespace

void PrintLine(const char* cp932) { std::printf("%s\n", platform::Cp932ToUtf8(cp932).c_str()); }

int CmdList(CliContext& ctx) {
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
    ctx.link.SendLine(command);
    const int result = ctx.link.WaitReply("OK");
    ReportNoAnswer(result, command);
    return result == REPLY_OK ? 0 : 1;
}

int CmdToggle(CliContext& ctx, const std::string& which) {
    int state;
    if (which == "forwarding") state = ToggleForwarding(ctx.link, nullptr).nState;
    else if (which == "relay") state = ToggleRelay(ctx.link, nullptr).nState;
    else if (which == "callback") state = ToggleCallBack(ctx.link, nullptr).nState;
    else {
        std::fprintf(stderr, "quilmo-cli: toggle forwarding|relay|callback\n");
        return 2;
    }
    std::printf("%d\n", state);
    return 0;
}

int CmdSpeedDial(CliContext& ctx) {
    RunTaCommand(ctx.link, TA_READ_SPEEDDIAL, "");
    for (int i = 0; i < 2; ++i) {
        for (int slot = 0; slot < kSpeedDialSlotCount; ++slot) {
            std::printf("TEL%d %02d %s\n", i + 1, slot,
                        platform::Cp932ToUtf8(ctx.link.m_pRecords[i].m_anaTansyukuNo[slot]).c_str());
        }
    }
    return 0;
}

int CmdSaveSettings(CliContext& ctx, const std::string& path) {
    ReadSettingsDump(ctx.link);
    return SaveBoth(ctx, path, false);
}

int CmdLoadSettings(CliContext& ctx, const std::string& path) {
    ReadSettingsDump(ctx.link);
    return LoadBoth(ctx, path, false);
}

int CmdFactory(CliContext& ctx) {
    ReadSettingsDump(ctx.link);
    return LoadBoth(ctx, ctx.programDir + "default.apd", false);
}

int CmdSaveSpeedDial(CliContext& ctx, const std::string& path) {
    RunTaCommand(ctx.link, TA_READ_SPEEDDIAL, "");
    return SaveBoth(ctx, path, true);
}

int CmdLoadSpeedDial(CliContext& ctx, const std::string& path) { return LoadBoth(ctx, path, true); }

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
    ReportNoAnswer(result, command.c_str());
    return result == REPLY_OK ? 0 : 1;
}
