/*
 * Builds the program's port sources and opens and lists ports through them, and holds CComLink's
 * port life and command sending. The link opens ports through a replaceable opener and lister,
 * which by default use the program's INI file. OpenPort opens and configures the port, then resets
 * the echo, resync and vanish state. SendLine refuses bad text or a missing link, resynchronises
 * when out of step, drops pending bytes, and writes the line with its CR. The state SendLine
 * leaves tells the next WaitReply whether to end at once.
 */
#include "link/ComLink.h"

#include <cstring>

#include "platform/serial/ComPortMap.h"
#include "link/ProgramFiles.h"

namespace {

// The INI path is located again on every open and every listing.
std::unique_ptr<platform::SerialPort> OpenConfiguredComPort(int nComPort, platform::PortStatus& status) {
    return OpenProgramComPort(nComPort, LocateProgramFiles().iniPath, status);
}

std::vector<platform::ComPort> ListConfiguredComPorts() { return ListProgramComPorts(LocateProgramFiles().iniPath); }

}  // namespace

platform::ComPortSources ProgramPortSources(const std::string& iniPath) {
    // The "QUILMO_" prefix names both the per-port variables and the device root variable.
    return {iniPath, "QUILMO_", platform::SerialRootsFromEnvironment("QUILMO_")};
}

std::unique_ptr<platform::SerialPort> OpenProgramComPort(int nComPort, const std::string& iniPath,
                                                         platform::PortStatus& status) {
    return platform::OpenComPort(nComPort, ProgramPortSources(iniPath), status);
}

std::vector<platform::ComPort> ListProgramComPorts(const std::string& iniPath) {
    return platform::ListComPorts(ProgramPortSources(iniPath));
}

// Tests and fuzzers replace these defaults with SetPortOpener and SetPortLister.
CComLink::CComLink() : m_openPort(OpenConfiguredComPort), m_listPorts(ListConfiguredComPorts) {}

std::vector<platform::ComPort> CComLink::ListPorts() const {
    return m_listPorts ? m_listPorts() : std::vector<platform::ComPort>();
}

void CComLink::SelectPort(int nComPort, uint32_t baudRate) {
    // The number is kept in eight bits, so 256 is stored as 0.
    m_nComPort = static_cast<uint8_t>(nComPort);
    m_nBaudRate = baudRate;
}

bool CComLink::CreateLinkEvents() {
    m_hComm.reset();
    // The value 2 sets RTS/CTS on and XON/XOFF off for the next ConfigurePort.
    m_byFlowFlags = 2;
    return true;
}

int CComLink::OpenPort() {
    if (m_pObserver) m_pObserver->BeginWaitCursor();
    // Cleared so that a failed open reports only its own reason.
    m_openStatus = {};
    m_hComm = m_openPort(m_nComPort, m_openStatus);
    int result = 0;
    if (m_hComm) {
        result = ConfigurePort() ? 1 : 0;
        if (!result) {
            // The status is read before the port is destroyed.
            m_openStatus = m_hComm->LastStatus();
            m_hComm.reset();
        }
    }
    // A fresh port assumes no echo, is not out of step, and may report a vanished device again.
    m_bPortOpen = result != 0;
    m_sendState = SendState::Sent;
    m_bOutOfStep = false;
    m_bEchoOn = false;
    m_bAwaitEcho = false;
    m_bVanishReported = false;
    if (m_pObserver) m_pObserver->EndWaitCursor();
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
    // Under RTS/CTS flow control, RTS is left to the driver.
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
    // The handle is dropped even when the port is not marked open, for example after a failed
    // configuration.
    if (m_bPortOpen) ClosePort();
    m_hComm.reset();
}

bool CComLink::SendLine(const char* text) {
    // Set before any check, so every early return makes the next WaitReply give REPLY_ERROR.
    m_sendState = SendState::Refused;
    m_bAwaitEcho = false;
    if (!m_bLinkActive || !m_hComm) return false;
    if (std::strpbrk(text, "\r\n")) return false;
    m_bReadErrorShown = false;
    // The steps run in order and each short-circuits. A failure in any of them leaves OutOfStep,
    // and WaitReply then reports REPLY_DEVICE_GONE for a vanished device and REPLY_TIMEOUT
    // otherwise.
    const bool sent = !Vanished() && (!m_bOutOfStep || Resynchronise()) && SendNow(text);
    m_sendState = sent ? SendState::Sent : SendState::OutOfStep;
    return sent;
}

bool CComLink::SendNow(const char* text) {
    DropPending();
    if (WriteCommand(text)) return true;
    // The next SendLine must resynchronise first.
    m_bOutOfStep = true;
    return false;
}

bool CComLink::WriteCommand(const char* text) {
    // The line and its CR go to the driver in one write: the same bytes in
    // the same order on the wire, without a system call per byte. Each byte
    // keeps its own second to be accepted.
    std::string line(text);
    line += '\r';
    // Kept without the CR, so that the echo can be found at the end of a reply line.
    m_sentLine = text;
    m_bAwaitEcho = m_bEchoOn;
    // The timeout grows with the length. "AT" plus CR is 3 bytes, which allows 3000 ms. Only a
    // complete write counts as sent.
    return m_hComm->Write(line.data(), line.size(), static_cast<uint32_t>(kByteWriteTimeoutMs * line.size())) ==
           line.size();
}
