#pragma once
// The serial port as the program sees it: open, configure, read what is
// waiting, write, wait for data, modem lines, purge, close. One implementation
// drives a real device through termios, another talks to an in-process peer.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace platform {

// Why an open or configure failed; kept for messages on standard error.
enum class PortError {
    None,
    NotFound,          // no such device
    PermissionDenied,  // EACCES; `detail` names the group that may read and
                       // write the device, empty when none may (root only)
    Busy,              // EBUSY, or the lock is held by another program
    NotSerial,         // a phantom UART or something that is no tty
    ConfigFailed,      // the line settings did not read back as applied
    Io,                // any other system error; `detail` has its text
};

struct PortStatus {
    PortStatus() = default;
    PortStatus(PortError error, std::string detail = {}, std::string path = {})
        : error(error), detail(std::move(detail)), path(std::move(path)) {}

    PortError error = PortError::None;
    std::string detail;
    std::string path;  // the device tried, when known
};

// One line for a person: what `device` (a port name such as "COM1") is and
// why it could not be used, with how to get access where that helps.
std::string DescribePortStatus(const std::string& device, const PortStatus& status);

// The status for a failed open(2) or flock(2) of `path` with error `err`.
// A permission failure names the device's group only when the group bits
// allow reading and writing, since joining any other group would not help.
PortStatus StatusForOpenError(int err, const std::string& path);

enum class Parity { None, Odd, Even };

struct LineSettings {
    uint32_t baudRate = 19200;
    int dataBits = 8;
    Parity parity = Parity::None;
    int stopBits = 1;
    bool rtsCtsFlowControl = true;
    bool xonXoffFlowControl = false;
};

// Result of waiting for received data.
enum class WaitResult {
    Ready,    // at least one byte can be read now
    Timeout,  // nothing arrived within the time given
    Vanished, // the device hung up or failed (EIO, POLLHUP): it will not come back
};

class SerialPort {
public:
    virtual ~SerialPort() = default;

    // Applies the settings and reads them back; false (and LastStatus() says
    // why) when the device refused them or reports something else.
    virtual bool Configure(const LineSettings& settings) = 0;

    // Reads at most `size` waiting bytes without blocking. Returns the count
    // (0 when nothing is waiting) or -1 on a failed read; HasVanished() then
    // tells whether the device is gone for good.
    virtual int Read(char* buffer, size_t size) = 0;

    // Writes the bytes, waiting at most `timeoutMs` for the driver to accept
    // them. Returns the number written; less than `size` on time-out or failure.
    virtual size_t Write(const char* data, size_t size, uint32_t timeoutMs) = 0;

    // Sleeps until data is readable, the device vanishes, or `timeoutMs` has
    // passed. Never spins.
    virtual WaitResult WaitReadable(uint32_t timeoutMs) = 0;

    virtual void SetDtr(bool on) = 0;
    virtual void SetRts(bool on) = 0;

    // Discards both queues.
    virtual void Purge() = 0;

    // True once the device has hung up or failed for good.
    virtual bool HasVanished() const = 0;

    const PortStatus& LastStatus() const { return m_status; }

protected:
    PortStatus m_status;
};

// Opens the device at `path` for exclusive use (flock and TIOCEXCL), without
// becoming its controlling terminal. On failure returns null and fills
// `status` with the cause. With `rejectPhantomUart`, a port whose UART type
// the kernel reports as unknown counts as not serial.
std::unique_ptr<SerialPort> OpenTermiosPort(const std::string& path, PortStatus& status,
                                            bool rejectPhantomUart = false);

}  // namespace platform
