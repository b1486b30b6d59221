#include "tools/tasim/PtyServer.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace tasim {
namespace {

constexpr uint64_t kSaveQuietUs = 1000000;
constexpr uint64_t kHostReadLimitUs = 2000000;
constexpr uint64_t kPacedWakeUs = 2000;

uint64_t NowUs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<uint64_t>(ts.tv_sec) * 1000000u + static_cast<uint64_t>(ts.tv_nsec) / 1000u;
}

std::string ErrorText(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

}  // namespace

PtyServer::~PtyServer() {
    if (m_inotify >= 0) close(m_inotify);
    if (m_slave >= 0) close(m_slave);
    if (m_master >= 0) close(m_master);
}

bool PtyServer::Open(std::string& error) {
    m_master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_master < 0) {
        error = ErrorText("posix_openpt");
        return false;
    }
    char name[128];
    if (grantpt(m_master) != 0 || unlockpt(m_master) != 0 || ptsname_r(m_master, name, sizeof name) != 0) {
        error = ErrorText("cannot prepare the pseudo-terminal");
        return false;
    }
    m_devicePath = name;
    m_slave = open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_slave < 0) {
        error = ErrorText("cannot open the device");
        return false;
    }
    int flags = fcntl(m_master, F_GETFL);
    if (flags < 0 || fcntl(m_master, F_SETFL, flags | O_NONBLOCK) != 0) {
        error = ErrorText("cannot make the pseudo-terminal non-blocking");
        return false;
    }
    if (!ConfigureRaw(error)) return false;
    WatchDevice();
    return true;
}

bool PtyServer::ConfigureRaw(std::string& error) {
    termios settings{};
    if (tcgetattr(m_slave, &settings) != 0) {
        error = ErrorText("tcgetattr");
        return false;
    }
    cfmakeraw(&settings);
    settings.c_cflag |= CLOCAL | CREAD;
    cfsetispeed(&settings, B19200);
    cfsetospeed(&settings, B19200);
    if (tcsetattr(m_slave, TCSANOW, &settings) != 0) {
        error = ErrorText("tcsetattr");
        return false;
    }
    return true;
}

// Opens and closes of the device by others are seen through inotify; the
// simulator's own descriptor was opened before the watch and is not counted.
void PtyServer::WatchDevice() {
    m_inotify = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_inotify >= 0 &&
        inotify_add_watch(m_inotify, m_devicePath.c_str(), IN_OPEN | IN_CLOSE_WRITE | IN_CLOSE_NOWRITE) < 0) {
        close(m_inotify);
        m_inotify = -1;
    }
}

PtyServer::StopReason PtyServer::Run(const volatile int& stopRequested, const std::function<void()>& saveState) {
    sigset_t waitMask;
    sigprocmask(SIG_SETMASK, nullptr, &waitMask);
    sigdelset(&waitMask, SIGINT);
    sigdelset(&waitMask, SIGTERM);
    sigdelset(&waitMask, SIGHUP);
    uint64_t savedVersion = m_engine.StateVersion();
    uint64_t lastInputUs = NowUs();
    while (!stopRequested) {
        if (!WriteArrived()) return StopReason::Failure;
        if (m_engine.HasHungUp() && m_schedule.Empty() && m_unwritten.empty()) {
            HangUp();
            return StopReason::HangUp;
        }
        uint64_t nowUs = NowUs();
        bool saveDue = m_engine.StateVersion() != savedVersion;
        if (saveDue && nowUs - lastInputUs >= kSaveQuietUs) {
            saveState();
            savedVersion = m_engine.StateVersion();
            saveDue = false;
        }
        pollfd fds[2] = {{m_master, static_cast<short>(POLLIN | (m_unwritten.empty() ? 0 : POLLOUT)), 0},
                         {m_inotify, POLLIN, 0}};
        int timeoutUs = PollTimeoutUs(nowUs, lastInputUs, saveDue);
        timespec timeout{timeoutUs / 1000000, static_cast<long>(timeoutUs % 1000000) * 1000};
        int ready = ppoll(fds, m_inotify >= 0 ? 2 : 1, timeoutUs < 0 ? nullptr : &timeout, &waitMask);
        if (ready < 0) {
            if (errno == EINTR) continue;
            m_failure = ErrorText("poll");
            return StopReason::Failure;
        }
        if (fds[1].revents & POLLIN) OnDeviceEvents();
        if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            if (!ReadHost()) return StopReason::Failure;
            lastInputUs = NowUs();
        }
    }
    return StopReason::Signal;
}

int PtyServer::PollTimeoutUs(uint64_t nowUs, uint64_t lastInputUs, bool saveDue) const {
    uint64_t wakeUs = UINT64_MAX;
    if (m_unwritten.empty()) wakeUs = m_schedule.NextArrivalUs();
    // Paced bytes are written a few at a time rather than one wake-up per
    // byte: the rate stays exact, the host sees them at most 2 ms later.
    if (wakeUs != UINT64_MAX && wakeUs > nowUs && m_schedule.Paced()) wakeUs = std::max(wakeUs, nowUs + kPacedWakeUs);
    if (saveDue) wakeUs = std::min(wakeUs, lastInputUs + kSaveQuietUs);
    if (wakeUs == UINT64_MAX) return -1;
    if (wakeUs <= nowUs) return 0;
    return static_cast<int>(std::min<uint64_t>(wakeUs - nowUs, INT_MAX));
}

bool PtyServer::ReadHost() {
    char buffer[4096];
    ssize_t n = read(m_master, buffer, sizeof buffer);
    if (n < 0) {
        if (errno == EAGAIN || errno == EINTR) return true;
        if (errno == EIO) return ReopenDevice();
        m_failure = ErrorText("read from the pseudo-terminal");
        return false;
    }
    if (n == 0) return true;
    m_engine.OnHostBytes(std::string_view(buffer, static_cast<size_t>(n)));
    m_schedule.Push(m_engine.TakeOutput(), NowUs());
    return true;
}

// EIO means no descriptor of the device is open: ours was hung up (a
// vhangup by a session that had the device as its terminal). Opening it
// again restores the line; the pause keeps a device that keeps failing from
// turning the loop into a spin.
bool PtyServer::ReopenDevice() {
    poll(nullptr, 0, 50);
    if (m_slave >= 0) close(m_slave);
    m_slave = open(m_devicePath.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    std::string error;
    if (m_slave < 0 || !ConfigureRaw(error)) {
        m_failure = m_slave < 0 ? ErrorText("cannot reopen the device") : error;
        return false;
    }
    return true;
}

bool PtyServer::WriteArrived() {
    m_unwritten += m_schedule.TakeArrived(NowUs());
    while (!m_unwritten.empty()) {
        ssize_t n = write(m_master, m_unwritten.data(), m_unwritten.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            if (errno == EAGAIN) return true;
            m_failure = ErrorText("write to the pseudo-terminal");
            return false;
        }
        m_unwritten.erase(0, static_cast<size_t>(n));
    }
    return true;
}

// When the last other user has closed the device, the reply bytes nobody
// read are gone, as on a real line, and the exclusive mode the program set
// must not outlive it: the kernel only clears it at the final close, which
// the simulator's own descriptor prevents.
void PtyServer::OnDeviceEvents() {
    alignas(inotify_event) char buffer[4096];
    ssize_t n = 0;
    while ((n = read(m_inotify, buffer, sizeof buffer)) > 0) {
        for (char* p = buffer; p < buffer + n;) {
            auto* event = reinterpret_cast<inotify_event*>(p);
            if (event->mask & IN_OPEN) ++m_otherOpens;
            if (event->mask & (IN_CLOSE_WRITE | IN_CLOSE_NOWRITE)) --m_otherOpens;
            p += sizeof(inotify_event) + event->len;
        }
    }
    if (m_otherOpens <= 0) {
        m_otherOpens = 0;
        ioctl(m_slave, TIOCNXCL);
        tcflush(m_slave, TCIOFLUSH);
        m_schedule.Clear();
        m_unwritten.clear();
    }
}

// Gives the program the chance to read the last reply before the line
// drops, for a bounded time. Bytes written to the master reach the device's
// input queue a moment later, so the queue must stay empty for a while.
void PtyServer::WaitUntilHostHasRead() {
    constexpr int kQuietChecks = 5;
    uint64_t limit = NowUs() + kHostReadLimitUs;
    int quiet = 0;
    while (quiet < kQuietChecks && NowUs() < limit) {
        poll(nullptr, 0, 10);
        int waiting = 0;
        if (ioctl(m_slave, FIONREAD, &waiting) != 0) break;
        quiet = waiting == 0 ? quiet + 1 : 0;
    }
}

void PtyServer::HangUp() {
    WaitUntilHostHasRead();
    close(m_master);
    m_master = -1;
    close(m_slave);
    m_slave = -1;
}

}  // namespace tasim
