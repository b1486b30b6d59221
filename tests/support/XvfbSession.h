#pragma once
// A virtual X server for end-to-end tests, driven with xdotool and the
// other X command-line tools.
#include <sys/stat.h>

#include <string>

#include "tests/support/ChildProcess.h"
#include "tests/support/Waiting.h"

namespace xvfb {

inline bool OnPath(const std::string& program) {
    return testsupport::Run({"/bin/sh", "-c", "command -v \"$0\"", program}).code == 0;
}

inline bool Exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

class Session {
public:
    Session() = default;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    static bool Available() { return OnPath("Xvfb") && OnPath("xdotool"); }

    // Starts Xvfb on the first free display from firstDisplay on; true once
    // its socket exists.
    bool Start(int firstDisplay) {
        for (int n = firstDisplay; n < firstDisplay + 100 && m_display.empty(); ++n) {
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
            if (!Exists("/tmp/.X" + std::to_string(n) + "-lock") && !Exists(socket)) {
                m_display = ":" + std::to_string(n);
                m_socket = socket;
            }
        }
        if (m_display.empty()) return false;
        testsupport::ChildOptions quiet;
        quiet.out = quiet.err = testsupport::Stream::Null;
        return m_xvfb.Start({"Xvfb", m_display, "-screen", "0", "1024x768x24", "-nolisten", "tcp"}, quiet) &&
               testsupport::WaitUntil([&] { return Exists(m_socket); });
    }

    void Stop() { m_xvfb.Stop(); }

    const std::string& Display() const { return m_display; }

    // The options that start a program on the display, its output and
    // error thrown away.
    testsupport::ChildOptions On() const {
        testsupport::ChildOptions options;
        options.env = {"DISPLAY=" + m_display};
        options.out = options.err = testsupport::Stream::Null;
        return options;
    }

    // Runs a command line on the display and returns its standard output.
    std::string Run(const std::string& command) const {
        return testsupport::RunShell("DISPLAY=" + m_display + " " + command + " 2>/dev/null").out;
    }

    // The id of the first visible window whose title is exactly title,
    // waiting for it; empty when none appears.
    std::string FindByTitle(const std::string& title) const {
        std::string id;
        testsupport::WaitUntil([&] {
            const std::string ids = Run("xdotool search --onlyvisible --name '^" + title + "$'");
            id = ids.substr(0, ids.find('\n'));
            return !id.empty();
        });
        return id;
    }

private:
    std::string m_display, m_socket;
    testsupport::ChildProcess m_xvfb;
};

}  // namespace xvfb
