// The serial port on a real device through termios.
#include <fcntl.h>
#include <grp.h>
#include <linux/serial.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "platform/serial/SerialPort.h"
#include "platform/system/Tick.h"

namespace platform {
namespace {

// Only these rates map to a constant. Any other gives B0, which Configure rejects as an
// unsupported speed.
speed_t SpeedConstant(uint32_t baud) {
    switch (baud) {
        case 1200: return B1200;
        case 2400: return B2400;
        case 4800: return B4800;
        case 9600: return B9600;
        case 19200: return B19200;
        case 38400: return B38400;
        case 57600: return B57600;
        case 115200: return B115200;
        default: return B0;
    }
}

// The group that may read and write the device, or empty.
std::string ReadWriteGroupOf(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return {};
    // Both group bits are needed: mode 0660 yields the group, 0640 yields empty. A gid missing
    // from the group database is returned as its number.
    if ((st.st_mode & (S_IRGRP | S_IWGRP)) != (S_IRGRP | S_IWGRP)) return {};
    if (group* g = getgrgid(st.st_gid)) return g->gr_name;
    return std::to_string(st.st_gid);
}

// Owns the descriptor. The destructor discards both queues with tcflush before closing, so unsent
// output is dropped rather than drained.
class TermiosPort : public SerialPort {
public:
    explicit TermiosPort(int fd) : m_fd(fd) {}
    ~TermiosPort() override {
        if (m_fd >= 0) {
            tcflush(m_fd, TCIOFLUSH);
            close(m_fd);
        }
    }

    bool Configure(const LineSettings& settings) override;
    int Read(char* buffer, size_t size) override;
    size_t Write(const char* data, size_t size, uint32_t timeoutMs) override;
    WaitResult WaitReadable(uint32_t timeoutMs) override;
    void SetDtr(bool on) override { SetModemLine(TIOCM_DTR, on); }
    void SetRts(bool on) override { SetModemLine(TIOCM_RTS, on); }
    void Purge() override { tcflush(m_fd, TCIOFLUSH); }
    bool HasVanished() const override { return m_vanished; }

private:
    void SetModemLine(int bit, bool on) {
        // A pseudo-terminal has no modem lines and answers ENOTTY: not an error.
        ioctl(m_fd, on ? TIOCMBIS : TIOCMBIC, &bit);
    }
    bool WaitWritable(uint32_t timeoutMs);

    // m_vanished is never cleared once set; Read, Write and WaitReadable all stop early on it.
    int m_fd;
    bool m_vanished = false;
};

bool TermiosPort::Configure(const LineSettings& settings) {
    termios tio{};
    // Starts from the device's current attributes, so fields not set below keep their values.
    if (tcgetattr(m_fd, &tio) != 0) {
        m_status = {PortError::Io, std::strerror(errno)};
        return false;
    }
    speed_t speed = SpeedConstant(settings.baudRate);
    if (speed == B0) {
        m_status = {PortError::ConfigFailed, "unsupported speed"};
        return false;
    }
    // Raw mode: no echo, no line editing, no character translation. The control bits are then set
    // explicitly.
    cfmakeraw(&tio);
    cfsetispeed(&tio, speed);
    cfsetospeed(&tio, speed);
    // Every bit decided here is cleared first, so parity or flow control from an earlier Configure
    // does not linger.
    tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
    // CLOCAL ignores the modem status lines, so a missing carrier does not block; CREAD enables
    // the receiver.
    tio.c_cflag |= CREAD | CLOCAL;
    // Any dataBits other than 7 means 8, and any stopBits other than 2 means 1.
    tio.c_cflag |= settings.dataBits == 7 ? CS7 : CS8;
    if (settings.parity != Parity::None) tio.c_cflag |= PARENB | (settings.parity == Parity::Odd ? PARODD : 0);
    if (settings.stopBits == 2) tio.c_cflag |= CSTOPB;
    if (settings.rtsCtsFlowControl) tio.c_cflag |= CRTSCTS;
    tio.c_iflag &= ~(IXON | IXOFF | IXANY);
    if (settings.xonXoffFlowControl) tio.c_iflag |= IXON | IXOFF;
    // The usual DC1 and DC3 characters for XON/XOFF.
    tio.c_cc[VSTART] = 0x11;
    tio.c_cc[VSTOP] = 0x13;
    // With VMIN 0 a tty read returns 0 when nothing is waiting, which could
    // not be told from a hang-up; with VMIN 1 and O_NONBLOCK it says EAGAIN.
    tio.c_cc[VMIN] = 1;
    tio.c_cc[VTIME] = 0;
    if (tcsetattr(m_fd, TCSANOW, &tio) != 0) {
        m_status = {PortError::ConfigFailed, std::strerror(errno)};
        return false;
    }
    // tcsetattr succeeds if any part was applied: read back what counts.
    termios back{};
    // Only the speeds and the size, parity, stop-bit and RTS/CTS bits are compared. The XON/XOFF
    // input flags are not read back.
    const tcflag_t kCheckedFlags = CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS;
    if (tcgetattr(m_fd, &back) != 0 || cfgetospeed(&back) != speed || cfgetispeed(&back) != speed ||
        (back.c_cflag & kCheckedFlags) != (tio.c_cflag & kCheckedFlags)) {
        m_status = {PortError::ConfigFailed, "settings did not read back as applied"};
        return false;
    }
    // Success clears any earlier failure, so LastStatus reflects only this call.
    m_status = {};
    return true;
}

int TermiosPort::Read(char* buffer, size_t size) {
    if (m_vanished) return -1;
    for (;;) {
        ssize_t n = read(m_fd, buffer, size);
        if (n > 0) return static_cast<int>(n);
        if (n == 0) {  // end of file after readiness: the line hung up
            m_vanished = true;
            return -1;
        }
        if (errno == EINTR) continue;
        // Nothing waiting: returns 0 and leaves m_status as it was.
        if (errno == EAGAIN || errno == EWOULDBLOCK) return 0;
        // These errors mean the device is gone for good. Any other error fails only this read.
        if (errno == EIO || errno == ENXIO || errno == ENODEV) m_vanished = true;
        m_status = {PortError::Io, std::strerror(errno)};
        return -1;
    }
}

bool TermiosPort::WaitWritable(uint32_t timeoutMs) {
    pollfd p{m_fd, POLLOUT, 0};
    int r;
    do {
        r = poll(&p, 1, static_cast<int>(timeoutMs));
    } while (r < 0 && errno == EINTR);
    // A hang-up or error marks the port vanished. A plain timeout (r == 0) returns false without
    // marking it.
    if (r > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL))) m_vanished = true;
    return r > 0 && (p.revents & POLLOUT);
}

size_t TermiosPort::Write(const char* data, size_t size, uint32_t timeoutMs) {
    size_t done = 0;
    // Each EAGAIN waits up to timeoutMs again, so the whole call can take longer than timeoutMs
    // when the driver accepts bytes a little at a time.
    while (done < size && !m_vanished) {
        ssize_t n = write(m_fd, data + done, size - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!WaitWritable(timeoutMs)) break;
            continue;
        }
        if (n < 0 && (errno == EIO || errno == ENXIO || errno == ENODEV)) m_vanished = true;
        // Reached on a write of 0 bytes or on any other error; the count written so far is
        // returned.
        break;
    }
    return done;
}

WaitResult TermiosPort::WaitReadable(uint32_t timeoutMs) {
    if (m_vanished) return WaitResult::Vanished;
    pollfd p{m_fd, POLLIN, 0};
    timespec before{}, after{};
    clock_gettime(CLOCK_MONOTONIC, &before);
    int r = 0;
    for (uint32_t left = timeoutMs;;) {
        // Example: 250 ms is polled as 100, 100 and 50, with the hook between slices. A timeout of
        // 0 makes one poll, since slice equals left.
        const uint32_t slice = left < kBlockingSliceMs ? left : kBlockingSliceMs;
        do {
            r = poll(&p, 1, static_cast<int>(slice));
        } while (r < 0 && errno == EINTR);
        // Stops on readiness, on a poll error, or after the last slice.
        if (r != 0 || slice == left) break;
        left -= slice;
        NoteBlocked();
    }
    // A reply that keeps coming line by line is a wait too.
    NoteBlocked();
    clock_gettime(CLOCK_MONOTONIC, &after);
    // A virtual clock only moves when told: let it see the time really spent.
    if (CurrentClock().IsVirtual()) {
        // The poll really blocks even under a virtual clock, so the measured time, clamped at 0,
        // is added to it.
        int64_t spent = (after.tv_sec - before.tv_sec) * 1000 + (after.tv_nsec - before.tv_nsec) / 1000000;
        CurrentClock().SleepMs(static_cast<uint32_t>(spent > 0 ? spent : 0));
    }
    // A poll error (r < 0) is reported as Timeout, like an expired wait.
    if (r <= 0) return WaitResult::Timeout;
    if (p.revents & POLLIN) return WaitResult::Ready;
    // Data still waiting takes precedence, so the port is marked vanished only when POLLIN is not
    // set.
    m_vanished = true;  // POLLHUP, POLLERR or POLLNVAL with nothing left to read
    return WaitResult::Vanished;
}

bool IsPhantomUart(int fd) {
    serial_struct info{};
    // A device that does not answer TIOCGSERIAL is not treated as a phantom.
    if (ioctl(fd, TIOCGSERIAL, &info) != 0) return false;
    return info.type == PORT_UNKNOWN;
}

}  // namespace

PortStatus StatusForOpenError(int err, const std::string& path) {
    switch (err) {
        case ENOENT: case ENODEV: case ENXIO: case ENOTDIR: return {PortError::NotFound, {}, path};
        case EACCES: case EPERM: return {PortError::PermissionDenied, ReadWriteGroupOf(path), path};
        // With LOCK_NB, flock fails with EWOULDBLOCK when another process holds the lock.
        case EBUSY: case EWOULDBLOCK: return {PortError::Busy, {}, path};
        default: return {PortError::Io, std::strerror(err), path};
    }
}

std::unique_ptr<SerialPort> OpenTermiosPort(const std::string& path, PortStatus& status, bool rejectPhantomUart) {
    // O_NONBLOCK keeps the open from waiting for carrier and makes Read and Write non-blocking,
    // which both rely on. O_CLOEXEC keeps the descriptor out of programs this process starts.
    int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        status = StatusForOpenError(errno, path);
        return nullptr;
    }
    if (!isatty(fd) || (rejectPhantomUart && IsPhantomUart(fd))) {
        close(fd);
        status = {PortError::NotSerial, {}, path};
        return nullptr;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // The status is built before close so that close cannot overwrite errno.
        status = StatusForOpenError(errno, path);
        close(fd);
        return nullptr;
    }
    // A device that does not support TIOCEXCL answers ENOTTY and is still accepted.
    if (ioctl(fd, TIOCEXCL) != 0 && errno != ENOTTY) {
        status = StatusForOpenError(errno, path);
        close(fd);
        return nullptr;
    }
    status = {};
    // The port keeps the device's existing line settings until Configure is called.
    return std::make_unique<TermiosPort>(fd);
}

}  // namespace platform
