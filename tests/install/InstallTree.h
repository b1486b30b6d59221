#pragma once
// A fresh install of the build folder under a temporary prefix, made
// read-only, and the checks the installed files share.
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/Files.h"

namespace installtest {

namespace fs = std::filesystem;

inline bool OnPath(const std::string& program) {
    return testsupport::Run({"/bin/sh", "-c", "command -v \"$0\"", program}).code == 0;
}

// Every path under root with its size and modification time, one a line.
inline std::string Listing(const std::string& root) {
    return testsupport::RunShell("cd '" + root + "' && find . -printf '%p %s %T@ %m\\n' | sort").out;
}

inline void MakeReadOnly(const std::string& root) { testsupport::Run({"chmod", "-R", "a-w", root}); }
inline void MakeWritable(const std::string& root) { testsupport::Run({"chmod", "-R", "u+w", root}); }

// The desktop entry, the AppStream metadata and the manual pages under a
// /usr-like prefix through their validators; each line says what failed.
inline std::string ValidatorComplaints(const std::string& prefix) {
    std::string complaints;
    auto check = [&](const std::string& what, const testsupport::RunResult& run, bool stderrCounts) {
        if (run.code != 0 || (stderrCounts && !run.err.empty())) {
            complaints += what + " (exit " + std::to_string(run.code) + "):\n" + run.out + run.err;
        }
    };
    check("desktop-file-validate",
          testsupport::Run({"desktop-file-validate", prefix + "/share/applications/" QUILMO_APP_ID ".desktop"}), true);
    check("appstreamcli validate",
          testsupport::Run({"appstreamcli", "validate", "--no-net",
                            prefix + "/share/metainfo/" QUILMO_APP_ID ".metainfo.xml"}),
          false);
    for (const char* page : {"quilmo", "quilmo-cli", "quilmo-tasim"}) {
        // man writes its warnings on standard error and still exits 0.
        check(std::string("man --warnings ") + page,
              testsupport::Run({"man", "--warnings", "-l", prefix + "/share/man/man1/" + page + ".1.gz"},
                               {"LC_ALL=C", "MANWIDTH=80"}),
              true);
    }
    return complaints;
}

}  // namespace installtest
