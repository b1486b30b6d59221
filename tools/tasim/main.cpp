// tasim: the terminal adapter simulator on a pseudo-terminal. It names
// itself as it was called: tasim in the build folder, quilmo-tasim installed.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "tools/tasim/Engine.h"
#include "tools/tasim/Options.h"
#include "tools/tasim/PtyServer.h"
#include "tools/tasim/StateFile.h"

namespace {

// Set to 1 by the stop handler and handed to the server's Run as the flag it watches; volatile
// int, since it is written from signal context.
volatile int g_stopRequested = 0;
std::string g_name = "tasim";

// A line on standard error, behind the name the program was called by.
void Complain(const std::string& text) { std::fprintf(stderr, "%s: %s\n", g_name.c_str(), text.c_str()); }

void OnStopSignal(int) { g_stopRequested = 1; }

// Signals stay blocked except while the server waits, so a stop request
// always ends the wait instead of slipping in between checks.
void InstallSignalHandlers() {
    // The struct is zeroed, so sa_flags is 0 and SA_RESTART is not set: a system call interrupted
    // by one of these signals fails with EINTR instead of resuming.
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
    // With SIGPIPE ignored, writing to a closed peer or log returns an EPIPE error instead of
    // killing the process.
    std::signal(SIGPIPE, SIG_IGN);
    sigset_t blocked;
    sigemptyset(&blocked);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&blocked, signal);
    sigprocmask(SIG_BLOCK, &blocked, nullptr);
}

// Returns -1 when no log was asked for, standard error for "-", and otherwise a truncated file
// opened for appending; open's own -1 is told apart in main by the non-empty path.
int OpenLog(const std::string& path) {
    if (path.empty()) return -1;
    if (path == "-") return STDERR_FILENO;
    return open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
}

// Replaces an existing symbolic link at `path`, never a file or directory.
bool CreateLink(const std::string& path, const std::string& target) {
    struct stat info {};
    if (lstat(path.c_str(), &info) == 0 && !S_ISLNK(info.st_mode)) {
        Complain(path + " exists and is not a symbolic link; not replacing it");
        return false;
    }
    // The pid in the temporary name keeps two instances from clashing, and the rename replaces an
    // existing link in one step.
    std::string temp = path + ".tasim" + std::to_string(getpid());
    unlink(temp.c_str());
    if (symlink(target.c_str(), temp.c_str()) != 0 || rename(temp.c_str(), path.c_str()) != 0) {
        Complain("cannot create the link " + path + ": " + std::strerror(errno));
        unlink(temp.c_str());
        return false;
    }
    return true;
}

// Unlinks only if the link still points at this server's device, so a link since taken over by
// another instance is left alone. readlink does not add a terminator, so its length n is used.
void RemoveLink(const std::string& path, const std::string& target) {
    char buffer[4096];
    ssize_t n = readlink(path.c_str(), buffer, sizeof buffer - 1);
    if (n >= 0 && std::string(buffer, static_cast<size_t>(n)) == target) unlink(path.c_str());
}

// An empty path means no state file is kept, which counts as success.
bool SaveState(const std::string& path, const tasim::Engine& engine) {
    if (path.empty()) return true;
    std::string message;
    if (tasim::SaveStateFile(path, engine.State(), message)) return true;
    Complain(message);
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // Only the last path component is kept, so "/usr/bin/quilmo-tasim" gives "quilmo-tasim".
    if (argc > 0 && argv[0] && *argv[0]) g_name = std::filesystem::path(argv[0]).filename().string();
    tasim::Options options;
    std::string error;
    if (!tasim::ParseOptions(argc, argv, options, error)) {
        Complain(error + "\n(" + g_name + " --help lists the options)");
        // Exit status 2 marks a command-line error; runtime failures below return 1.
        return 2;
    }
    if (options.help) {
        std::fputs(tasim::UsageText(g_name).c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("%s %s\n", g_name.c_str(), QUILMO_VERSION);
        return 0;
    }

    // Only a Corrupt result is reported, and startup goes on with the engine built from whatever
    // state then holds; other load results pass silently.
    tasim::AdapterState state = tasim::AdapterState::Factory();
    if (!options.statePath.empty() &&
        tasim::LoadStateFile(options.statePath, state, error) == tasim::StateFileResult::Corrupt) {
        Complain(error);
    }
    tasim::Engine engine(state);
    engine.SetIdentification(options.identification);
    engine.SetForwardingContract(options.contract);
    for (const tasim::Fault& fault : options.faults) engine.AddFault(fault);

    int logFd = OpenLog(options.logPath);
    if (!options.logPath.empty() && logFd < 0) {
        Complain("cannot open the log " + options.logPath + ": " + std::strerror(errno));
        return 1;
    }
    if (logFd >= 0) {
        // Each logged line gets a newline, and the result of write is ignored, so a short or
        // failed write loses that line without notice.
        engine.SetCommandLog([logFd](std::string_view line) {
            std::string text = std::string(line) + "\n";
            [[maybe_unused]] ssize_t written = write(logFd, text.data(), text.size());
        });
    }

    InstallSignalHandlers();
    tasim::PtyServer server(engine, options.paced);
    if (!server.Open(error)) {
        Complain(error);
        return 1;
    }
    // The link can only be made after Open, since its target is the device path; failing here
    // exits before any state is saved.
    if (!options.linkPath.empty() && !CreateLink(options.linkPath, server.DevicePath())) return 1;
    // Flushing at once lets a process reading our output pick up the device path while the server
    // runs.
    std::printf("%s\n", server.DevicePath().c_str());
    std::fflush(stdout);

    tasim::PtyServer::StopReason reason =
        server.Run(g_stopRequested, [&] { SaveState(options.statePath, engine); });
    if (reason == tasim::PtyServer::StopReason::Failure) {
        Complain(server.FailureText());
    }
    // The state is saved once more after the run, whatever stopped it.
    bool saved = SaveState(options.statePath, engine);
    if (!options.linkPath.empty()) RemoveLink(options.linkPath, server.DevicePath());
    // Exits 0 only when the run did not fail and this last save worked; a signal stop with a
    // failed save still returns 1.
    return reason != tasim::PtyServer::StopReason::Failure && saved ? 0 : 1;
}
