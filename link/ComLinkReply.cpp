#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>

#include "link/ComLink.h"
#include "platform/system/Tick.h"
#include "platform/text/Cp932.h"
#include "res/Messages.h"

namespace {

// What a completed reply line does to the wait.
struct LineMeaning {
    enum Kind { Other, Final, ContractMark } kind = Other;
    WaitReplyResult result = REPLY_TIMEOUT;  // of a Final line
};

enum class Match {
    ResultCode,  // the line is the text, or the text and a blank before more
    Anywhere,    // the text occurs anywhere in the line
};

struct ReplyRule {
    const char* text;  // nullptr: the text the caller expects
    Match match;
    LineMeaning meaning;
    bool inValueLines;  // also in a line that a parser reads as values
};

// Tried in order; the first row that matches gives the line's meaning, so
// "OK ERROR" is an OK.
//
// The adapter's answer to the contract query is only known to hold "CD"
// somewhere in a line, so that row matches anywhere; a value line (a
// speed-dial number, a dump value) may hold those letters and says nothing
// about the contract, so the row passes over them.
constexpr ReplyRule kReplyRules[] = {
    {nullptr, Match::ResultCode, {LineMeaning::Final, REPLY_OK}, true},
    {"ERROR", Match::ResultCode, {LineMeaning::Final, REPLY_ERROR}, true},
    {"NO CARRIER", Match::ResultCode, {LineMeaning::Final, REPLY_NO_CARRIER}, true},
    {"CD", Match::Anywhere, {LineMeaning::ContractMark}, false},
};

// Where a result code stands in a line: up to its CR, and after a LF that
// came alone before it (the tail of a broken line).
std::string_view ResultCodeText(std::string_view line) {
    line = line.substr(0, line.find('\r'));
    const size_t lf = line.rfind('\n');
    return lf == std::string_view::npos ? line : line.substr(lf + 1);
}

bool Matches(std::string_view line, std::string_view text, Match match) {
    if (text.empty()) return false;
    if (match == Match::Anywhere) return line.find(text) != std::string_view::npos;
    const std::string_view code = ResultCodeText(line);
    return code.substr(0, text.size()) == text && (code.size() == text.size() || code[text.size()] == ' ');
}

LineMeaning MeaningOfLine(const std::string& line, const char* expected, bool valueLine) {
    for (const ReplyRule& rule : kReplyRules) {
        if (valueLine && !rule.inValueLines) continue;
        const char* text = rule.text ? rule.text : expected;
        if (text && Matches(line, text, rule.match)) return rule.meaning;
    }
    return {};
}

bool AnyParserOn(const ReplyParsers& parsers) {
    return parsers.dump || parsers.speedDialPort != 0 || parsers.date;
}

bool EndsWith(const std::string& line, const std::string& tail) {
    return line.size() >= tail.size() && line.compare(line.size() - tail.size(), std::string::npos, tail) == 0;
}

std::string CutAtCr(const std::string& line) {
    return line.substr(0, std::min<size_t>(line.find('\r'), kTextBufferSize - 1));
}

enum class EchoChange { None, Off, On };

// What an answered command line does to the adapter's echo. Only a line of
// basic commands ("ATE0V1", "ATZ") can change it; "ATE" alone is "ATE0".
EchoChange EchoChangeOf(const std::string& command) {
    if (command.size() < 2 || std::toupper(static_cast<unsigned char>(command[0])) != 'A' ||
        std::toupper(static_cast<unsigned char>(command[1])) != 'T') {
        return EchoChange::None;
    }
    EchoChange change = EchoChange::None;
    for (size_t i = 2; i < command.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(command[i]);
        if (!std::isalnum(c) && c != ' ') return EchoChange::None;
        const int letter = std::toupper(c);
        if (letter == 'Z') change = EchoChange::On;
        if (letter == 'E') change = i + 1 < command.size() && command[i + 1] == '1' ? EchoChange::On : EchoChange::Off;
    }
    return change;
}

// Parser and flag state that the lines read while resynchronising must not touch.
class SavedSwitches {
public:
    explicit SavedSwitches(CComLink& link) : m_link(link), m_parsers(link.Parsers()), m_cd(link.CdSeen()) {
        link.SetParsers({});
    }
    ~SavedSwitches() {
        m_link.SetParsers(m_parsers);
        if (!m_cd) m_link.ForgetCd();
    }

private:
    CComLink& m_link;
    ReplyParsers m_parsers;
    bool m_cd;
};

}  // namespace

void CComLink::OnReplyLine(const char* line) {
    const char* cr = std::strchr(line, '\r');
    const size_t length = std::min<size_t>(cr ? static_cast<size_t>(cr - line) : std::strlen(line),
                                           kTextBufferSize - 1);
    if (length == 0) return;
    std::memcpy(m_szPrevLine, m_szLastLine, sizeof m_szPrevLine);
    std::memcpy(m_szLastLine, line, length);
    m_szLastLine[length] = '\0';
    if (m_pObserver) m_pObserver->AppendLogLine(m_szLastLine);
}

// Classifies a completed line: a result to return, or none to go on.
std::optional<WaitReplyResult> CComLink::ExamineLine(const std::string& line, const char* expected) {
    // Noise before the echo stays in its line, so the echo ends the line.
    const bool echo = EndsWith(CutAtCr(line), m_sentLine);
    if (m_bAwaitEcho) {
        if (!echo) return std::nullopt;  // the tail of an earlier reply
        m_bAwaitEcho = false;
        OnReplyLine(line.c_str());
        return std::nullopt;
    }
    if (echo) m_bEchoSeen = true;
    const LineMeaning meaning = MeaningOfLine(line, expected, AnyParserOn(m_parsers));
    if (meaning.kind == LineMeaning::Final) {
        // The expected line is kept; "ERROR" and "NO CARRIER" are not logged.
        if (meaning.result == REPLY_OK) OnReplyLine(line.c_str());
        return meaning.result;
    }
    if (meaning.kind == LineMeaning::ContractMark) m_bCdSeen = true;
    OnReplyLine(line.c_str());
    const std::string cut = CutAtCr(line);
    if (!cut.empty() && m_pRecords) {
        if (m_parsers.dump) {
            m_pRecords[0].ParseDumpLine(cut.c_str());
            m_pRecords[1].ParseDumpLine(cut.c_str());
        }
        if (m_parsers.speedDialPort == 1) m_pRecords[0].ParseSpeedDialLine(cut.c_str());
        if (m_parsers.speedDialPort == 2) m_pRecords[1].ParseSpeedDialLine(cut.c_str());
        if (m_parsers.date) m_pRecords[0].ParseDateLine(cut.c_str());
    }
    return std::nullopt;
}

void CComLink::ReplacePreviousLine(const char* text) { CopyText(m_szPrevLine, sizeof m_szPrevLine, text); }

void CComLink::ReportReadError() {
    if (m_bReadErrorShown) return;
    m_bReadErrorShown = true;
    if (m_pObserver) m_pObserver->ShowReadError(res::MessageLiteral(res::Msg::ComReadError));
}

// A vanished device is told once for as long as the port stays open.
bool CComLink::Vanished() {
    if (!m_hComm->HasVanished()) return false;
    if (!m_bVanishReported) ReportReadError();
    m_bVanishReported = true;
    return true;
}

WaitReplyResult CComLink::WaitReply(const char* expected) {
    if (!m_bLinkActive || !m_hComm) return REPLY_ERROR;
    const SendState sendState = m_sendState;
    m_sendState = SendState::Sent;
    if (sendState == SendState::Refused) return REPLY_ERROR;
    if (Vanished()) return REPLY_DEVICE_GONE;
    if (sendState == SendState::OutOfStep) return REPLY_TIMEOUT;
    platform::Clock& clock = platform::CurrentClock();
    const uint64_t start = clock.NowMs();
    m_unread.clear();
    std::string line;
    bool crSeen = false;
    char chunk[kReadChunk];
    for (;;) {
        if (Vanished()) return REPLY_DEVICE_GONE;
        const int count = m_hComm->Read(chunk, sizeof chunk);
        if (count < 0 && !m_hComm->HasVanished()) {
            ReportReadError();
            clock.SleepMs(10);  // a failing driver must not make this loop spin
        }
        for (int i = 0; i < count; ++i) {
            // A line that has filled the buffer without ending is dropped.
            if (line.size() >= kTextBufferSize) {
                line.clear();
                crSeen = false;
            }
            const char byte = chunk[i];
            line += byte;
            if (byte == '\r') crSeen = true;
            if (byte != '\n' || !crSeen) continue;
            const std::optional<WaitReplyResult> result = ExamineLine(line, expected);
            if (result == REPLY_OK) {
                const EchoChange change = EchoChangeOf(m_sentLine);
                if (change != EchoChange::None) m_bEchoOn = change == EchoChange::On;
            }
            if (result) {
                m_unread.assign(chunk + i + 1, static_cast<size_t>(count - i - 1));
                return *result;
            }
            line.clear();
            crSeen = false;
        }
        const uint64_t elapsed = clock.NowMs() - start;
        if (elapsed > kReplyTimeoutMs) {
            m_bOutOfStep = true;
            return REPLY_TIMEOUT;
        }
        if (count == 0) m_hComm->WaitReadable(static_cast<uint32_t>(kReplyTimeoutMs + 1 - elapsed));
    }
}

// Reads and forgets what has already arrived (keeping the start of it in
// `dropped` when given); false when nothing could be read.
bool CComLink::DropPending(std::string* dropped) {
    char chunk[kReadChunk];
    bool any = false;
    for (int count; (count = m_hComm->Read(chunk, sizeof chunk)) > 0;) {
        any = true;
        if (dropped && dropped->size() < kDrainKept) dropped->append(chunk, static_cast<size_t>(count));
    }
    return any;
}

// A bare "AT" ("ATE1" while the adapter is meant to echo, so that it surely
// does afterwards) must be answered, and the line must then fall quiet:
// whatever an earlier command still had to say has then been said and
// dropped. The answer is taken without waiting for the echo, so this works
// whether or not the adapter echoes.
bool CComLink::Resynchronise() {
    SavedSwitches saved(*this);
    m_bOutOfStep = false;
    DropPending();
    const bool echoOn = m_bEchoOn;
    if (!WriteCommand(echoOn ? "ATE1" : "AT")) {
        m_bOutOfStep = true;
        return false;
    }
    m_bAwaitEcho = false;
    m_bEchoSeen = false;
    m_sendState = SendState::Sent;
    const WaitReplyResult answer = WaitReply("OK");
    m_bEchoOn = echoOn;
    // "ERROR" or "NO CARRIER" here closes an earlier reply; this one follows
    // it and is drained with the rest.
    if (answer == REPLY_TIMEOUT || answer == REPLY_DEVICE_GONE || !DrainUntilQuiet()) {
        m_bOutOfStep = true;
        return false;
    }
    // An adapter that answered without echoing may not echo at all: replies
    // are then taken without waiting for an echo, so commands are not lost.
    m_bEchoOn = echoOn && m_bEchoSeen;
    return true;
}

// Waits until no byte has come for kQuietMs, dropping what comes; notes the
// echo of the command sent if it comes among them.
bool CComLink::DrainUntilQuiet() {
    platform::Clock& clock = platform::CurrentClock();
    const uint64_t start = clock.NowMs();
    std::string dropped = m_unread;
    while (clock.NowMs() - start <= kReplyTimeoutMs) {
        switch (m_hComm->WaitReadable(kQuietMs)) {
            case platform::WaitResult::Timeout:
                if (dropped.find(m_sentLine + '\r') != std::string::npos) m_bEchoSeen = true;
                return true;
            case platform::WaitResult::Vanished: return false;
            case platform::WaitResult::Ready:
                if (!DropPending(&dropped)) clock.SleepMs(10);  // a failing driver must not make this loop spin
                break;
        }
    }
    return false;
}
