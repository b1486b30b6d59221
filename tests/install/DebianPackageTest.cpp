// The Debian package made by CPack: its control fields, and its programs run
// from a scratch root it is unpacked into.
#include <gtest/gtest.h>

#include <string>

#include "tests/install/InstallTree.h"

namespace {

using namespace installtest;

TEST(DebianPackage, DeclaresItsDependenciesAndRunsFromAScratchRoot) {
    if (!OnPath("dpkg-deb")) GTEST_SKIP() << "dpkg-deb not installed";
    testsupport::TempFolder work("quilmo-deb");
    ASSERT_FALSE(work.Path().empty());
    const testsupport::RunResult pack = testsupport::Run(
        {CPACK_COMMAND, "-G", "DEB", "--config", QUILMO_BUILD_DIR "/CPackConfig.cmake", "-B", work.Path()});
    ASSERT_EQ(pack.code, 0) << pack.out << pack.err;
    const std::string deb = testsupport::RunShell("ls '" + work.Path() + "'/quilmo_*.deb").out;
    ASSERT_FALSE(deb.empty()) << pack.out;
    const std::string file = deb.substr(0, deb.find('\n'));

    const std::string fields = testsupport::Run({"dpkg-deb", "-f", file, "Package", "Version", "Depends"}).out;
    EXPECT_NE(fields.find("Package: quilmo\n"), std::string::npos) << fields;
    EXPECT_NE(fields.find("Version: " QUILMO_VERSION "\n"), std::string::npos) << fields;
    for (const char* dependency : {"fonts-ipafont-gothic", "libx11-6", "libxfixes3", "libfreetype6", "libfontconfig1"}) {
        EXPECT_NE(fields.find(dependency), std::string::npos) << dependency << " missing in\n" << fields;
    }

    const std::string root = work.Path() + "/root";
    ASSERT_EQ(testsupport::Run({"dpkg-deb", "-x", file, root}).code, 0);
    const std::string usr = root + "/usr";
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
    if (OnPath("desktop-file-validate") && OnPath("appstreamcli") && OnPath("man")) {
        EXPECT_EQ(ValidatorComplaints(usr), "");
    }
    EXPECT_EQ(Listing(root), before);
    MakeWritable(root);
}

}  // namespace
