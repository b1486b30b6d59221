#pragma once
// An in-process serial port whose far end is a SerialPeer object: what the
// program writes goes to the peer, what the peer answers becomes readable,
// possibly paced over time. Time comes from the current Clock, so a virtual
// clock makes waits instant and exact.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/serial/SerialPort.h"

namespace platform {

class SerialPeer {
public:
    virtual ~SerialPeer() = default;
    // Bytes written by the program, at time `nowMs`.
    virtual void OnHostBytes(std::string_view bytes, uint64_t nowMs) = 0;
    // Bytes that have reached the program's side by `nowMs`; removes them.
    virtual std::string TakeOutput(uint64_t nowMs) = 0;
    // Earliest time at which more output will be ready; UINT64_MAX for none.
    virtual uint64_t NextOutputTimeMs() const = 0;
    // The peer has hung up: the port reports itself vanished once drained.
    virtual bool HasHungUp() const { return false; }
};

class SimulatedPort : public SerialPort {
public:
    explicit SimulatedPort(SerialPeer& peer);

    bool Configure(const LineSettings& settings) override;
    int Read(char* buffer, size_t size) override;
    size_t Write(const char* data, size_t size, uint32_t timeoutMs) override;
    WaitResult WaitReadable(uint32_t timeoutMs) override;
    void SetDtr(bool on) override { m_dtr = on; }
    void SetRts(bool on) override { m_rts = on; }
    void Purge() override;
    bool HasVanished() const override;

    bool Dtr() const { return m_dtr; }
    bool Rts() const { return m_rts; }
    const LineSettings& Settings() const { return m_settings; }
    // Makes the next reads fail, as a driver error would.
    void FailNextReads(int count) { m_failReads = count; }

private:
    void Pull();

    SerialPeer& m_peer;
    std::string m_rx;
    LineSettings m_settings;
    bool m_dtr = false;
    bool m_rts = false;
    int m_failReads = 0;
};

}  // namespace platform
