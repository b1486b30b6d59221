#pragma once
// A private D-Bus session bus with the accessibility bus behind it, as a
// desktop session has them: dbus-daemon for the session, and
// at-spi-bus-launcher, started by the session bus when asked for
// org.a11y.Bus, for the accessibility bus and its registry. Programs given
// Env() find the accessibility bus through it; the desktop's own buses are
// never touched.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "tests/support/ChildProcess.h"

namespace testsupport {

class AccessibilityBus {
public:
    AccessibilityBus() = default;
    AccessibilityBus(const AccessibilityBus&) = delete;
    AccessibilityBus& operator=(const AccessibilityBus&) = delete;
    ~AccessibilityBus() { Stop(); }

    static bool Available() {
        return RunShell("command -v dbus-daemon && command -v dbus-send && test -x " + std::string(kLauncher)).code == 0;
    }

    // Starts the session bus, switches accessibility on (as a desktop's
    // accessibility setting does) and waits until the accessibility bus
    // answers. False, with the reason in *why, when either does not start.
    bool Start(std::string* why) {
        char pattern[] = "/tmp/quilmo-a11y-bus-XXXXXX";
        if (!mkdtemp(pattern)) {
            *why = "no temporary folder";
            return false;
        }
        m_runtimeDir = pattern;
        ChildOptions options;
        options.out = Stream::Pipe;
        options.err = Stream::Null;
        // The launcher inherits the daemon's environment. Without DISPLAY it
        // leaves the root window of the desktop's own X server alone, and it
        // puts its bus's socket in the runtime folder, here a folder of this
        // bus's own.
        if (!m_daemon.Start({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "AT_SPI_BUS_ADDRESS",
                             "XDG_RUNTIME_DIR=" + m_runtimeDir, "dbus-daemon", "--session", "--nofork",
                             "--print-address=1"},
                            options) ||
            !m_daemon.ReadLine(&m_address) || m_address.empty()) {
            *why = "dbus-daemon --session did not start";
            return false;
        }
        Send("org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true");
        const RunResult reply = Send("org.a11y.Bus.GetAddress");
        const size_t quote = reply.out.find("\"unix:");
        if (reply.code != 0 || quote == std::string::npos) {
            *why = "the accessibility bus did not start (" + std::string(kLauncher) + "): " + reply.err;
            return false;
        }
        m_a11yAddress = reply.out.substr(quote + 1, reply.out.find('"', quote + 1) - quote - 1);
        return true;
    }

    // Ends the session bus; the launcher and its bus end with it.
    void Stop() {
        m_daemon.Stop();
        if (!m_runtimeDir.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(m_runtimeDir, ignored);
        }
        m_runtimeDir.clear();
    }

    // The environment entries that put a program on these buses.
    std::vector<std::string> Env() const { return {"DBUS_SESSION_BUS_ADDRESS=" + m_address}; }

    const std::string& Address() const { return m_address; }
    const std::string& AccessibilityAddress() const { return m_a11yAddress; }

private:
    static constexpr const char* kLauncher = "/usr/libexec/at-spi-bus-launcher";

    RunResult Send(const std::string& call) const {
        return RunShell("DBUS_SESSION_BUS_ADDRESS='" + m_address + "' dbus-send --session --print-reply " +
                        "--reply-timeout=20000 --dest=org.a11y.Bus /org/a11y/bus " + call);
    }

    ChildProcess m_daemon;
    std::string m_address, m_a11yAddress, m_runtimeDir;
};

}  // namespace testsupport
