// `cmake --install` into a temporary prefix: every file where the
// conventions put it, and the installed programs run from the read-only tree,
// with default.apd from its data folder and Quilmo.ini in the user's
// configuration folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/install/InstallTree.h"
#include "tests/support/TasimProcess.h"
#include "tests/support/Waiting.h"
#include "tests/support/XvfbSession.h"

namespace {

using namespace installtest;
using testsupport::ReadFile;
using testsupport::WaitUntil;
using testsupport::WriteFile;

class InstallTree : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(m_root.Path().empty());
        m_prefix = m_root.Path() + "/usr";
        m_config = m_root.Path() + "/config";
        const testsupport::RunResult install =
            testsupport::Run({CMAKE_COMMAND, "--install", QUILMO_BUILD_DIR, "--prefix", m_prefix});
        ASSERT_EQ(install.code, 0) << install.out << install.err;
        MakeReadOnly(m_prefix);
        m_before = Listing(m_prefix);
    }

    void TearDown() override {
        if (m_prefix.empty()) return;
        // Root may write into a read-only folder: the tree must not have changed either way.
        EXPECT_EQ(Listing(m_prefix), m_before) << "the programs wrote into the install tree";
        MakeWritable(m_prefix);
    }

    std::string Bin(const std::string& program) const { return m_prefix + "/bin/" + program; }
    std::string UserIni() const { return m_config + "/quilmo/Quilmo.ini"; }
    // The user's folders, and no port variable but COM1's device when given
    // (the first entry of a name is the one a program sees).
    std::vector<std::string> UserEnvironment(const std::string& com1 = "") const {
        return {"XDG_CONFIG_HOME=" + m_config, "HOME=" + m_root.Path(), "QUILMO_COM1=" + com1, "QUILMO_COM2=",
                "QUILMO_COM3=", "QUILMO_COM4="};
    }

    int RunUntilTheExitSpot(const std::vector<std::string>& env, std::string* err);

    testsupport::TempFolder m_root{"quilmo-install"};
    std::string m_prefix, m_config, m_before;
};

TEST_F(InstallTree, HoldsEachFileWhereTheConventionsPutIt) {
    std::vector<std::string> expected = {
        "bin/quilmo",
        "bin/quilmo-cli",
        "bin/quilmo-tasim",
        "share/quilmo/default.apd",
        "share/applications/" QUILMO_APP_ID ".desktop",
        "share/metainfo/" QUILMO_APP_ID ".metainfo.xml",
        "share/man/man1/quilmo.1.gz",
        "share/man/man1/quilmo-cli.1.gz",
        "share/man/man1/quilmo-tasim.1.gz",
        "share/doc/quilmo/copyright",
        "share/doc/quilmo/changelog.gz",
    };
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        expected.push_back("share/icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size) +
                           "/apps/quilmo.png");
    }
    for (const std::string& path : expected) EXPECT_TRUE(fs::is_regular_file(m_prefix + "/" + path)) << path;
    EXPECT_EQ(ReadFile(m_prefix + "/share/quilmo/default.apd"), ReadFile(QUILMO_BUILD_DIR "/bin/default.apd"));
    EXPECT_FALSE(fs::exists(m_prefix + "/bin/default.apd"));
}

TEST_F(InstallTree, MetadataAndManualPagesPassTheirValidators) {
    for (const char* tool : {"desktop-file-validate", "appstreamcli", "man"}) {
        if (!OnPath(tool)) GTEST_SKIP() << tool << " not installed (scripts/setup.sh installs it)";
    }
    EXPECT_EQ(ValidatorComplaints(m_prefix), "");
}

TEST_F(InstallTree, EachProgramAnswersHelpAndVersion) {
    const struct {
        const char* program;
        const char* usageStart;
        const char* name;  // in the version line
    } cases[] = {{"quilmo", "usage: quilmo ", "quilmo"},
                 {"quilmo-cli", "usage: quilmo-cli ", "quilmo-cli"},
                 {"quilmo-tasim", "usage: quilmo-tasim ", "quilmo-tasim"}};
    for (const auto& c : cases) {
        const testsupport::RunResult help = testsupport::Run({Bin(c.program), "--help"}, UserEnvironment());
        EXPECT_EQ(help.code, 0) << c.program;
        EXPECT_EQ(help.out.rfind(c.usageStart, 0), 0u) << help.out;
        const testsupport::RunResult version = testsupport::Run({Bin(c.program), "--version"}, UserEnvironment());
        EXPECT_EQ(version.code, 0) << c.program;
        EXPECT_EQ(version.out, std::string(c.name) + " " QUILMO_VERSION "\n");
    }
    EXPECT_FALSE(fs::exists(m_config)) << "asking for help creates no folder";
}

// quilmo-cli names its ports by the user's Quilmo.ini and refuses "factory"
// before opening a port when default.apd cannot be read: its success shows
// both files found where an installed copy keeps them.
TEST_F(InstallTree, CliReadsPortsFromTheUserIniAndTheFactoryFileFromTheDataFolder) {
    TasimProcess tasim;
    const std::string log = m_root.Path() + "/commands.log";
    ASSERT_TRUE(tasim.Start(Bin("quilmo-tasim"), {"--model", "1", "--log", log}));
    ASSERT_TRUE(fs::create_directories(m_config + "/quilmo"));
    ASSERT_TRUE(WriteFile(UserIni(), "[Ports]\r\nCOM1=" + tasim.Device() + "\r\n"));

    const testsupport::RunResult run =
        testsupport::Run({Bin("quilmo-cli"), "--com", "1", "--model", "1", "factory"}, UserEnvironment());
    EXPECT_EQ(run.code, 0) << run.out << run.err;
    // TEL1's forwarding setting of the factory file, as the first write.
    EXPECT_NE(ReadFile(log).find("AT\\T1/"), std::string::npos) << ReadFile(log);
}

// The installed program on a display with tasim as COM1, with the user's
// folders of env, ended by a click on its exit spot once its start-up is
// over. Returns its exit status; *err gets what it wrote on standard error.
int InstallTree::RunUntilTheExitSpot(const std::vector<std::string>& env, std::string* err) {
    xvfb::Session x;
    if (!x.Start()) return -2;
    TasimProcess tasim;
    const std::string log = m_root.Path() + "/commands.log";
    if (!tasim.Start(Bin("quilmo-tasim"), {"--model", "1", "--log", log})) return -3;
    testsupport::ChildOptions options = x.On();
    options.env = env;
    options.env.push_back("QUILMO_COM1=" + tasim.Device());
    options.env.push_back("DISPLAY=" + x.Display());
    options.err = testsupport::Stream::Pipe;
    testsupport::ChildProcess quilmo;
    if (!quilmo.Start({Bin("quilmo")}, options)) return -4;
    EXPECT_TRUE(WaitUntil([&] { return ReadFile(log).find("AT\\T\n") != std::string::npos; })) << ReadFile(log);
    // The full read runs under the status popup; the start-up is over once it
    // has come and gone (the main window alone may show before it comes).
    const auto visible = [&] {
        const std::string ids = x.Run("xdotool search --onlyvisible --name '^Quilmo$'");
        return std::count(ids.begin(), ids.end(), '\n');
    };
    EXPECT_TRUE(WaitUntil([&] { return visible() == 2; })) << "no status popup";
    EXPECT_TRUE(WaitUntil([&] { return visible() == 1; })) << "the status popup stays, or a message box came";
    // The exit spot ends it once the start-up has finished, as a user's click would.
    const std::string ids = x.Run("xdotool search --onlyvisible --name '^Quilmo$'");
    x.Run("xdotool mousemove --window " + ids.substr(0, ids.find('\n')) + " 521 386 click 1");
    const int code = quilmo.Wait();
    *err = quilmo.ReadAllError();
    x.Stop();
    return code;
}

// It starts from the tree, and at its end writes its INI into the user's
// configuration folder, which it creates for the user alone.
TEST_F(InstallTree, ProgramKeepsItsIniInTheUserConfigurationFolder) {
    if (!xvfb::Session::Available()) GTEST_SKIP() << "Xvfb or xdotool not installed";
    std::string err;
    EXPECT_EQ(RunUntilTheExitSpot({"XDG_CONFIG_HOME=" + m_config, "HOME=" + m_root.Path()}, &err), 0) << err;
    EXPECT_EQ(ReadFile(UserIni()), "[Quilmo]\r\nDialNo=\r\nSubDialNo=\r\nBalloonHelp=1\r\n");
    struct stat info {};
    ASSERT_EQ(stat((m_config + "/quilmo").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

// A configuration folder that cannot be made (a file is in the way) does
// not keep the program from starting; the INI it cannot write is named.
TEST_F(InstallTree, ProgramStartsWhereItsConfigurationFolderCannotBeMade) {
    if (!xvfb::Session::Available()) GTEST_SKIP() << "Xvfb or xdotool not installed";
    const std::string blocked = m_root.Path() + "/a-file";
    ASSERT_TRUE(WriteFile(blocked, "x"));
    std::string err;
    EXPECT_EQ(RunUntilTheExitSpot({"XDG_CONFIG_HOME=" + blocked + "/config", "HOME=" + m_root.Path()}, &err), 0);
    EXPECT_NE(err.find("cannot write " + blocked + "/config/quilmo/Quilmo.ini"), std::string::npos) << err;
    EXPECT_EQ(ReadFile(blocked), "x");
}

TEST_F(InstallTree, ScreenshotsAreTakenFromTheTree) {
    const std::string shots = m_root.Path() + "/shots";
    const testsupport::RunResult run = testsupport::Run({Bin("quilmo"), "--screenshots", shots}, UserEnvironment());
    EXPECT_EQ(run.code, 0) << run.err;
    // The size the AppStream metadata declares for the screenshot.
    const std::string png = ReadFile(shots + "/main.png");
    ASSERT_GE(png.size(), 24u);
    auto at = [&](size_t i) {
        return (uint32_t(uint8_t(png[i])) << 24) | (uint32_t(uint8_t(png[i + 1])) << 16) |
               (uint32_t(uint8_t(png[i + 2])) << 8) | uint8_t(png[i + 3]);
    };
    EXPECT_EQ(at(16), uint32_t(QUILMO_SCREENSHOT_WIDTH));
    EXPECT_EQ(at(20), uint32_t(QUILMO_SCREENSHOT_HEIGHT));
    EXPECT_FALSE(fs::exists(UserIni()));
}

}  // namespace
