// quilmo-cli against tasim on a pseudo-terminal, as a user would run them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/text/Cp932.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Files.h"
#include "tests/support/TasimProcess.h"

namespace {

using testsupport::ReadFile;

const std::string kBin = QUILMO_BIN_DIR;
const std::string kNoDevice = "/nonexistent/1";
const char kNotFound[] = "ＣＯＭポートにＴＡがみつかりません\n";

struct CliRun {
    int code = -1;
    std::string out, err;
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

// Runs a shell command line to its end.
CliRun RunShell(const std::string& command) {
    const testsupport::RunResult result = testsupport::RunShell(command);
    return CliRun{result.code, result.out, result.err};
}

class CliAgainstTasim : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(folder.Path().empty());
        device = kNoDevice;
    }
    void TearDown() override { StopTasim(); }

    void StartTasim(std::vector<std::string> args = {}) {
        args.insert(args.begin(), {"--state", dir + "/tasim.state", "--log", dir + "/commands.log"});
        ASSERT_TRUE(tasim.Start(kBin + "/tasim", args));
        device = tasim.Device();
    }
    void StopTasim() { tasim.Stop(); }

    CliRun Cli(const std::string& args) {
        return RunShell("QUILMO_COM1='" + device + "' QUILMO_COM2=/nonexistent/2 QUILMO_COM3=/nonexistent/3 "
                        "QUILMO_COM4=/nonexistent/4 " + kBin + "/quilmo-cli " + args);
    }
    std::string CommandLog() { return ReadFile(dir + "/commands.log"); }

    testsupport::TempFolder folder{"quilmo-cli"};
    const std::string dir = folder.Path();
    std::string device;
    TasimProcess tasim;
};

}  // namespace

TEST_F(CliAgainstTasim, DetectOnBothPaths) {
    StartTasim();
    CliRun scan = Cli("detect");
    EXPECT_EQ(scan.code, 0) << scan.err;
    EXPECT_EQ(scan.out, "COM1 に PX-LN4470 がみつかりました。\n");
    CliRun direct = Cli("--com 1 --model 1 detect");
    EXPECT_EQ(direct.code, 0);
    EXPECT_EQ(direct.out, scan.out);
    EXPECT_EQ(direct.err, "");
}

TEST_F(CliAgainstTasim, UnsupportedModelIsNoAdapter) {
    StartTasim({"--model", "3"});
    CliRun run = Cli("detect");
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("COM1: model 3 (PX-LN4471 ) not supported (" + device + ")\n"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("ＣＯＭポートにＴＡがみつかりません\n"), std::string::npos);
}

TEST_F(CliAgainstTasim, UnsupportedVersionIsUsedInFull) {
    StartTasim({"--model", "10"});
    CliRun run = Cli("detect");
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.out, "COM1 に LN4470 がみつかりましたが、サポートしていないバージョンです。\n");
}

TEST_F(CliAgainstTasim, ListShowsTwentyEightLinesPerPort) {
    StartTasim();
    CliRun run = Cli("list");
    ASSERT_EQ(run.code, 0) << run.err;
    std::vector<std::string> lines = run.Lines();
    ASSERT_EQ(lines.size(), 58u);
    EXPECT_EQ(lines[0], "[TEL1]");
    EXPECT_EQ(lines[29], "[TEL2]");
    EXPECT_NE(lines[1].find("コールバック："), std::string::npos);
    EXPECT_EQ(CommandLog(), "AT\nATE0V1\nATI3\nATE1\nAT\\T\n");
}

TEST_F(CliAgainstTasim, SetWritesOneCommandThatTheAdapterKeeps) {
    StartTasim();
    CliRun set = Cli("set 2 30 3");
    EXPECT_EQ(set.code, 0) << set.err;
    EXPECT_EQ(set.out, "AT\\T2/9*03\n");
    CliRun list = Cli("list");
    EXPECT_NE(list.out.find("[TEL2]"), std::string::npos);
    EXPECT_NE(list.out.substr(list.out.find("[TEL2]")).find("通話ボリューム：3"), std::string::npos);
    for (const char* bad : {"set 3 30 1", "set 1 5 1", "set 1 30 x", "set 1 8 '03#9*#'", "set 1 30"}) {
        EXPECT_EQ(Cli(bad).code, 2) << bad;
    }
}

TEST_F(CliAgainstTasim, ToggleWritesBothPorts) {
    StartTasim();
    CliRun run = Cli("toggle callback");
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.out, "1\n");
    const std::string log = CommandLog();
    EXPECT_NE(log.find("AT\\T1/1*1\nAT\\T2/1*0\n"), std::string::npos) << log;
}

TEST_F(CliAgainstTasim, SettingsFileRoundTripAndFactoryValues) {
    StartTasim();
    const std::string file = dir + "/mine.apd";
    ASSERT_EQ(Cli("set 1 8 0312345678").code, 0);
    ASSERT_EQ(Cli("save-settings " + file).code, 0);
    ASSERT_EQ(Cli("factory").code, 0);
    EXPECT_EQ(Cli("list").out.find("着信転送先：0312345678"), std::string::npos);
    ASSERT_EQ(Cli("load-settings " + file).code, 0);
    EXPECT_NE(Cli("list").out.find("着信転送先：0312345678"), std::string::npos);
    EXPECT_EQ(Cli("load-settings " + dir + "/missing.apd").code, 2);
    EXPECT_EQ(Cli("save-settings " + dir + "/no/such/dir.apd").code, 1);
}

TEST_F(CliAgainstTasim, SpeedDialListAndFiles) {
    StartTasim();
    ASSERT_EQ(Cli("send 'AT\\T1/0*050312345678#'").code, 0);
    CliRun run = Cli("speeddial");
    std::vector<std::string> lines = run.Lines();
    ASSERT_EQ(lines.size(), 80u);
    EXPECT_EQ(lines[5], "TEL1 05 0312345678");
    const std::string file = dir + "/dial.apn";
    ASSERT_EQ(Cli("save-speeddial " + file).code, 0);
    ASSERT_EQ(Cli("send 'AT\\T1/0*05#'").code, 0);
    ASSERT_EQ(Cli("load-speeddial " + file).code, 0);
    EXPECT_EQ(Cli("speeddial").Lines()[5], "TEL1 05 0312345678");
}

TEST_F(CliAgainstTasim, SendPrintsTheReplyLinesAndTheResult) {
    StartTasim();
    CliRun run = Cli("send ATI3");
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.out, "ATI3\n5R50\nOK\n1\n");
    CliRun bad = Cli("send 'AT\\TX'");
    EXPECT_EQ(bad.code, 1);
    EXPECT_EQ(bad.Lines().back(), "0");
}

TEST_F(CliAgainstTasim, Faults) {
    const struct {
        std::vector<std::string> tasimArgs;
        const char* cli;
        int code;
        const char* errorText;
    } cases[] = {
        {{"--fault", "silence@ATI3"}, "detect", 1, "COM1: no answer"},
        {{"--fault", "garbage@ATI3"}, "detect", 0, ""},  // noise before the reply is passed over
        {{"--fault", "error:1@AT\\T2/"}, "set 2 30 1", 1, "the adapter answered ERROR to AT\\T2/9*01\n"},
        {{"--fault", "nocarrier@AT\\T1/"}, "set 1 30 1", 1, "the adapter answered NO CARRIER to AT\\T1/9*01\n"},
        {{"--fault", "silence@AT\\T1/"}, "set 1 30 1", 1, "no answer from the adapter to AT\\T1/9*01\n"},
        {{"--fault", "error:1@AT\\T2/9*0"}, "factory", 1, "the adapter answered ERROR to AT\\T2/9*02\n"},
        {{"--fault", "error:1@AT\\T1"}, "toggle relay", 1, "the adapter answered ERROR to AT\\T1/1*31\n"},
        {{"--fault", "overlong@ATI3"}, "detect", 0, ""},
        {{"--fault", "split=200"}, "list", 0, ""},
        {{"--fault", "hangup=5"}, "set 1 30 1", 1, "ＣＯＭポートのリードエラー"},
    };
    for (const auto& c : cases) {
        StartTasim(c.tasimArgs);
        CliRun run = Cli(c.cli);
        EXPECT_EQ(run.code, c.code) << c.tasimArgs[1] << "\n" << run.err;
        EXPECT_NE(run.err.find(c.errorText), std::string::npos) << c.tasimArgs[1] << "\n" << run.err;
        StopTasim();
    }
}

TEST_F(CliAgainstTasim, WithoutAdapterEachPortTriedSaysWhy) {
    CliRun run = Cli("detect");
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "COM1: device missing (/nonexistent/1)\nCOM2: device missing (/nonexistent/2)\n"
                       "COM3: device missing (/nonexistent/3)\nCOM4: device missing (/nonexistent/4)\n" +
                           std::string(kNotFound));
    CliRun direct = Cli("--com 3 --model 1 detect");
    EXPECT_EQ(direct.err.rfind("COM3: device missing (/nonexistent/3) (command line)\nCOM1: device missing", 0), 0u)
        << direct.err;
}

// Every command against the adapter and without one: the exit status of the
// README's table, and a reason on standard error for everything refused.
TEST_F(CliAgainstTasim, ExitStatusOfEveryCommandWithAndWithoutAdapter) {
    StartTasim();
    const std::string adapter = device;
    ASSERT_EQ(Cli("save-settings " + dir + "/good.apd").code, 0);
    ASSERT_EQ(Cli("save-speeddial " + dir + "/good.apn").code, 0);
    std::ofstream(dir + "/junk.apd") << "not a settings file\r\n[Ports]\r\nCOM1=/dev/ttyS0\r\n";
    std::string bad = ReadFile(dir + "/good.apd");
    const std::string forwardingKey = platform::Utf8ToCp932("着信転送") + "=";
    const size_t at = bad.find("\r\n" + forwardingKey);
    ASSERT_NE(at, std::string::npos);
    bad.insert(at + 2 + forwardingKey.size(), "1x");
    std::ofstream(dir + "/bad.apd", std::ios::binary) << bad;

    const struct {
        std::string args;
        int withAdapter, without;
        std::string err;  // part of standard error with the adapter, and without it for status 2
    } cases[] = {
        {"detect", 0, 1, ""},
        {"list", 0, 1, ""},
        {"set 1 30 3", 0, 1, ""},
        {"set 1 30 1x", 2, 2, "set: setting 30 takes a whole decimal number, not '1x'"},
        {"set 1 30 -1", 2, 2, "not '-1'"},
        {"set 1 30 ''", 2, 2, "not ''"},
        {"set 1 30 99999999999999999999", 2, 2, "not '99999999999999999999'"},
        {"set 1x 30 1", 2, 2, "PORT is 1 or 2"},
        {"set 1 99999999999999999999 1", 2, 2, "SETTING is one of"},
        {"set 1 8 '03#9*#'", 2, 2, "'#' or ';'"},
        {"toggle relay", 0, 1, ""},
        {"toggle lights", 2, 2, "toggle takes forwarding, relay or callback"},
        {"speeddial", 0, 1, ""},
        {"save-settings " + dir + "/saved.apd", 0, 1, ""},
        {"save-settings " + dir + "/no/such/dir.apd", 1, 1, "cannot write"},
        {"load-settings " + dir + "/good.apd", 0, 1, ""},
        {"load-settings " + dir + "/missing.apd", 2, 2, "cannot read " + dir + "/missing.apd"},
        {"load-settings " + dir + "/junk.apd", 2, 2, "is not a settings file"},
        {"load-settings " + dir + "/bad.apd", 1, 1, "bad.apd: value not taken: TEL1 / 着信転送\n"},
        {"factory", 0, 1, ""},
        {"save-speeddial " + dir + "/saved.apn", 0, 1, ""},
        {"load-speeddial " + dir + "/good.apn", 0, 1, ""},
        {"load-speeddial " + dir + "/junk.apd", 2, 2, "is not a speed-dial file"},
        {"send ATI3", 0, 1, ""},
        {"send 'AT\\TX'", 1, 1, "the adapter answered ERROR to AT\\TX\n"},
        {"send \"$(printf 'ATI3\\rATZ')\"", 2, 2, "may not contain a line end"},
        {"--com 1x detect", 2, 2, "--com takes a port number"},
        {"--com 99999999999999999999 detect", 2, 2, "--com takes a port number"},
        {"--model 5 detect", 2, 2, "--model takes"},
        {"", 2, 2, "no command given"},
        {"frobnicate", 2, 2, "unknown command"},
        {"--help", 0, 0, ""},
        {"--version", 0, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        device = adapter;
        const std::string logBefore = CommandLog();
        CliRun with = Cli(c.args);
        EXPECT_EQ(with.code, c.withAdapter) << with.err;
        EXPECT_NE(with.err.find(c.err), std::string::npos) << with.err;
        if (c.withAdapter == 2) {
            EXPECT_EQ(CommandLog(), logBefore) << "refused before anything is sent";
        }
        if (c.withAdapter == 0) {
            EXPECT_EQ(with.err, "");
        }

        device = kNoDevice;
        CliRun without = Cli(c.args);
        EXPECT_EQ(without.code, c.without) << without.err;
        if (c.without == 1) {
            EXPECT_NE(without.err.find("COM1: device missing (/nonexistent/1)\n"), std::string::npos) << without.err;
            EXPECT_NE(without.err.find(kNotFound), std::string::npos) << without.err;
        } else {
            EXPECT_NE(without.err.find(c.err), std::string::npos) << without.err;
            EXPECT_EQ(without.err.find("device missing"), std::string::npos) << "no port is opened";
        }
    }
}

TEST_F(CliAgainstTasim, LoadWithOneBadValueSendsTheOthers) {
    StartTasim();
    ASSERT_EQ(Cli("set 1 8 0311112222").code, 0);
    ASSERT_EQ(Cli("save-settings " + dir + "/mine.apd").code, 0);
    std::string text = ReadFile(dir + "/mine.apd");
    const std::string volume = platform::Utf8ToCp932("通話ボリューム") + "=";
    const size_t at = text.find("\r\n" + volume);
    ASSERT_NE(at, std::string::npos);
    text.insert(at + 2 + volume.size(), "x");
    std::ofstream(dir + "/mine.apd", std::ios::binary) << text;
    ASSERT_EQ(Cli("set 1 8 0399998888").code, 0);

    CliRun run = Cli("load-settings " + dir + "/mine.apd");
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.err, "quilmo-cli: " + dir + "/mine.apd: value not taken: TEL1 / 通話ボリューム\n");
    const std::string log = CommandLog();
    EXPECT_NE(log.find("AT\\T1/2*20311112222#\n"), std::string::npos) << "the other values are sent";
    EXPECT_NE(log.find("AT\\T1/9*02\n"), std::string::npos) << "the volume keeps the value read before";
    EXPECT_NE(Cli("list").out.find("着信転送先：0311112222"), std::string::npos);
}

// --help and --version print on standard output and need no display.
TEST(ProgramsCommandLine, HelpAndVersion) {
    std::vector<std::string> programs = {"quilmo-cli", "tasim"};
#ifdef QUILMO_HAS_PROGRAM
    programs.push_back("quilmo");
#endif
    for (const std::string& program : programs) {
        SCOPED_TRACE(program);
        const std::string base = "env -u DISPLAY -u WAYLAND_DISPLAY " + kBin + "/" + program;
        CliRun help = RunShell(base + " --help");
        EXPECT_EQ(help.code, 0);
        EXPECT_EQ(help.out.rfind("usage: " + program, 0), 0u) << help.out;
        EXPECT_NE(help.out.find("--version"), std::string::npos);
        EXPECT_EQ(help.err, "");
        CliRun version = RunShell(base + " --version");
        EXPECT_EQ(version.code, 0);
        EXPECT_EQ(version.out, program + " " QUILMO_VERSION "\n");
        EXPECT_EQ(version.err, "");
    }
}
