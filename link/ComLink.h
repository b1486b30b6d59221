#pragma once
// The serial link to the terminal adapter: opens and configures the port,
// sends one command line, and collects the reply lines until the reply is
// complete, handing them to the parsers the caller has switched on.
//
// The link keeps each reply with its own command. Before a command it drops
// whatever is still waiting on the port. While the adapter echoes commands
// (after a successful "ATE1" or "ATZ"), the lines before the command's echo
// belong to an earlier reply and are passed over. After a wait that ended
// without a conclusive line the adapter may still be answering: the next
// command is preceded by a bare "AT" that must be answered, after which the
// line must fall quiet; until that succeeds no command is sent.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/AnaSetting.h"
#include "platform/serial/ComPortMap.h"
#include "platform/serial/SerialPort.h"

// Results of WaitReply.
enum WaitReplyResult {
    REPLY_ERROR = 0,       // "ERROR", or no link
    REPLY_OK = 1,          // the expected text arrived
    REPLY_TIMEOUT = 2,     // nothing conclusive within 3000 ms, or the command was not sent
                           // because the link could not get back in step
    REPLY_NO_CARRIER = 3,  // "NO CARRIER"
    REPLY_DEVICE_GONE = 4, // the device vanished (hang-up, EIO): ends the wait at once
};

constexpr uint32_t kReplyTimeoutMs = 3000;
constexpr uint32_t kByteWriteTimeoutMs = 1000;
constexpr size_t kReadChunk = 100;
// After the answer to the resynchronising "AT", the line counts as quiet once
// no byte has come for this long; a line that does not fall quiet within
// kReplyTimeoutMs stays out of step.
constexpr uint32_t kQuietMs = 100;
constexpr size_t kDrainKept = 4096;  // what is kept of the drained bytes to look for an echo

// Receives every non-empty reply line; the AT command window implements it.
class CReplyLog {
public:
    virtual ~CReplyLog() = default;
    virtual void AppendLogLine(const char* line) = 0;
};

// What the link shows the user: the wait cursor while opening, and a message
// box for a failed read.
class CLinkUi {
public:
    virtual ~CLinkUi() = default;
    virtual void BeginWaitCursor() {}
    virtual void EndWaitCursor() {}
    virtual void ShowReadError(const char* text) = 0;
};

using PortOpener = std::function<std::unique_ptr<platform::SerialPort>(int nComPort, platform::PortStatus& status)>;
// The ports a scan tries, in order.
using PortLister = std::function<std::vector<platform::ComPort>()>;

// The program's ports: the environment variables QUILMO_COMn, [Ports] COMn
// of the INI file at iniPath, then the serial devices present (below
// QUILMO_DEVICE_ROOT when that is set); see platform/serial/ComPortMap.h.
platform::ComPortSources ProgramPortSources(const std::string& iniPath);
std::unique_ptr<platform::SerialPort> OpenProgramComPort(int nComPort, const std::string& iniPath,
                                                         platform::PortStatus& status);
std::vector<platform::ComPort> ListProgramComPorts(const std::string& iniPath);

class CComLink {
public:
    CComLink();

    bool CreateLinkEvents();
    int OpenPort();
    bool ConfigurePort();
    void ClosePort();
    void ReleaseLink();

    // Sends the text and a CR, after dropping what is waiting on the port and,
    // when the last wait ended without an answer, after resynchronising
    // (up to 3000 ms for the "AT" and up to 3000 ms for the line to fall
    // quiet). Returns false when nothing was sent: a text with a CR or LF
    // inside, no link, a vanished device, or a resynchronisation that failed;
    // the next WaitReply then ends at once (REPLY_ERROR for a refused text,
    // REPLY_TIMEOUT when out of step, REPLY_DEVICE_GONE).
    bool SendLine(const char* text);
    // Waits at most 3000 ms for a line containing `expected`; see WaitReplyResult.
    int WaitReply(const char* expected);
    void OnReplyLine(const char* line);

    std::unique_ptr<platform::SerialPort> m_hComm;
    uint8_t m_nComPort = 0;
    uint32_t m_nBaudRate = 19200;
    uint8_t m_byFlowFlags = 2;
    bool m_bPortOpen = false;
    bool m_bLinkActive = false;
    bool m_bParseDump = false;
    int m_nParseSpeedDial = 0;
    bool m_bParseDate = false;
    bool m_bCdSeen = false;
    bool m_bEchoOn = false;  // the adapter echoes command lines (learnt from ATE1, ATE0, ATZ)
    char m_szPrevLine[kTextBufferSize] = {};
    char m_szLastLine[kTextBufferSize] = {};

    CAnaSetting* m_pRecords = g_anaSetting;  // TEL1, TEL2
    CReplyLog* m_pLog = nullptr;
    CLinkUi* m_pUi = nullptr;
    PortOpener m_openPort;
    PortLister m_listPorts;
    platform::PortStatus m_openStatus;  // why the last OpenPort failed

    // True while the link must resynchronise before the next command.
    bool IsOutOfStep() const { return m_bOutOfStep; }

private:
    int ExamineLine(const std::string& line, const char* expected);
    void ReportReadError();
    bool Vanished();
    bool SendNow(const char* text);
    bool WriteCommand(const char* text);
    bool DropPending(std::string* dropped = nullptr);
    bool Resynchronise();
    bool DrainUntilQuiet();

    enum class SendState { Sent, Refused, OutOfStep };
    SendState m_sendState = SendState::Sent;
    bool m_bOutOfStep = false;
    bool m_bAwaitEcho = false;      // lines before the echo of m_sentLine are passed over
    bool m_bEchoSeen = false;       // the echo of m_sentLine came without being awaited
    std::string m_unread;           // what the last read held after the line that ended a wait
    std::string m_sentLine;         // the command whose reply is awaited
    bool m_bReadErrorShown = false; // once per command, resynchronisation included
    bool m_bVanishReported = false;
};
