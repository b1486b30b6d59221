#pragma once
// A virtual X server for end-to-end tests, driven with xdotool and the
// other X command-line tools.
#include <string>

#include "tests/support/ChildProcess.h"
#include "tests/support/Waiting.h"

namespace xvfb {

inline bool OnPath(const std::string& program) {
    return testsupport::Run({"/bin/sh", "-c", "command -v \"$0\"", program}).code == 0;
}

class Session {
public:
    Session() = default;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    static bool Available() { return OnPath("Xvfb") && OnPath("xdotool"); }

    // Starts Xvfb on a display it finds free itself (-displayfd): tests that
    // run at the same time never share a display. True once it is ready.
    // screen is WIDTHxHEIGHTxDEPTH; dpi, when given, its resolution.
    // -noreset: by default the server resets each time its last client
    // leaves, and a program that connects during that reset is turned away;
    // the tests start programs while their tools come and go.
    bool Start(const std::string& screen = "1024x768x24", int dpi = 0) {
        testsupport::ChildOptions options;
        options.out = testsupport::Stream::Pipe;
        options.err = testsupport::Stream::Null;
        std::vector<std::string> args = {"Xvfb", "-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"};
        if (dpi > 0) args.insert(args.end(), {"-dpi", std::to_string(dpi)});
        if (!m_xvfb.Start(args, options)) return false;
        std::string number;
        if (!m_xvfb.ReadLine(&number) || number.empty()) return false;
        m_display = ":" + number;
        return true;
    }

    void Stop() { m_xvfb.Stop(); }

    // Starts openbox on the display and waits until it has finished its
    // start-up (its theme is loaded, _OB_THEME on the root): a window mapped
    // earlier may never be managed.
    bool StartOpenbox(testsupport::ChildProcess& wm) const {
        return wm.Start({"openbox", "--sm-disable"}, On()) &&
               testsupport::WaitUntil([&] { return Run("xprop -root _OB_THEME").find("= \"") != std::string::npos; });
    }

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
    std::string m_display;
    testsupport::ChildProcess m_xvfb;
};

}  // namespace xvfb
