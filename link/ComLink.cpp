#include "link/ComLink.h"

#include <algorithm>
#include <cstring>

#include "platform/serial/ComPortMap.h"
#include "link/ProgramFiles.h"
#include "platform/system/Tick.h"
#include "platform/text/Cp932.h"

namespace {

std::unique_ptr<platform::SerialPort> OpenConfiguredComPort(int nComPort, platform::PortStatus& status) {
    return OpenProgramComPort(nComPort, LocateProgramFiles().iniPath, status);
}

std::vector<platform::ComPort> ListConfiguredComPorts() { return ListProgramComPorts(LocateProgramFiles().iniPath); }

bool Contains(const std::string& line, const char* text) { return line.find(text) != std::string::npos; }

}  // namespace

platform::ComPortSources ProgramPortSources(const std::string& iniPath) {
    return {iniPath, "QUILMO_", platform::SerialRootsFromEnvironment("QUILMO_")};
}

std::unique_ptr<platform::SerialPort> OpenProgramComPort(int nComPort, const std::string& iniPath,
                                                         platform::PortStatus& status) {
    return platform::OpenComPort(nComPort, ProgramPortSources(iniPath), status);
}

std::vector<platform::ComPort> ListProgramComPorts(const std::string& iniPath) {
    return platform::ListComPorts(ProgramPortSources(iniPath));
}

CComLink::CComLink() : m_openPort(OpenConfiguredComPort), m_listPorts(ListConfiguredComPorts) {}

bool CComLink::CreateLinkEvents() {
    m_hComm.reset();
    m_byFlowFlags = 2;
    return true;
}

int CComLink::OpenPort() {
    if (m_pUi) m_pUi->BeginWaitCursor();
    m_openStatus = {};
    m_hComm = m_openPort(m_nComPort, m_openStatus);
    int result = 0;
    if (m_hComm) {
        result = ConfigurePort() ? 1 : 0;
        if (!result) {
            m_openStatus = m_hComm->LastStatus();
            m_hComm.reset();
        }
    }
    m_bPortOpen = result != 0;
    m_bSendRefused = false;
    m_bVanishReported = false;
    if (m_pUi) m_pUi->EndWaitCursor();
    return result;
}

bool CComLink::ConfigurePort() {
    if (!m_hComm) return false;
    platform::LineSettings settings;
    settings.baudRate = m_nBaudRate;
    settings.rtsCtsFlowControl = (m_byFlowFlags & 2) != 0;
    settings.xonXoffFlowControl = (m_byFlowFlags & 4) != 0;
    if (!m_hComm->Configure(settings)) return false;
    // Flag bit 0 clear: DTR simply on; bit 1 clear: RTS simply on.
    m_hComm->SetDtr(true);
    if (!(m_byFlowFlags & 2)) m_hComm->SetRts(true);
    return true;
}

void CComLink::ClosePort() {
    m_bPortOpen = false;
    if (!m_hComm) return;
    m_hComm->SetDtr(false);
    m_hComm->Purge();
    m_hComm.reset();
}

void CComLink::ReleaseLink() {
    if (m_bPortOpen) ClosePort();
    m_hComm.reset();
}

bool CComLink::SendLine(const char* text) {
    if (!m_bLinkActive || !m_hComm) return false;
    if (std::strpbrk(text, "\r\n")) {
        m_bSendRefused = true;
        return false;
    }
    // The line and its CR go to the driver in one write: the same bytes in
    // the same order on the wire, without a system call per byte. Each byte
    // keeps its own second to be accepted.
    std::string line(text);
    line += '\r';
    m_hComm->Write(line.data(), line.size(), static_cast<uint32_t>(kByteWriteTimeoutMs * line.size()));
    return true;
}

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
    if (Contains(line, expected)) {
        OnReplyLine(line.c_str());
        return REPLY_OK;
    }
    if (Contains(line, "ERROR")) return REPLY_ERROR;
    if (Contains(line, "NO CARRIER")) return REPLY_NO_CARRIER;
    if (Contains(line, "CD")) m_bCdSeen = true;
    OnReplyLine(line.c_str());
    std::string cut = line.substr(0, std::min<size_t>(line.find('\r'), kTextBufferSize - 1));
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

int CComLink::WaitReply(const char* expected) {
    if (!m_bLinkActive || !m_hComm) return REPLY_ERROR;
    if (m_bSendRefused) {
        m_bSendRefused = false;
        return REPLY_ERROR;
    }
    platform::Clock& clock = platform::CurrentClock();
    const uint64_t start = clock.NowMs();
    m_bReadErrorShown = false;
    std::string line;
    bool crSeen = false;
    char chunk[kReadChunk];
    for (;;) {
        if (m_hComm->HasVanished()) {
            if (!m_bVanishReported) ReportReadError();
            m_bVanishReported = true;
            return REPLY_TIMEOUT;
        }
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
            if (result >= 0) return result;
            line.clear();
            crSeen = false;
        }
        const uint64_t elapsed = clock.NowMs() - start;
        if (elapsed > kReplyTimeoutMs) return REPLY_TIMEOUT;
        if (count == 0) {
            if (m_hComm->WaitReadable(static_cast<uint32_t>(kReplyTimeoutMs + 1 - elapsed)) ==
                platform::WaitResult::Vanished) {
                continue;  // reported at the top of the loop
            }
        }
    }
}
