// quilmo-cli against tasim on a pseudo-terminal, as a user would run them.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TasimProcess.h"

namespace {

const std::string kBin = QUILMO_BIN_DIR;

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

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class CliAgainstTasim : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/quilmo-cli-XXXXXX";
        dir = mkdtemp(pattern);
    }
    void TearDown() override {
        StopTasim();
        std::system(("rm -rf " + dir).c_str());
    }

    void StartTasim(std::vector<std::string> args = {}) {
        args.insert(args.begin(), {"--state", dir + "/tasim.state", "--log", dir + "/commands.log"});
        ASSERT_TRUE(tasim.Start(kBin + "/tasim", args));
        device = tasim.Device();
    }
    void StopTasim() { tasim.Stop(); }

    CliRun Cli(const std::string& args) {
        const std::string out = dir + "/out", err = dir + "/err";
        const std::string command = "QUILMO_COM1='" + device + "' QUILMO_COM2=/nonexistent/2 QUILMO_COM3=/nonexistent/3 "
                                    "QUILMO_COM4=/nonexistent/4 " + kBin + "/quilmo-cli " + args + " >" + out + " 2>" + err;
        CliRun run;
        int status = std::system(command.c_str());
        run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.out = ReadFile(out);
        run.err = ReadFile(err);
        return run;
    }
    std::string CommandLog() { return ReadFile(dir + "/commands.log"); }

    std::string dir, device;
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
    EXPECT_NE(run.err.find("COM1: model 3 (PX-LN4471 ) not supported\n"), std::string::npos) << run.err;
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
        {{"--fault", "error:1@AT\\T2/"}, "set 2 30 1", 1, ""},
        {{"--fault", "nocarrier@AT\\T1/"}, "set 1 30 1", 1, ""},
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
