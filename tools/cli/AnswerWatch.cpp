/*
 * Watches a serial link's raw traffic to collect every "ERROR" or "NO CARRIER" line the adapter
 * sends, together with the last command line sent before it. Attach wraps the link's port opener,
 * so each opened port becomes a CWatchedPort. That port passes written bytes to Sent and read
 * bytes to Received. Report prints the refusals and adjusts the exit code.
 */
#include "tools/cli/AnswerWatch.h"

#include <cstdio>

#include "platform/text/Cp932.h"

void CAnswerWatch::Sent(std::string_view bytes) {
    for (char c : bytes) {
        if (c == '\r') {
            // A carriage return ends a command line. Only the latest finished line is kept as the
            // context for the next refusal.
            m_lastCommand = m_sending;
            m_sending.clear();
        } else {
            m_sending += c;
        }
    }
}

void CAnswerWatch::Received(std::string_view bytes) {
    for (char c : bytes) {
        if (c != '\r' && c != '\n') {
            // Line text is capped at kTextBufferSize. A longer line is cut short and never equals
            // either refusal word.
            if (m_receiving.size() < kTextBufferSize) m_receiving += c;
            continue;
        }
        // Either line end finishes a line, so a CR LF pair also yields an empty line, which
        // matches nothing.
        if (m_receiving == "ERROR" || m_receiving == "NO CARRIER") {
            m_refusals.push_back(m_receiving + (m_lastCommand.empty() ? "" : " to " + m_lastCommand));
        }
        m_receiving.clear();
    }
}

void CAnswerWatch::Clear() {
    m_sending.clear();
    m_lastCommand.clear();
    m_receiving.clear();
    m_refusals.clear();
}

int CAnswerWatch::Report(int code) const {
    for (const std::string& refusal : m_refusals) {
        std::fprintf(stderr, "quilmo-cli: the adapter answered %s\n", platform::Cp932ToUtf8(refusal.c_str()).c_str());
    }
    // A nonzero code is kept as it is. Code 0 becomes 1 only when there was a refusal.
    return m_refusals.empty() || code != 0 ? code : 1;
}

void CAnswerWatch::Attach(CComLink& link) {
    // The previous opener is captured by value so that its behaviour is kept. The watch is
    // captured by reference, so it has to outlive every port opened this way.
    link.m_openPort = [open = link.m_openPort, this](int nComPort, platform::PortStatus& status)
        -> std::unique_ptr<platform::SerialPort> {
        std::unique_ptr<platform::SerialPort> port = open(nComPort, status);
        if (!port) return nullptr;
        return std::make_unique<CWatchedPort>(std::move(port), *this);
    };
}

bool CWatchedPort::Configure(const platform::LineSettings& settings) {
    const bool configured = m_port->Configure(settings);
    m_status = m_port->LastStatus();
    return configured;
}

int CWatchedPort::Read(char* buffer, size_t size) {
    const int count = m_port->Read(buffer, size);
    // Only bytes actually read are shown to the watch. A count of 0 or below adds nothing.
    if (count > 0) m_watch.Received({buffer, static_cast<size_t>(count)});
    m_status = m_port->LastStatus();
    return count;
}

size_t CWatchedPort::Write(const char* data, size_t size, uint32_t timeoutMs) {
    const size_t written = m_port->Write(data, size, timeoutMs);
    // Only the bytes the port accepted count as sent.
    m_watch.Sent({data, written});
    return written;
}
