#include <algorithm>
#include <cctype>
#include <cstring>

#include "link/ComLink.h"
#include "platform/system/Tick.h"
#include "platform/text/Cp932.h"

namespace {

bool Contains(const std::string& line, const char* text) { return line.find(text) != std::string::npos; }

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
struct SavedSwitches {
    explicit SavedSwitches(CComLink& link)
        : link(link), dump(link.m_bParseDump), speedDial(link.m_nParseSpeedDial), date(link.m_bParseDate),
          cd(link.m_bCdSeen) {
        link.m_bParseDump = false;
        link.m_nParseSpeedDial = 0;
        link.m_bParseDate = false;
    }
    ~SavedSwitches() {
        link.m_bParseDump = dump;
        link.m_nParseSpeedDial = speedDial;
        link.m_bParseDate = date;
        link.m_bCdSeen = cd;
    }
    CComLink& link;
    bool dump;
    int speedDial;
    bool date;
    bool cd;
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
    if (m_pLog) m_pLog->AppendLogLine(m_szLastLine);
}

// Classifies a completed line: a result code to return, or -1 to go on.
int CComLink::ExamineLine(const std::string& line, const char* expected) {
    if (m_bAwaitEcho) {
        // Noise before the echo stays in its line, so the echo ends the line.
        const std::string cut = CutAtCr(line);
        if (cut.size() < m_sentLine.size() || cut.compare(cut.size() - m_sentLine.size(), std::string::npos,
                                                          m_sentLine) != 0) {
            return -1;  // the tail of an earlier reply
        }
        m_bAwaitEcho = false;
        OnReplyLine(line.c_str());
        return -1;
    }
    if (Contains(line, expected)) {
        OnReplyLine(line.c_str());
        return REPLY_OK;
    }
    if (Contains(line, "ERROR")) return REPLY_ERROR;
    if (Contains(line, "NO CARRIER")) return REPLY_NO_CARRIER;
    if (Contains(line, "CD")) m_bCdSeen = true;
    OnReplyLine(line.c_str());
    const std::string cut = CutAtCr(line);
    if (!cut.empty()) {
        if (m_bParseDump) {
            m_pRecords[0].ParseDumpLine(cut.c_str());
            m_pRecords[1].ParseDumpLine(cut.c_str());
        }
        if (m_nParseSpeedDial == 1) m_pRecords[0].ParseSpeedDialLine(cut.c_str());
        if (m_nParseSpeedDial == 2) m_pRecords[1].ParseSpeedDialLine(cut.c_str());
        if (m_bParseDate) m_pRecords[0].ParseDateLine(cut.c_str());
    }
    return -1;
}

void CComLink::ReportReadError() {
    if (m_bReadErrorShown) return;
    m_bReadErrorShown = true;
    if (m_pUi) m_pUi->ShowReadError(platform::Cp932Literal("ＣＯＭポートのリードエラー"));
}

// A vanished device is told once for as long as the port stays open.
bool CComLink::Vanished() {
    if (!m_hComm->HasVanished()) return false;
    if (!m_bVanishReported) ReportReadError();
    m_bVanishReported = true;
    return true;
}

int CComLink::WaitReply(const char* expected) {
    if (!m_bLinkActive || !m_hComm) return REPLY_ERROR;
    const SendState sendState = m_sendState;
    m_sendState = SendState::Sent;
    if (sendState == SendState::Refused) return REPLY_ERROR;
    if (Vanished()) return REPLY_DEVICE_GONE;
    if (sendState == SendState::OutOfStep) return REPLY_TIMEOUT;
    platform::Clock& clock = platform::CurrentClock();
    const uint64_t start = clock.NowMs();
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
            const int result = ExamineLine(line, expected);
            if (result == REPLY_OK) {
                const EchoChange change = EchoChangeOf(m_sentLine);
                if (change != EchoChange::None) m_bEchoOn = change == EchoChange::On;
            }
            if (result >= 0) return result;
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

// Reads and forgets what has already arrived; false when nothing could be read.
bool CComLink::DropPending() {
    char chunk[kReadChunk];
    bool dropped = false;
    while (m_hComm->Read(chunk, sizeof chunk) > 0) dropped = true;
    return dropped;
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
    m_sendState = SendState::Sent;
    const int answer = WaitReply("OK");
    m_bEchoOn = echoOn;
    // "ERROR" or "NO CARRIER" here closes an earlier reply; this one follows
    // it and is drained with the rest.
    if (answer == REPLY_TIMEOUT || answer == REPLY_DEVICE_GONE || !DrainUntilQuiet()) {
        m_bOutOfStep = true;
        return false;
    }
    return true;
}

bool CComLink::DrainUntilQuiet() {
    platform::Clock& clock = platform::CurrentClock();
    const uint64_t start = clock.NowMs();
    while (clock.NowMs() - start <= kReplyTimeoutMs) {
        switch (m_hComm->WaitReadable(kQuietMs)) {
            case platform::WaitResult::Timeout: return true;
            case platform::WaitResult::Vanished: return false;
            case platform::WaitResult::Ready:
                if (!DropPending()) clock.SleepMs(10);  // a failing driver must not make this loop spin
                break;
        }
    }
    return false;
}
