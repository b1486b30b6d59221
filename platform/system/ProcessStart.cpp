/*
 * Splits a command line into words, finds the program in the given folders and then in PATH, and
 * starts it with posix_spawn in a new process group. It can wait for the program with waitpid. No
 * shell runs, so each word reaches the program as one argv entry.
 */
#include "platform/system/ProcessStart.h"

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

extern char** environ;

namespace platform {
namespace {

bool IsExecutableFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

std::vector<std::string> PathFolders() {
    std::vector<std::string> folders;
    const char* path = std::getenv("PATH");
    // When PATH is unset, a fixed default list of folders is searched.
    std::string_view rest = path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (true) {
        const size_t colon = rest.find(':');
        const std::string_view part = rest.substr(0, colon);
        // An empty part would mean the current folder; it is not searched.
        if (!part.empty()) folders.emplace_back(part);
        if (colon == std::string_view::npos) break;
        rest.remove_prefix(colon + 1);
    }
    return folders;
}

std::string InFolder(const std::string& folder, const std::string& name) {
    // Avoids a doubled slash: "/opt/bin/" and "tool" give "/opt/bin/tool".
    if (!folder.empty() && folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

// Returns 0 or the errno of waitpid, which is retried on EINTR. exitCode is set only for a normal
// exit, so a program killed by a signal leaves waited true and exitCode -1.
int WaitFor(pid_t pid, ProcessStart* result) {
    int status = 0;
    pid_t done;
    do {
        done = ::waitpid(pid, &status, 0);
    } while (done < 0 && errno == EINTR);
    if (done < 0) return errno;
    result->waited = true;
    if (WIFEXITED(status)) result->exitCode = WEXITSTATUS(status);
    return 0;
}

}  // namespace

std::vector<std::string> SplitCommandLine(std::string_view commandLine) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (char c : commandLine) {
        // A quote toggles quoting and also starts a word, so "" gives an empty word and a"b c"d
        // gives the single word ab cd. A backslash has no special meaning.
        if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words.push_back(word);
    return words;
}

std::string FindProgram(const std::string& name, const std::vector<std::string>& firstFolders) {
    if (name.empty()) return {};
    // A name with a slash is checked as given, relative to the current folder or absolute, and no
    // folders are searched.
    if (name.find('/') != std::string::npos) return IsExecutableFile(name) ? name : std::string();
    // firstFolders are tried before PATH, and the first executable match wins.
    for (const std::vector<std::string>& folders : {firstFolders, PathFolders()}) {
        for (const std::string& folder : folders) {
            const std::string candidate = InFolder(folder, name);
            if (IsExecutableFile(candidate)) return candidate;
        }
    }
    return {};
}

ProcessStart StartProgram(const std::vector<std::string>& args, const std::vector<std::string>& firstFolders,
                          bool wait) {
    ProcessStart result;
    // Empty args or a program that is not found gives ENOENT, and nothing is started.
    const std::string program = args.empty() ? std::string() : FindProgram(args[0], firstFolders);
    if (program.empty()) {
        result.error = ENOENT;
        return result;
    }
    std::vector<char*> argv;
    // The pointers refer to the strings in args, which outlive the posix_spawn call. argv[0] stays
    // the name as given, not the path found.
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Process group 0 gives the child a new group numbered by its own pid, so signals sent to this
    // program's group, such as a terminal's Ctrl+C, do not reach it.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF);
    posix_spawnattr_setpgroup(&attributes, 0);
    // A signal this program ignores (SIGXFSZ) is the other program's own again.
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGXFSZ);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    pid_t pid = 0;
    // posix_spawn returns its error number rather than setting errno.
    const int error = ::posix_spawn(&pid, program.c_str(), nullptr, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) {
        result.error = error;
        return result;
    }
    result.started = true;
    // Without wait, the child is not reaped here.
    if (wait) result.waitError = WaitFor(pid, &result);
    return result;
}

}  // namespace platform
