#pragma once
// The serial link to the terminal adapter: opens and configures the port,
// sends one command line, and collects the reply lines until the reply is
// complete, handing them to the parsers the caller has switched on.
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
    REPLY_TIMEOUT = 2,     // nothing conclusive within 3000 ms, or the device vanished
    REPLY_NO_CARRIER = 3,  // "NO CARRIER"
};

constexpr uint32_t kReplyTimeoutMs = 3000;
constexpr uint32_t kByteWriteTimeoutMs = 1000;
constexpr size_t kReadChunk = 100;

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

    // Sends the text and a CR. Refuses a text with a CR or LF inside; the
    // next WaitReply then fails at once.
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
    char m_szPrevLine[kTextBufferSize] = {};
    char m_szLastLine[kTextBufferSize] = {};

    CAnaSetting* m_pRecords = g_anaSetting;  // TEL1, TEL2
    CReplyLog* m_pLog = nullptr;
    CLinkUi* m_pUi = nullptr;
    PortOpener m_openPort;
    PortLister m_listPorts;
    platform::PortStatus m_openStatus;  // why the last OpenPort failed

private:
    int ExamineLine(const std::string& line, const char* expected);
    void ReportReadError();

    bool m_bSendRefused = false;
    bool m_bReadErrorShown = false;
    bool m_bVanishReported = false;
};
