#include "tools/cli/CliCommands.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "link/TaTransactions.h"
#include "model/CommandText.h"
#include "model/Decimal.h"
#include "platform/text/Cp932.h"

namespace {

// Collects the reply lines of one transaction for printing.
class CCollectingLog : public CReplyLog {
public:
    void AppendLogLine(const char* line) override { lines.emplace_back(line); }
    std::vector<std::string> lines;
};

bool ParseWholeNumber(const std::string& text, int* value) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return ParseDecimal(text.c_str(), value);
}

bool IsReadable(const std::string& path) { return access(path.c_str(), R_OK) == 0; }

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
    if (!IsReadable(path)) {
        std::fprintf(stderr, "quilmo-cli: cannot read %s: %s\n", path.c_str(), std::strerror(errno));
        return 2;
    }
    CLinkCommandSender sender(ctx.link);
    for (int i = 0; i < 2; ++i) {
        CAnaSetting& record = ctx.link.m_pRecords[i];
        if (speedDial) record.LoadSpeedDialFile(path.c_str(), sender);
        else record.LoadSettingsFile(path.c_str(), sender);
    }
    std::printf("loaded %s\n", path.c_str());
    return 0;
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
    int port = 0, setting = -1;
    if (args.size() != 3 || !ParseWholeNumber(args[0], &port) || port < 1 || port > 2 ||
        !ParseWholeNumber(args[1], &setting) || !IsStoredSetting(setting)) {
        std::fprintf(stderr, "quilmo-cli: set PORT SETTING VALUE: PORT is 1 or 2, SETTING one of 0-4, 7-24, 28-32\n");
        return 2;
    }
    const std::string value = platform::Utf8ToCp932(args[2]);
    CAnaSetting& record = ctx.link.m_pRecords[port - 1];
    const bool isNumber = record.NumberField(setting) != nullptr;
    int number = 0;
    if (isNumber ? !ParseDecimal(value.c_str(), &number) : !IsSafeCommandText(value.c_str())) {
        std::fprintf(stderr, "quilmo-cli: '%s' is not a valid value for setting %d\n", args[2].c_str(), setting);
        return 2;
    }
    record.ParseFileValue(setting, value.c_str());
    char command[kTextBufferSize];
    record.FormatCommand(setting, command);
    PrintLine(command);
    ctx.link.SendLine(command);
    return ctx.link.WaitReply("OK") == REPLY_OK ? 0 : 1;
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
    const std::string command = platform::Utf8ToCp932(text);
    if (command.find_first_of("\r\n") != std::string::npos) {
        std::fprintf(stderr, "quilmo-cli: a command may not contain a line end\n");
        return 2;
    }
    CCollectingLog log;
    CReplyLog* previous = ctx.link.m_pLog;
    ctx.link.m_pLog = &log;
    ctx.link.SendLine(command.c_str());
    const int result = ctx.link.WaitReply("OK");
    ctx.link.m_pLog = previous;
    for (const std::string& line : log.lines) PrintLine(line.c_str());
    std::printf("%d\n", result);
    return result == REPLY_OK ? 0 : 1;
}
