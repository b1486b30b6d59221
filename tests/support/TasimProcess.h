#pragma once
// Runs the tasim executable on a pseudo-terminal for the length of a scope.
#include <signal.h>

#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"

class TasimProcess {
public:
    // Starts `executable` with `args`; true once it has named its device on
    // its first line. Its standard error is kept for StandardError().
    bool Start(const std::string& executable, std::vector<std::string> args) {
        args.insert(args.begin(), executable);
        testsupport::ChildOptions options;
        options.out = testsupport::Stream::Pipe;
        options.err = testsupport::Stream::Pipe;
        if (!m_process.Start(std::move(args), options)) return false;
        m_device.clear();
        return m_process.ReadLine(&m_device) && !m_device.empty();
    }

    // Sends signal (none for 0) and returns the exit status, 128 + the
    // signal when one ended it.
    int Stop(int signal = SIGTERM) { return m_process.Stop(signal); }

    // What it wrote on standard error, once it has ended.
    std::string StandardError() { return m_process.ReadAllError(); }

    const std::string& Device() const { return m_device; }

private:
    testsupport::ChildProcess m_process;
    std::string m_device;
};
