#include "tools/tasim/CommandInterpreter.h"

#include <cctype>
#include <ctime>

#include "tools/tasim/ReplyText.h"
#include "tools/tasim/WriteCommand.h"

namespace tasim {
namespace {

char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The optional one-digit parameter of a basic command; absent means 0.
bool TakeFlagDigit(std::string_view commands, size_t& pos, int& value) {
    value = 0;
    if (pos < commands.size() && IsDigit(commands[pos])) {
        value = commands[pos++] - '0';
        if (pos < commands.size() && IsDigit(commands[pos])) return false;
    }
    return value <= 1;
}

int DaysInMonth(int year, int month) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

int TwoDigits(std::string_view text, size_t at) { return (text[at] - '0') * 10 + (text[at + 1] - '0'); }

}  // namespace

CommandInterpreter::CommandInterpreter() : m_clock(HostLocalSeconds) {}

Reply CommandInterpreter::Execute(std::string_view line, AdapterState& state) {
    Reply reply;
    if (line.size() < 2 || Upper(line[0]) != 'A' || Upper(line[1]) != 'T') {
        reply.result = ResultCode::Error;
        return reply;
    }
    std::string_view commands = line.substr(2);
    size_t extended = commands.find_first_of("\\&");
    Flags flags = m_flags;
    AdapterState changed = state;
    bool ok = RunBasic(commands.substr(0, extended), flags, reply);
    if (ok && extended != std::string_view::npos) ok = RunExtended(commands.substr(extended), changed, reply);
    if (!ok) {
        return Reply{{}, ResultCode::Error};
    }
    m_flags = flags;
    state = std::move(changed);
    return reply;
}

bool CommandInterpreter::RunBasic(std::string_view commands, Flags& flags, Reply& reply) const {
    size_t pos = 0;
    while (pos < commands.size()) {
        char command = Upper(commands[pos++]);
        int value = 0;
        switch (command) {
        case 'E':
            if (!TakeFlagDigit(commands, pos, value)) return false;
            flags.echo = value == 1;
            break;
        case 'V':
            if (!TakeFlagDigit(commands, pos, value)) return false;
            flags.verbose = value == 1;
            break;
        case 'Z':
            if (!TakeFlagDigit(commands, pos, value) || value != 0) return false;
            flags = Flags{};
            break;
        case 'I':
            if (pos >= commands.size() || commands[pos] != '3') return false;
            ++pos;
            if (pos < commands.size() && IsDigit(commands[pos])) return false;
            reply.info.push_back(m_identification);
            break;
        default:
            return false;
        }
    }
    return true;
}

bool CommandInterpreter::RunExtended(std::string_view command, AdapterState& state, Reply& reply) const {
    if (command.size() < 2 || Upper(command[1]) != 'T') return false;
    if (command[0] == '\\') return RunBackslashT(command.substr(2), state, reply);
    return RunClock(command.substr(2), state, reply);
}

bool CommandInterpreter::RunBackslashT(std::string_view rest, AdapterState& state, Reply& reply) const {
    if (rest.empty()) {
        reply.info = FormatSettingsDump(state);
        return true;
    }
    if (rest == "1" || rest == "2") {
        reply.info = FormatSpeedDialList(state.ports[rest[0] - '1']);
        return true;
    }
    if (rest == "3") {
        if (m_contract) reply.info.push_back("CD");
        return true;
    }
    if (rest.size() >= 2 && (rest[0] == '1' || rest[0] == '2') && rest[1] == '/') {
        return ApplyWriteCommand(state, rest[0] - '1', rest.substr(2));
    }
    return false;
}

// "&T" reads the clock; "&T" followed by YYMMDDHHMM sets it.
bool CommandInterpreter::RunClock(std::string_view rest, AdapterState& state, Reply& reply) const {
    if (rest.empty()) {
        reply.info.push_back(FormatClockLine(AdapterClockSeconds(state)));
        return true;
    }
    if (rest.size() != 10) return false;
    for (char c : rest) {
        if (!IsDigit(c)) return false;
    }
    int yy = TwoDigits(rest, 0);
    tm parts{};
    parts.tm_year = (yy < 80 ? 2000 + yy : 1900 + yy) - 1900;
    parts.tm_mon = TwoDigits(rest, 2) - 1;
    parts.tm_mday = TwoDigits(rest, 4);
    parts.tm_hour = TwoDigits(rest, 6);
    parts.tm_min = TwoDigits(rest, 8);
    if (parts.tm_mon < 0 || parts.tm_mon > 11 || parts.tm_mday < 1 ||
        parts.tm_mday > DaysInMonth(parts.tm_year + 1900, parts.tm_mon + 1) || parts.tm_hour > 23 ||
        parts.tm_min > 59) {
        return false;
    }
    state.clockOffsetSeconds = static_cast<int64_t>(timegm(&parts)) - m_clock();
    return true;
}

}  // namespace tasim
