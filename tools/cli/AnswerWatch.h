#pragma once
// Notes every "ERROR" and "NO CARRIER" the adapter answers, with the command
// line it answered, so that quilmo-cli leaves no refusal unsaid. It sees the
// bytes on the serial port itself, since the link passes only the lines a
// command waits for on to its reply log.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "link/ComLink.h"
#include "platform/serial/SerialPort.h"

class CAnswerWatch {
public:
    void Sent(std::string_view bytes);
    void Received(std::string_view bytes);
    // Forgets what was seen, e.g. the answers of ports tried by detection.
    void Clear();
    // One line on standard error per refusal; the exit code, made 1 when
    // there was any.
    int Report(int code) const;

    // Makes every port the link opens from now on report to this watch.
    void Attach(CComLink& link);

private:
    std::string m_sending, m_lastCommand, m_receiving;
    std::vector<std::string> m_refusals;
};

// A serial port that shows its traffic to a watch.
class CWatchedPort : public platform::SerialPort {
public:
    CWatchedPort(std::unique_ptr<platform::SerialPort> port, CAnswerWatch& watch)
        : m_port(std::move(port)), m_watch(watch) {}

    bool Configure(const platform::LineSettings& settings) override;
    int Read(char* buffer, size_t size) override;
    size_t Write(const char* data, size_t size, uint32_t timeoutMs) override;
    platform::WaitResult WaitReadable(uint32_t timeoutMs) override { return m_port->WaitReadable(timeoutMs); }
    void SetDtr(bool on) override { m_port->SetDtr(on); }
    void SetRts(bool on) override { m_port->SetRts(on); }
    void Purge() override { m_port->Purge(); }
    bool HasVanished() const override { return m_port->HasVanished(); }

private:
    std::unique_ptr<platform::SerialPort> m_port;
    CAnswerWatch& m_watch;
};
