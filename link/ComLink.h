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
#include <optional>
#include <string>
#include <vector>

#include "link/SessionObserver.h"
#include "model/AnaSetting.h"
#include "platform/serial/ComPortMap.h"
#include "platform/serial/SerialPort.h"

// Results of WaitReply.
enum WaitReplyResult : int {
    REPLY_ERROR = 0,       // "ERROR", or no link
    REPLY_OK = 1,          // the expected text arrived
    REPLY_TIMEOUT = 2,     // nothing conclusive within 3000 ms, or the command was not sent
                           // because the link could not get back in step
    REPLY_NO_CARRIER = 3,  // "NO CARRIER"
    REPLY_DEVICE_GONE = 4, // the device vanished (hang-up, EIO): ends the wait at once
};

// The parsers that receive the lines of a reply; all off between transactions.
struct ReplyParsers {
    bool dump = false;      // the settings dump ("AT\T") into both records
    int speedDialPort = 0;  // 1 or 2: the speed-dial list into that port's record
    bool date = false;      // the clock ("AT&T") into TEL1's record
};

constexpr uint32_t kReplyTimeoutMs = 3000;
constexpr uint32_t kByteWriteTimeoutMs = 1000;
constexpr size_t kReadChunk = 100;
// After the answer to the resynchronising "AT", the line counts as quiet once
// no byte has come for this long; a line that does not fall quiet within
// kReplyTimeoutMs stays out of step.
constexpr uint32_t kQuietMs = 100;
constexpr size_t kDrainKept = 4096;  // what is kept of the drained bytes to look for an echo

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

constexpr uint32_t kDefaultBaudRate = 19200;

// Every call runs on the calling thread: SendLine and WaitReply block it
// until the port has taken the line or the reply is complete (or its time
// is up), and so does OpenPort while the port opens.
class CComLink {
public:
    CComLink();

    // What the link works for: the records the parsers fill (TEL1, TEL2;
    // none, and nothing parsed, until they are set), who is told of reply
    // lines, the wait cursor and read errors, and how ports are opened and
    // listed.
    void SetRecords(CAnaSetting* records) { m_pRecords = records; }
    CAnaSetting* Records() const { return m_pRecords; }
    void SetObserver(CSessionObserver* observer) { m_pObserver = observer; }
    CSessionObserver* Observer() const { return m_pObserver; }
    void SetPortOpener(PortOpener openPort) { m_openPort = std::move(openPort); }
    void SetPortLister(PortLister listPorts) { m_listPorts = std::move(listPorts); }
    const PortLister& Lister() const { return m_listPorts; }
    // The ports a scan tries; none without a lister.
    std::vector<platform::ComPort> ListPorts() const;

    // The port OpenPort opens next, at the given speed.
    void SelectPort(int nComPort, uint32_t baudRate = kDefaultBaudRate);
    int ComPort() const { return m_nComPort; }
    bool CreateLinkEvents();
    // 1 when the port is open and configured, else 0 with OpenStatus() saying why.
    int OpenPort();
    bool ConfigurePort();
    void ClosePort();
    void ReleaseLink();
    bool IsPortOpen() const { return m_bPortOpen; }
    const platform::PortStatus& OpenStatus() const { return m_openStatus; }

    // Whether an adapter was found on the open port: only then are commands sent.
    void SetActive(bool active) { m_bLinkActive = active; }
    bool IsActive() const { return m_bLinkActive; }
    // Active with a port to send on.
    bool CanTransact() const { return m_bLinkActive && m_hComm; }

    // Sends the text and a CR, after dropping what is waiting on the port and,
    // when the last wait ended without an answer, after resynchronising
    // (up to 3000 ms for the "AT" and up to 3000 ms for the line to fall
    // quiet). Returns false when nothing was sent: a text with a CR or LF
    // inside, no link, a vanished device, or a resynchronisation that failed;
    // the next WaitReply then ends at once (REPLY_ERROR for a refused text,
    // REPLY_TIMEOUT when out of step, REPLY_DEVICE_GONE).
    bool SendLine(const char* text);
    // Waits at most 3000 ms for a line containing `expected`, blocking the
    // calling thread; see WaitReplyResult.
    WaitReplyResult WaitReply(const char* expected);
    void OnReplyLine(const char* line);

    // The parsers switched on for the lines of the coming replies.
    void SetParsers(const ReplyParsers& parsers) { m_parsers = parsers; }
    const ReplyParsers& Parsers() const { return m_parsers; }
    // Whether a reply line held "CD" since ForgetCd.
    bool CdSeen() const { return m_bCdSeen; }
    void ForgetCd() { m_bCdSeen = false; }
    // The adapter echoes command lines (learnt from ATE1, ATE0, ATZ).
    bool EchoOn() const { return m_bEchoOn; }
    // The last two non-empty reply lines, cut at the CR.
    const char* PreviousLine() const { return m_szPrevLine; }
    const char* LastLine() const { return m_szLastLine; }
    // Puts the text in place of the previous line (detection leaves the
    // adapter's name there).
    void ReplacePreviousLine(const char* text);

    // True while the link must resynchronise before the next command.
    bool IsOutOfStep() const { return m_bOutOfStep; }

private:
    std::optional<WaitReplyResult> ExamineLine(const std::string& line, const char* expected);
    void ReportReadError();
    bool Vanished();
    bool SendNow(const char* text);
    bool WriteCommand(const char* text);
    bool DropPending(std::string* dropped = nullptr);
    bool Resynchronise();
    bool DrainUntilQuiet();

    std::unique_ptr<platform::SerialPort> m_hComm;
    uint8_t m_nComPort = 0;
    uint32_t m_nBaudRate = kDefaultBaudRate;
    uint8_t m_byFlowFlags = 2;
    bool m_bPortOpen = false;
    bool m_bLinkActive = false;
    ReplyParsers m_parsers;
    bool m_bCdSeen = false;
    bool m_bEchoOn = false;
    char m_szPrevLine[kTextBufferSize] = {};
    char m_szLastLine[kTextBufferSize] = {};

    CAnaSetting* m_pRecords = nullptr;  // TEL1, TEL2
    CSessionObserver* m_pObserver = nullptr;
    PortOpener m_openPort;
    PortLister m_listPorts;
    platform::PortStatus m_openStatus;  // why the last OpenPort failed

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
