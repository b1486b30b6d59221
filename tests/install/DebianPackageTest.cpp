// The Debian package made by CPack: its control fields, and its programs run
// from a scratch root it is unpacked into.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/install/InstallTree.h"

namespace {

using namespace installtest;

// Every line of the control file's long description, without its leading
// space, is under 80 columns.
bool LongDescriptionFits(const std::string& description) {
    // Splits the description at '\n' and tests each line as getline returns it. A line of 80 or
    // more characters fails, and an empty description passes.
    std::istringstream lines(description);
    for (std::string line; std::getline(lines, line);) {
        if (line.size() >= 80) return false;
    }
    return true;
}

TEST(DebianPackage, DeclaresItsDependenciesAndRunsFromAScratchRoot) {
    // Both dpkg tools are needed to build the package and compute its dependencies, so the test is
    // skipped without them.
    if (!OnPath("dpkg-deb") || !OnPath("dpkg-shlibdeps")) GTEST_SKIP() << "dpkg-dev not installed";
    testsupport::TempFolder work("quilmo-deb");
    ASSERT_FALSE(work.Path().empty());
    const testsupport::RunResult pack = testsupport::Run(
        {CPACK_COMMAND, "-G", "DEB", "--config", QUILMO_BUILD_DIR "/CPackConfig.cmake", "-B", work.Path()});
    // With no maintainer configured, packing must fail and name the configure option. The test
    // ends there, since there is no package to inspect.
    if (std::string(QUILMO_MAINTAINER).empty()) {
        EXPECT_NE(pack.code, 0) << "a package without a maintainer";
        EXPECT_NE((pack.out + pack.err).find("configure with -DQUILMO_MAINTAINER="), std::string::npos)
            << pack.out << pack.err;
        return;
    }
    ASSERT_EQ(pack.code, 0) << pack.out << pack.err;
    // The package file name is found by a shell glob. Only the first line of the ls output is
    // used.
    const std::string deb = testsupport::RunShell("ls '" + work.Path() + "'/quilmo_*.deb").out;
    ASSERT_FALSE(deb.empty()) << pack.out;
    const std::string file = deb.substr(0, deb.find('\n'));

    const std::string fields =
        testsupport::Run({"dpkg-deb", "-f", file, "Package", "Version", "Maintainer", "Homepage", "Depends"}).out;
    EXPECT_NE(fields.find("Package: quilmo\n"), std::string::npos) << fields;
    EXPECT_NE(fields.find("Version: " QUILMO_VERSION "\n"), std::string::npos) << fields;
    EXPECT_NE(fields.find("Maintainer: " QUILMO_MAINTAINER "\n"), std::string::npos) << fields;
    // The Homepage field must appear exactly when QUILMO_HOMEPAGE is non-empty.
    EXPECT_EQ(fields.find("Homepage:") != std::string::npos, !std::string(QUILMO_HOMEPAGE).empty()) << fields;
    // Computed from what the programs link, with versions, and the font.
    for (const char* dependency : {"fonts-ipafont-gothic", "libx11-6 (>= ", "libfreetype6 (>= ", "libfontconfig1 (>= ",
                                   "libc6 (>= ", "libstdc++6 (>= ", "libpng16-16 (>= "}) {
        EXPECT_NE(fields.find(dependency), std::string::npos) << dependency << " missing in\n" << fields;
    }
    // A sanitizer build's programs link the sanitizer runtimes and what they need.
    for (const char* unlinked : {"libxfixes3", "zlib1g"}) {
        // In a sanitizer build the loop stops at once, so neither library is checked.
        if (QUILMO_SANITIZED) break;
        EXPECT_EQ(fields.find(unlinked), std::string::npos) << unlinked << " is linked by no program:\n" << fields;
    }
    EXPECT_TRUE(LongDescriptionFits(testsupport::Run({"dpkg-deb", "-f", file, "Description"}).out));

    const std::string root = work.Path() + "/root";
    ASSERT_EQ(testsupport::Run({"dpkg-deb", "-x", file, root}).code, 0);
    const std::string usr = root + "/usr";
    // The unpacked tree is made read-only and listed before the programs run. The comparison after
    // they run then shows any file they added or changed under root. Config and HOME point into
    // the work folder instead.
    MakeReadOnly(root);
    const std::string before = Listing(root);
    const std::vector<std::string> env = {"XDG_CONFIG_HOME=" + work.Path() + "/config", "HOME=" + work.Path()};

    const testsupport::RunResult help = testsupport::Run({usr + "/bin/quilmo-cli", "--help"}, env);
    EXPECT_EQ(help.code, 0);
    EXPECT_EQ(help.out.rfind("usage: quilmo-cli ", 0), 0u) << help.out;
    const testsupport::RunResult shots =
        testsupport::Run({usr + "/bin/quilmo", "--screenshots", work.Path() + "/shots"}, env);
    EXPECT_EQ(shots.code, 0) << shots.err;
    EXPECT_TRUE(fs::is_regular_file(work.Path() + "/shots/main.png"));
    EXPECT_TRUE(fs::is_regular_file(usr + "/share/quilmo/default.apd"));
    // The validator check runs only when all three tools are on PATH. An empty result means no
    // complaints.
    if (OnPath("desktop-file-validate") && OnPath("appstreamcli") && OnPath("man")) {
        EXPECT_EQ(ValidatorComplaints(usr), "");
    }
    EXPECT_EQ(Listing(root), before);
    MakeWritable(root);
}

}  // namespace
