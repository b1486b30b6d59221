#include "tools/cli/CliCommands.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "link/TaTransactions.h"
#include "model/BulkWrite.h"
#include "model/SettingsFiles.h"
#include "platform/text/Cp932.h"
#include "tools/cli/CliArguments.h"
#include "tools/cli/FileCommands.h"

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

using SaveFile = bool (*)(const CAnaSetting (&)[2], const std::string&);
using LoadFile = FileLoadResult (*)(CAnaSetting (&)[2], const std::string&, CBulkWrite&);

// Saves what was just read; nothing when the read failed.
int SaveBoth(const std::string& path, TaAnswer read, SaveFile save) {
    if (read != TaAnswer::Ok) {
        std::fprintf(stderr, "quilmo-cli: the adapter could not be read (%s); %s not written\n",
                     platform::Cp932ToUtf8(TaAnswerText(read)).c_str(), path.c_str());
        return 1;
    }
    if (!save(g_anaSetting, path)) {
        std::fprintf(stderr, "quilmo-cli: cannot write %s: %s\n", path.c_str(), std::strerror(errno));
        return 1;
    }
    std::printf("saved %s\n", path.c_str());
    return 0;
}

int LoadBoth(CliContext& ctx, const std::string& path, LoadFile load) {
    if (!BackUpBeforeLoad(ctx)) return 1;
    CLinkCommandSender sender(ctx.link);
    CBulkWrite write(sender);
    const FileLoadResult result = load(g_anaSetting, path, write);
    if (!result.Loaded()) {  // changed since it was checked
        std::fprintf(stderr, "quilmo-cli: %s can no longer be loaded; nothing sent\n", path.c_str());
        return 2;
    }
    std::printf("loaded %s\n", path.c_str());
    return ReportLoad(path, write, result);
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
    if (!record.ParseFileValue(request.setting, request.value.c_str())) return 2;  // checked before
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
    if (which == "forwarding") state = ToggleForwarding(ctx.link, nullptr);
    else if (which == "relay") state = ToggleRelay(ctx.link, nullptr);
    else if (which == "callback") state = ToggleCallBack(ctx.link, nullptr);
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
    return SaveBoth(path, ReadSettingsDump(ctx.link), SaveSettingsFile);
}

int CmdLoadSettings(CliContext& ctx, const std::string& path) { return LoadBoth(ctx, path, LoadSettingsFile); }

int CmdFactory(CliContext& ctx) { return LoadBoth(ctx, ctx.programDir + "default.apd", LoadSettingsFile); }

int CmdSaveSpeedDial(CliContext& ctx, const std::string& path) {
    return SaveBoth(path, RunTaCommand(ctx.link, TA_READ_SPEEDDIAL, "").answer, SaveSpeedDialFile);
}

int CmdLoadSpeedDial(CliContext& ctx, const std::string& path) { return LoadBoth(ctx, path, LoadSpeedDialFile); }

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
