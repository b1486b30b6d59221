// quilmo-cli against tasim on a pseudo-terminal, as a user would run them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/Backups.h"
#include "platform/text/Cp932.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Files.h"
#include "tests/support/TasimProcess.h"

namespace {

using testsupport::ReadFile;

// Runs the quilmo-cli binary end to end through a shell against the tasim simulator, whose device
// path becomes the tool's COM1 through an environment variable while COM2 to COM4 point at paths
// that do not exist. Each test may start tasim with extra arguments such as a model or a --fault
// spec, then runs commands through Cli. It checks the exit status, standard output and standard
// error, and the commands tasim wrote to its log. The fixture gives each test a private folder
// holding a copy of the tool, so every backup it makes lands there.
const std::string kBin = QUILMO_BIN_DIR;
// A path that does not exist, used as COM1 whenever no tasim runs. SetUp starts every test on it,
// and the exit-status test switches back to it to run each command without an adapter.
const std::string kNoDevice = "/nonexistent/1";
// The closing line the tool writes to standard error when no port yields an adapter.
// WithoutAdapterEachPortTriedSaysWhy expects it after the four per-port reasons, and other checks
// only search for it.
const char kNotFound[] = "ＣＯＭポートにＴＡがみつかりません\n";

// Exit status and both captured streams of one run; code stays -1 only if nothing is copied in.
struct CliRun {
    int code = -1;
    std::string out, err;
    // Splits standard output at newlines with getline, so a trailing newline adds no empty last
    // element and empty output gives no lines; "a\nb\n" gives two lines.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

// Runs a shell command line to its end.
CliRun RunShell(const std::string& command) {
    // Repacks testsupport's result so that tests can call Lines on it; code and both streams are
    // copied over unchanged.
    const testsupport::RunResult result = testsupport::RunShell(command);
    return CliRun{result.code, result.out, result.err};
}

// Text before the first space, or the whole line when there is none, because find then returns
// npos and substr takes everything. It pulls a backup's name off a `backups` line of the form
// "name  time".
std::string FirstWord(const std::string& line) { return line.substr(0, line.find(' ')); }

// Per-test folder with a portable copy of the tool, plus an optional tasim whose device replaces
// the missing COM1 path.
class CliAgainstTasim : public ::testing::Test {
protected:
    // The tool runs as a portable copy in the test's folder, so that the
    // backups it makes before each load stay there.
    void SetUp() override {
        // If the folder could not be made, dir would be empty and bin would become "/bin/", so the
        // copies below would target the system folder.
        ASSERT_FALSE(folder.Path().empty());
        // Tests that never call StartTasim run every command against this missing path.
        device = kNoDevice;
        // bin ends in a slash, so bin + file names the copy. copy_file throws if a source is
        // missing from kBin, which fails the test in SetUp.
        std::filesystem::create_directory(bin);
        for (const char* file : {"quilmo-cli", "default.apd"}) {
            std::filesystem::copy_file(kBin + "/" + file, bin + file);
        }
    }
    // Runs even for tests that never started tasim or already stopped it themselves.
    void TearDown() override { StopTasim(); }

    void StartTasim(std::vector<std::string> args = {}) {
        // Prepends the state and log paths to the caller's arguments, so every tasim a test starts
        // uses the same two files in dir. A restarted tasim therefore still holds numbers written
        // before the restart, which AfterALateReplyEachPortKeepsItsOwnNumbers depends on.
        args.insert(args.begin(), {"--state", dir + "/tasim.state", "--log", dir + "/commands.log"});
        // An ASSERT in a void helper returns only from the helper. After a failed start, device
        // keeps its old value and the calling test goes on with a recorded failure.
        ASSERT_TRUE(tasim.Start(kBin + "/tasim", args));
        // From here on, CliCommand puts tasim's terminal path into QUILMO_COM1.
        device = tasim.Device();
    }
    void StopTasim() { tasim.Stop(); }

    // The tool's command line, with the ports of the test.
    std::string CliCommand(const std::string& args) {
        // device is single-quoted for the shell, but args is pasted unquoted. Callers therefore
        // quote arguments holding backslashes, asterisks or spaces themselves, as in send
        // 'AT\\T1/...'. Because COM2 to COM4 never exist, a scan can only find an adapter on COM1.
        return "QUILMO_COM1='" + device + "' QUILMO_COM2=/nonexistent/2 QUILMO_COM3=/nonexistent/3 "
               "QUILMO_COM4=/nonexistent/4 " + bin + "quilmo-cli " + args;
    }
    // Runs the command line to its end and returns its status and output.
    CliRun Cli(const std::string& args) { return RunShell(CliCommand(args)); }
    // The whole log as it is now. Tests take its size before a run and then substr or find from
    // that offset to see only the commands of that run.
    std::string CommandLog() { return ReadFile(dir + "/commands.log"); }
    // The commands tasim received since `from` characters of its log that
    // write a setting or a speed-dial slot.
    std::vector<std::string> WritesSince(size_t from) {
        // from is a byte offset, typically CommandLog().size() taken before a run.
        std::vector<std::string> writes;
        std::istringstream in(CommandLog().substr(from));
        for (std::string line; std::getline(in, line);) {
            // rfind(prefix, 0) == 0 is a starts-with test. Only lines beginning with AT\\T1/ or
            // AT\\T2/ count, so reads such as AT\\T, AT\\T1 and AT\\T2 are left out.
            if (line.rfind("AT\\T1/", 0) == 0 || line.rfind("AT\\T2/", 0) == 0) writes.push_back(line);
        }
        return writes;
    }
    // The folder where the portable copy keeps its backups, beside the binary. It ends in a slash
    // so that a name can be appended.
    std::string Backups() const { return bin + "backups/"; }
    // A backup of these halves in the backup folder; an empty text writes no file.
    void PlaceBackup(const std::string& name, const std::string& settings, const std::string& speedDial) {
        // create_directories does nothing when the folder exists, so several backups can be placed
        // one after another.
        std::filesystem::create_directories(Backups());
        // Leaving a half empty leaves its file absent, which lets tests build backups that miss
        // one half.
        if (!settings.empty()) testsupport::WriteFile(Backups() + name + ".apd", settings);
        if (!speedDial.empty()) testsupport::WriteFile(Backups() + name + ".apn", speedDial);
    }

    testsupport::TempFolder folder{"quilmo-cli"};
    // Members initialise in declaration order: folder first, then dir from its path, then bin from
    // dir. Reordering these fields would read an unset string.
    const std::string dir = folder.Path();
    const std::string bin = dir + "/bin/";
    // The path given as QUILMO_COM1: reset in SetUp, replaced by StartTasim, and switched by hand
    // in the exit-status test.
    std::string device;
    TasimProcess tasim;
};

}  // namespace

TEST_F(CliAgainstTasim, DetectOnBothPaths) {
    // A scan over all ports and a direct probe of COM1 as model 1 must print the same line. The
    // direct probe must also leave standard error empty.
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
    // tasim reports model 3. The scan must name the port and device in its reason, print nothing
    // on standard output, and end in the not-found line with status 1.
    StartTasim({"--model", "3"});
    CliRun run = Cli("detect");
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("COM1: model 3 (PX-LN4471 ) not supported (" + device + ")\n"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("ＣＯＭポートにＴＡがみつかりません\n"), std::string::npos);
}

TEST_F(CliAgainstTasim, UnsupportedVersionIsUsedInFull) {
    // With model 10 an adapter is still found and used, with status 0, and the found line notes
    // the unsupported version.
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
    // 58 lines are two blocks of 29, a header and 28 values per port, which puts [TEL2] at index
    // 29.
    ASSERT_EQ(lines.size(), 58u);
    EXPECT_EQ(lines[0], "[TEL1]");
    EXPECT_EQ(lines[29], "[TEL2]");
    EXPECT_NE(lines[1].find("コールバック："), std::string::npos);
    // The exact log shows that list sends only the commands of detection, with no write reaching
    // the adapter.
    EXPECT_EQ(CommandLog(), "AT\nATE0V1\nATI3\nATE1\nAT\\T\n");
}

TEST_F(CliAgainstTasim, SetWritesOneCommandThatTheAdapterKeeps) {
    StartTasim();
    CliRun set = Cli("set 2 30 3");
    EXPECT_EQ(set.code, 0) << set.err;
    // The single write command is echoed on standard output.
    EXPECT_EQ(set.out, "AT\\T2/9*03\n");
    CliRun list = Cli("list");
    EXPECT_NE(list.out.find("[TEL2]"), std::string::npos);
    // Searching from [TEL2] onward makes sure the value changed on port 2 and not on port 1.
    EXPECT_NE(list.out.substr(list.out.find("[TEL2]")).find("通話ボリューム：3"), std::string::npos);
    // Each bad form must exit 2: port 3, setting 5, a value that is not a number, # and * in
    // setting 8's digits, and a missing value.
    for (const char* bad : {"set 3 30 1", "set 1 5 1", "set 1 30 x", "set 1 8 '03#9*#'", "set 1 30"}) {
        EXPECT_EQ(Cli(bad).code, 2) << bad;
    }
}

TEST_F(CliAgainstTasim, ToggleWritesBothPorts) {
    StartTasim();
    CliRun run = Cli("toggle callback");
    EXPECT_EQ(run.code, 0);
    // One toggle prints 1, and the log must hold the TEL1 and TEL2 writes next to each other, TEL1
    // first.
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
    // After factory the saved destination is gone from the adapter, so only the file can bring it
    // back.
    EXPECT_EQ(Cli("list").out.find("着信転送先：0312345678"), std::string::npos);
    ASSERT_EQ(Cli("load-settings " + file).code, 0);
    EXPECT_NE(Cli("list").out.find("着信転送先：0312345678"), std::string::npos);
    // A missing input file is refused with status 2, while a path in a folder that does not exist
    // fails the write with status 1.
    EXPECT_EQ(Cli("load-settings " + dir + "/missing.apd").code, 2);
    EXPECT_EQ(Cli("save-settings " + dir + "/no/such/dir.apd").code, 1);
}

TEST_F(CliAgainstTasim, SpeedDialListAndFiles) {
    StartTasim();
    ASSERT_EQ(Cli("send 'AT\\T1/0*050312345678#'").code, 0);
    CliRun run = Cli("speeddial");
    std::vector<std::string> lines = run.Lines();
    // 80 lines of speed-dial slots, with TEL1 slot 05 at index 5.
    ASSERT_EQ(lines.size(), 80u);
    EXPECT_EQ(lines[5], "TEL1 05 0312345678");
    const std::string file = dir + "/dial.apn";
    ASSERT_EQ(Cli("save-speeddial " + file).code, 0);
    // The slot is sent with no number before the load, so the last check can only pass if the
    // file's number comes back.
    ASSERT_EQ(Cli("send 'AT\\T1/0*05#'").code, 0);
    ASSERT_EQ(Cli("load-speeddial " + file).code, 0);
    EXPECT_EQ(Cli("speeddial").Lines()[5], "TEL1 05 0312345678");
}

TEST_F(CliAgainstTasim, SendPrintsTheReplyLinesAndTheResult) {
    StartTasim();
    CliRun run = Cli("send ATI3");
    EXPECT_EQ(run.code, 0);
    // send echoes the command and each reply line, then prints a final 1 on success.
    EXPECT_EQ(run.out, "ATI3\n5R50\nOK\n1\n");
    CliRun bad = Cli("send 'AT\\TX'");
    EXPECT_EQ(bad.code, 1);
    // A refused command exits 1, and its last output line is 0.
    EXPECT_EQ(bad.Lines().back(), "0");
}

TEST_F(CliAgainstTasim, Faults) {
    // One row per fault: tasim's arguments, the tool's command, the expected status and a piece of
    // standard error. An empty errorText always matches, because find of an empty string returns
    // 0.
    const struct {
        std::vector<std::string> tasimArgs;
        const char* cli;
        int code;
        const char* errorText;
    } cases[] = {
        {{"--fault", "silence@ATI3"}, "detect", 1, "COM1: no answer"},
        {{"--fault", "error@ATI3"}, "detect", 1, "COM1: answered ERROR to ATI3 ("},
        {{"--fault", "nocarrier@ATI3"}, "detect", 1, "COM1: answered NO CARRIER to ATI3 ("},
        {{"--fault", "garbage@ATI3"}, "detect", 0, ""},  // noise before the reply is passed over
        {{"--fault", "error:1@AT\\T2/"}, "set 2 30 1", 1, "the adapter answered ERROR to AT\\T2/9*01\n"},
        {{"--fault", "nocarrier@AT\\T1/"}, "set 1 30 1", 1, "the adapter answered NO CARRIER to AT\\T1/9*01\n"},
        {{"--fault", "silence@AT\\T1/"}, "set 1 30 1", 1, "no answer from the adapter to AT\\T1/9*01\n"},
        {{"--fault", "error:1@AT\\T2/9*0"}, "factory", 1, "the adapter answered ERROR to AT\\T2/9*02\n"},
        {{"--fault", "error:1@AT\\T1"}, "toggle relay", 1, "TEL1 中継制御: the adapter answered ERROR to AT\\T1/1*31\n"},
        {{"--fault", "overlong@ATI3"}, "detect", 0, ""},
        {{"--fault", "split=200"}, "list", 0, ""},
        {{"--fault", "hangup=5"}, "set 1 30 1", 1, "ＣＯＭポートのリードエラー"},
    };
    for (const auto& c : cases) {
        // A fresh tasim per case carries only that case's fault. Every instance shares the
        // fixture's state and log files.
        StartTasim(c.tasimArgs);
        CliRun run = Cli(c.cli);
        // tasimArgs[1] is the fault spec, so a failure names the case.
        EXPECT_EQ(run.code, c.code) << c.tasimArgs[1] << "\n" << run.err;
        EXPECT_NE(run.err.find(c.errorText), std::string::npos) << c.tasimArgs[1] << "\n" << run.err;
        // Stopping here lets the next StartTasim launch a new simulator on a new device path.
        StopTasim();
    }
}

// Silence and a hang-up are failures too: exit status 1, each command not
// answered named on standard error, and nothing written from a failed read.
TEST_F(CliAgainstTasim, UnansweredWorkIsExitOne) {
    StartTasim();
    const std::string good = dir + "/good.apd";
    const std::string dials = dir + "/good.apn";
    // Good files are made while nothing fails. tasim is stopped so that each case below can
    // restart it with its own fault.
    ASSERT_EQ(Cli("save-settings " + good).code, 0);
    ASSERT_EQ(Cli("send 'AT\\T1/0*050311112222#'").code, 0);
    ASSERT_EQ(Cli("save-speeddial " + dials).code, 0);
    StopTasim();
    // Each case below compares good.apn with this, which catches a failed save-speeddial or load
    // that rewrote the file.
    const std::string dialsBefore = ReadFile(dials);

    // Detection sends five commands (AT, ATE0V1, ATI3, ATE1, AT\T); a load's backup reads AT\T, AT\T1 and AT\T2.
    const struct {
        const char* fault;
        std::string args;
        const char* errorText;
        const char* noOutput;  // not on standard output
    } cases[] = {
        {"silence@AT\\T1/", "load-settings " + good,
         "no answer from the adapter to AT\\T1/1*30\nquilmo-cli: stopped after 2 of 56 commands\n", "loaded"},
        {"hangup=18", "load-settings " + good, "stopped after 10 of 56 commands\n", "loaded"},
        {"hangup=8", "factory", "the adapter's port went away at AT\\T1/1*0\n", "loaded"},
        {"silence@AT\\T2/1*", "toggle callback", "TEL2 コールバック: no answer from the adapter to AT\\T2/1*0", ""},
        {"silence@AT\\T2", "speeddial", "no answer from the adapter to AT\\T1, AT\\T2\n", "TEL1"},
        {"silence@AT\\T2", "save-speeddial " + dials, "no answer from the adapter to AT\\T1, AT\\T2\n", "saved"},
        {"silence@AT\\T2", "load-speeddial " + dials, "so no backup was made; nothing sent\n", "loaded"},
        {"silence:1@AT\\T", "list", "no answer from the adapter to ATE1, AT\\T\n", "[TEL1]"},
        {"silence:1@AT\\T", "save-settings " + good, "no answer from the adapter to ATE1, AT\\T\n", ""},
        {"silence@ATE1", "detect", "no answer from the adapter to ATE1, AT\\T\n", "ATE1"},
        {"silence@AT\\T1/9*0", "set 1 30 2", "TEL1 通話ボリューム: no answer from the adapter to AT\\T1/9*02\n", ""},
    };
    for (const auto& c : cases) {
        // Names the command and fault in every failure inside this iteration.
        SCOPED_TRACE(c.args + " with " + c.fault);
        StartTasim({"--fault", c.fault});
        CliRun run = Cli(c.args);
        EXPECT_EQ(run.code, 1) << run.err;
        EXPECT_NE(run.err.find(c.errorText), std::string::npos) << run.err;
        // An empty noOutput skips the standard-output check for that case.
        if (*c.noOutput) {
            EXPECT_EQ(run.out.find(c.noOutput), std::string::npos) << run.out;
        }
        EXPECT_EQ(ReadFile(dials), dialsBefore);
        StopTasim();
    }
}

// A reply later than the wait is never taken for the next command's: the
// lists read after it are each port's own.
TEST_F(CliAgainstTasim, AfterALateReplyEachPortKeepsItsOwnNumbers) {
    StartTasim();
    ASSERT_EQ(Cli("send 'AT\\T1/0*050311112222#'").code, 0);
    ASSERT_EQ(Cli("send 'AT\\T2/0*050622223333#'").code, 0);
    StopTasim();
    // Only the first ATE1 is answered late. Every later command must still be matched to its own
    // reply.
    StartTasim({"--fault", "late=4000:1@ATE1"});
    const std::string file = dir + "/after-late.apn";
    CliRun run = Cli("save-speeddial " + file);
    // The run still exits 1 because ATE1 went unanswered in time, yet the saved file below must be
    // correct.
    EXPECT_EQ(run.code, 1) << "the late ATE1 is reported";
    EXPECT_NE(run.err.find("no answer from the adapter to ATE1, AT\\T"), std::string::npos) << run.err;
    const std::string saved = ReadFile(file);
    const size_t tel2 = saved.find("[TEL2]");
    ASSERT_NE(tel2, std::string::npos) << saved;
    EXPECT_NE(saved.find("No05=0311112222"), std::string::npos) << saved;
    // TEL1's number must come before the [TEL2] header, and TEL2's number must come after it, so
    // no port took the other's reply.
    EXPECT_LT(saved.find("No05=0311112222"), tel2);
    EXPECT_NE(saved.find("No05=0622223333", tel2), std::string::npos) << saved;
}

TEST_F(CliAgainstTasim, WithoutAdapterEachPortTriedSaysWhy) {
    CliRun run = Cli("detect");
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.out, "");
    // Without tasim every port is tried in order, COM1 to COM4, each naming its missing path,
    // before the not-found line.
    EXPECT_EQ(run.err, "COM1: device missing (/nonexistent/1)\nCOM2: device missing (/nonexistent/2)\n"
                       "COM3: device missing (/nonexistent/3)\nCOM4: device missing (/nonexistent/4)\n" +
                           std::string(kNotFound));
    CliRun direct = Cli("--com 3 --model 1 detect");
    // A port given with --com is tried first and marked as from the command line, and the scan
    // then goes on from COM1.
    EXPECT_EQ(direct.err.rfind("COM3: device missing (/nonexistent/3) (command line)\nCOM1: device missing", 0), 0u)
        << direct.err;
}

// Every command against the adapter and without one: the exit status of the
// README's table, and a reason on standard error for everything refused.
TEST_F(CliAgainstTasim, ExitStatusOfEveryCommandWithAndWithoutAdapter) {
    StartTasim();
    // Kept so that each case can switch device back after the previous case left it on the missing
    // path.
    const std::string adapter = device;
    ASSERT_EQ(Cli("save-settings " + dir + "/good.apd").code, 0);
    ASSERT_EQ(Cli("save-speeddial " + dir + "/good.apn").code, 0);
    // A file with CRLF lines but no port sections, which every command expecting a settings or
    // speed-dial file must refuse.
    std::ofstream(dir + "/junk.apd") << "not a settings file\r\n[Ports]\r\nCOM1=/dev/ttyS0\r\n";
    std::string bad = ReadFile(dir + "/good.apd");
    // The saved file is CP932, so the key is converted before searching. It is matched after a
    // CRLF so that only a whole key at the start of a line is found.
    const std::string forwardingKey = platform::Utf8ToCp932("着信転送") + "=";
    const size_t at = bad.find("\r\n" + forwardingKey);
    ASSERT_NE(at, std::string::npos);
    // at + 2 skips the CRLF and then the key, so "1x" lands in front of the stored value and stops
    // it from being a number.
    bad.insert(at + 2 + forwardingKey.size(), "1x");
    std::ofstream(dir + "/bad.apd", std::ios::binary) << bad;

    const struct {
        std::string args;
        // Expected status with tasim on COM1 and with COM1 missing.
        int withAdapter, without;
        std::string err;  // part of standard error with the adapter, and without it for status 2
    } cases[] = {
        {"detect", 0, 1, ""},
        {"list", 0, 1, ""},
        {"set 1 30 3", 0, 1, ""},
        {"set 1 30 1x", 2, 2, "set: setting 30 takes a whole decimal number, not '1x': not a whole decimal number"},
        {"set 1 0 31", 2, 2, "set: setting 0 takes a whole decimal number, not '31': would address another setting"},
        {"set 1 30 -1", 1, 1, "the adapter answered ERROR to AT\\T1/9*0-1"},  // the adapter's to refuse
        {"set 1 30 --1", 2, 2, "not '--1'"},
        {"set 1 30 ''", 2, 2, "not ''"},
        {"set 1 30 99999999999999999999", 2, 2, "not '99999999999999999999'"},
        {"set 1x 30 1", 2, 2, "PORT is 1 or 2"},
        {"set 1 99999999999999999999 1", 2, 2, "SETTING is one of"},
        {"set 1 8 '03#9*#'", 2, 2, "takes up to 19 digits"},
        {"toggle relay", 0, 1, ""},
        {"toggle lights", 2, 2, "toggle takes forwarding, relay or callback"},
        {"speeddial", 0, 1, ""},
        {"save-settings " + dir + "/saved.apd", 0, 1, ""},
        {"save-settings " + dir + "/no/such/dir.apd", 1, 1, "cannot write"},
        {"load-settings " + dir + "/good.apd", 0, 1, ""},
        {"load-settings " + dir + "/missing.apd", 2, 2, "cannot read " + dir + "/missing.apd"},
        {"load-settings " + dir + "/junk.apd", 2, 2, "is not a settings file"},
        {"load-settings " + dir + "/good.apn", 2, 2, "is not a settings file (it looks like a speed-dial file)"},
        {"load-settings /dev/zero", 2, 2, "/dev/zero is not a regular file"},
        {"show " + dir + "/good.apn", 0, 0, ""},
        {"show " + dir + "/junk.apd", 2, 2, "is not a settings file"},
        {"diff " + dir + "/good.apd", 0, 1, ""},
        {"diff " + dir + "/good.apn", 2, 2, "it looks like a speed-dial file"},
        {"backups", 0, 0, ""},
        {"restore no-such-backup", 2, 2, "no backup named 'no-such-backup'"},
        {"restore ''", 2, 2, "restore: a backup's name cannot be empty"},
        {"restore --all", 2, 2, "restore takes --partial once and no other option, not '--all'"},
        {"load-settings " + dir + "/bad.apd", 1, 1, "bad.apd: value not taken: TEL1 / 着信転送 (not a whole decimal number that fits)\n"},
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
        // The previous case left device on the missing path.
        device = adapter;
        const std::string logBefore = CommandLog();
        CliRun with = Cli(c.args);
        EXPECT_EQ(with.code, c.withAdapter) << with.err;
        EXPECT_NE(with.err.find(c.err), std::string::npos) << with.err;
        if (c.withAdapter == 2) {
            // Status 2 means a refusal before any port is used, so tasim's log must not grow.
            EXPECT_EQ(CommandLog(), logBefore) << "refused before anything is sent";
        }
        if (c.withAdapter == 0) {
            EXPECT_EQ(with.err, "");
        }

        device = kNoDevice;
        CliRun without = Cli(c.args);
        EXPECT_EQ(without.code, c.without) << without.err;
        // Status 1 without an adapter must come from the failed scan: COM1's missing-device reason
        // and the not-found line.
        if (c.without == 1) {
            EXPECT_NE(without.err.find("COM1: device missing (/nonexistent/1)\n"), std::string::npos) << without.err;
            EXPECT_NE(without.err.find(kNotFound), std::string::npos) << without.err;
        } else {
            // Other statuses must come with the same reason as with the adapter and without any
            // port being opened.
            EXPECT_NE(without.err.find(c.err), std::string::npos) << without.err;
            EXPECT_EQ(without.err.find("device missing"), std::string::npos) << "no port is opened";
        }
    }
}

TEST_F(CliAgainstTasim, LoadWithOneBadValueSendsTheOthers) {
    StartTasim();
    ASSERT_EQ(Cli("set 1 8 0311112222").code, 0);
    // The file is saved holding destination 0311112222.
    ASSERT_EQ(Cli("save-settings " + dir + "/mine.apd").code, 0);
    std::string text = ReadFile(dir + "/mine.apd");
    const std::string volume = platform::Utf8ToCp932("通話ボリューム") + "=";
    const size_t at = text.find("\r\n" + volume);
    ASSERT_NE(at, std::string::npos);
    // Puts an x after the volume key, which spoils TEL1's volume in the file.
    text.insert(at + 2 + volume.size(), "x");
    std::ofstream(dir + "/mine.apd", std::ios::binary) << text;
    // Changing the destination after the save means the load has something to send back.
    ASSERT_EQ(Cli("set 1 8 0399998888").code, 0);

    // A byte offset in the log, so only this load's commands are inspected.
    const size_t before = CommandLog().size();
    CliRun run = Cli("load-settings " + dir + "/mine.apd");
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.err, "quilmo-cli: " + dir + "/mine.apd: value not taken: TEL1 / 通話ボリューム"
                       " (not a whole decimal number that fits)\n");
    const std::string log = CommandLog().substr(before);
    const size_t reads = log.find("AT\\T\nAT\\T1\nAT\\T2\n");
    // The three reads for the backup must appear before the first TEL1 write.
    EXPECT_LT(reads, log.find("AT\\T1/")) << "read for the backup first";
    EXPECT_NE(log.find("AT\\T1/2*20311112222#\n"), std::string::npos) << "the other values are sent";
    // No TEL1 volume write may appear, because the spoiled value is skipped and not replaced.
    EXPECT_EQ(log.find("AT\\T1/9*0"), std::string::npos) << "the volume keeps the adapter's value, unsent";
    // The destination from the file reached the adapter even though the run exited 1.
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
        // env -u removes both display variables, so a program that needed a display would fail
        // here.
        const std::string base = "env -u DISPLAY -u WAYLAND_DISPLAY " + kBin + "/" + program;
        CliRun help = RunShell(base + " --help");
        EXPECT_EQ(help.code, 0);
        EXPECT_EQ(help.out.rfind("usage: " + program, 0), 0u) << help.out;
        EXPECT_NE(help.out.find("--version"), std::string::npos);
        EXPECT_EQ(help.err, "");
        CliRun version = RunShell(base + " --version");
        EXPECT_EQ(version.code, 0);
        // QUILMO_VERSION is a string literal, so the preprocessor joins " ", the version and "\n"
        // into one literal appended to the name.
        EXPECT_EQ(version.out, program + " " QUILMO_VERSION "\n");
        EXPECT_EQ(version.err, "");
    }
}

// A file read as text, compared with the adapter, and the backup that a load
// leaves, brought back by one command.
TEST_F(CliAgainstTasim, ShowDiffBackupsAndRestore) {
    StartTasim();
    ASSERT_EQ(Cli("set 1 8 0311112222").code, 0);
    ASSERT_EQ(Cli("save-settings " + dir + "/mine.apd").code, 0);
    // The same settings converted from CP932 to UTF-8, so show and diff are run on both encodings.
    testsupport::WriteFile(dir + "/utf8.apd", platform::Cp932ToUtf8(ReadFile(dir + "/mine.apd")));

    CliRun show = Cli("show " + dir + "/utf8.apd");
    EXPECT_EQ(show.code, 0);
    std::vector<std::string> lines = show.Lines();
    // One header line naming the file and its encoding, then 56 values: two ports of 28, as in
    // list.
    ASSERT_EQ(lines.size(), 1u + 56u);
    EXPECT_EQ(lines[0], dir + "/utf8.apd: settings file (UTF-8)");
    EXPECT_EQ(lines[7], "TEL1 着信転送先: 0311112222");

    EXPECT_EQ(Cli("diff " + dir + "/mine.apd").code, 0);
    ASSERT_EQ(Cli("set 1 8 0399998888").code, 0);
    ASSERT_EQ(Cli("set 2 30 4").code, 0);
    CliRun diff = Cli("diff " + dir + "/utf8.apd");
    // diff exits 1 when values differ and prints one line per difference, with the adapter's value
    // before the file's.
    EXPECT_EQ(diff.code, 1);
    EXPECT_EQ(diff.out, "着信転送先 TEL1: adapter 0399998888, file 0311112222\n"
                        "通話ボリューム TEL2: adapter 4, file 2\n");

    // No load has run yet, so the listing is empty.
    EXPECT_EQ(Cli("backups").out, "");
    CliRun load = Cli("load-settings " + dir + "/mine.apd");
    ASSERT_EQ(load.code, 0) << load.err;
    CliRun backups = Cli("backups");
    ASSERT_EQ(backups.Lines().size(), 1u);
    const std::string name = FirstWord(backups.Lines()[0]);
    // A listing line is the name, two spaces and BackupTimeText of that name.
    EXPECT_EQ(backups.Lines()[0], name + "  " + BackupTimeText(name));
    EXPECT_NE(load.out.find("backup " + name + " (" + BackupTimeText(name) + ") made in " + bin + "backups/"),
              std::string::npos)
        << load.out;
    // After the load the adapter matches the file again.
    EXPECT_EQ(Cli("diff " + dir + "/mine.apd").code, 0);

    CliRun restore = Cli("restore " + name);
    EXPECT_EQ(restore.code, 0) << restore.err;
    EXPECT_NE(Cli("list").out.find("着信転送先：0399998888"), std::string::npos);
    // The restore brought back the state held before the load, so the file differs once more.
    EXPECT_EQ(Cli("diff " + dir + "/mine.apd").code, 1);
    lines = Cli("backups").Lines();
    ASSERT_EQ(lines.size(), 2u);
    // The restore made its own backup first. The listing is newest first, so the load's backup is
    // now the second line.
    EXPECT_EQ(FirstWord(lines[1]), name);
    EXPECT_NE(restore.out.find("restoring " + name + " (" + BackupTimeText(name) + ")\n"), std::string::npos)
        << restore.out;

    // Without a name the newest comes back: the one made before the restore.
    EXPECT_EQ(Cli("restore").code, 0);
    // The backup made by the restore holds the loaded file's state, so bringing it back makes diff
    // report no difference again.
    EXPECT_EQ(Cli("diff " + dir + "/mine.apd").code, 0);
}

// A load is not started when the adapter cannot be read for its backup.
TEST_F(CliAgainstTasim, NoLoadWithoutABackup) {
    // Every read starting with AT\\T2 is answered ERROR.
    StartTasim({"--fault", "error@AT\\T2"});
    // save-settings must still succeed under this fault.
    ASSERT_EQ(Cli("save-settings " + dir + "/mine.apd").code, 0);
    const size_t before = CommandLog().size();
    CliRun load = Cli("load-settings " + dir + "/mine.apd");
    EXPECT_EQ(load.code, 1);
    EXPECT_NE(load.err.find("no backup was made; nothing sent"), std::string::npos) << load.err;
    // After a failed backup read there may be no TEL1 write and no backups folder.
    EXPECT_EQ(CommandLog().substr(before).find("AT\\T1/"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(bin + "backups"));
}

// The oldest of the backups kept is read before the backup of the restore
// or load that writes it, and stays: that backup removes others.
TEST_F(CliAgainstTasim, TheOldestBackupIsRestoredAndLoadedAndStays) {
    StartTasim();
    ASSERT_EQ(Cli("set 1 8 0399998888").code, 0);
    ASSERT_EQ(Cli("save-settings " + dir + "/oldest.apd").code, 0);
    ASSERT_EQ(Cli("save-speeddial " + dir + "/numbers.apn").code, 0);
    ASSERT_EQ(Cli("set 1 8 0311112222").code, 0);
    ASSERT_EQ(Cli("save-settings " + dir + "/newer.apd").code, 0);
    // Name of the backup placed first, holding the settings saved with 0399998888.
    const std::string oldest = "20261101-000000";
    for (const char* command : {"restore 20261101-000000", "load-settings BACKUPS20261101-000000.apd"}) {
        SCOPED_TRACE(command);
        // Each command starts from an empty backups folder.
        std::filesystem::remove_all(Backups());
        PlaceBackup(oldest, ReadFile(dir + "/oldest.apd"), ReadFile(dir + "/numbers.apn"));
        // n runs from 1 to 49, so 49 newer backups follow the oldest, 50 in all.
        for (int n = 1; n < static_cast<int>(50); ++n) {
            char name[32];
            // %02d pads n, so n = 7 gives the suffix 07 and the names stay the same length.
            std::snprintf(name, sizeof name, "20261101-0001%02d", n);
            PlaceBackup(name, ReadFile(dir + "/newer.apd"), ReadFile(dir + "/numbers.apn"));
        }
        std::string args = command;
        // BACKUPS is a seven-letter marker, replaced here by the backups folder, so the load reads
        // the oldest backup's own .apd file.
        if (args.find("BACKUPS") != std::string::npos) args.replace(args.find("BACKUPS"), 7, Backups());
        ASSERT_EQ(Cli("set 2 30 4").code, 0);  // a state no backup holds
        CliRun run = Cli(args);
        EXPECT_EQ(run.code, 0) << run.err;
        // Only the oldest backup holds 0399998888, so finding it shows that backup was used.
        EXPECT_NE(Cli("list").out.find("着信転送先：0399998888"), std::string::npos);
        EXPECT_TRUE(std::filesystem::exists(Backups() + oldest + ".apd"));
        EXPECT_TRUE(std::filesystem::exists(Backups() + oldest + ".apn"));
        // 50 placed plus the one the command made gives 51 listed, with the oldest still among
        // them.
        EXPECT_EQ(Cli("backups").Lines().size(), 51u);
    }
}

// A restore writes nothing unless both halves are whole; a backup holding
// one half only restores that half with --partial.
TEST_F(CliAgainstTasim, ARestoreWritesOnlyAWholeBackupOrWhatPartialAllows) {
    StartTasim();
    ASSERT_EQ(Cli("send 'AT\\T1/0*050311112222#'").code, 0);
    ASSERT_EQ(Cli("set 1 8 0311112222").code, 0);
    ASSERT_EQ(Cli("save-settings " + dir + "/good.apd").code, 0);
    ASSERT_EQ(Cli("save-speeddial " + dir + "/good.apn").code, 0);
    const std::string settings = ReadFile(dir + "/good.apd");
    const std::string speedDial = ReadFile(dir + "/good.apn");
    // The settings half is bytes that are not a settings file, while the speed-dial half is good.
    PlaceBackup("20261216T000000Z-000001", "\x01garbage\xff\r\n", speedDial);
    PlaceBackup("20261216T000000Z-000002", settings, "");
    // Its speed-dial half is a symlink to /dev/zero, which is not a regular file.
    PlaceBackup("20261216T000000Z-000003", settings, "");
    std::filesystem::create_symlink("/dev/zero", Backups() + "20261216T000000Z-000003.apn");
    // The settings half is cut before [TEL2], so port 2's settings are missing.
    PlaceBackup("20261216T000000Z-000004", settings.substr(0, settings.find("[TEL2]")), speedDial);
    ASSERT_EQ(Cli("set 1 8 0399998888").code, 0);
    // Sending slot 05 with no number before the restores lets the last check see which restore
    // brought the number back.
    ASSERT_EQ(Cli("send 'AT\\T1/0*05#'").code, 0);
    const std::string tel1Settings = "着信転送先：0399998888";

    const struct {
        std::string args;
        int code;
        std::string err;  // part of it
        // Count of slot and setting writes expected, from WritesSince, so the restore's own reads
        // do not count.
        size_t writes;
        std::string listed;  // in `list` afterwards
    } cases[] = {
        {"restore 20261216T000000Z-000001", 2,
         "backup 20261216T000000Z-000001 holds the speed-dial numbers only: " + Backups() +
             "20261216T000000Z-000001.apd is not a settings file (no settings values in [TEL1] or [TEL2]); "
             "nothing sent (restore --partial 20261216T000000Z-000001 restores the speed-dial numbers alone)",
         0, tel1Settings},
        {"restore 20261216T000000Z-000002", 2,
         "backup 20261216T000000Z-000002 holds the settings only: its speed-dial file is missing; nothing sent", 0,
         tel1Settings},
        {"restore 20261216T000000Z-000003", 2, "backup 20261216T000000Z-000003 holds the settings only", 0,
         tel1Settings},
        {"restore 20261216T000000Z-000004", 2, "20261216T000000Z-000004.apd does not hold every setting of both ports",
         0, tel1Settings},
        {"restore --partial 20261216T000000Z-000001", 0, "", 80, tel1Settings},
        {"restore 20261216T000000Z-000002 --partial", 0, "", 56, "着信転送先：0311112222"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const size_t before = CommandLog().size();
        CliRun run = Cli(c.args);
        EXPECT_EQ(run.code, c.code) << run.err;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
        // Refused restores must send no writes at all.
        EXPECT_EQ(WritesSince(before).size(), c.writes);
        EXPECT_NE(Cli("list").out.find(c.listed), std::string::npos);
    }
    // Only the speed-dial numbers came back from the first backup with --partial.
    EXPECT_NE(Cli("speeddial").out.find("TEL1 05 0311112222\n"), std::string::npos);
}

// A state the newest backup holds already makes no new backup: a load
// repeated changes nothing and says which backup holds that state.
TEST_F(CliAgainstTasim, TheSameStateIsBackedUpOnce) {
    StartTasim();
    ASSERT_EQ(Cli("save-settings " + dir + "/mine.apd").code, 0);
    ASSERT_EQ(Cli("set 1 8 0399998888").code, 0);
    // The first load backs up the state holding 0399998888. The adapter then matches the file,
    // which differs from that backup, so the second load makes another backup.
    ASSERT_EQ(Cli("load-settings " + dir + "/mine.apd").code, 0);
    ASSERT_EQ(Cli("load-settings " + dir + "/mine.apd").code, 0);
    std::vector<std::string> lines = Cli("backups").Lines();
    ASSERT_EQ(lines.size(), 2u);
    // Now the adapter holds what the newest backup holds, so no third backup may be made.
    CliRun again = Cli("load-settings " + dir + "/mine.apd");
    EXPECT_EQ(again.code, 0) << again.err;
    // The listing is newest first, so lines[0] is the backup made by the second load.
    const std::string newest = FirstWord(lines[0]);
    EXPECT_NE(again.out.find("backup " + newest + " (" + BackupTimeText(newest) + ") in " + Backups() +
                             " already holds what the adapter holds; no new backup made\n"),
              std::string::npos)
        << again.out;
    // The listing must be unchanged, line for line.
    EXPECT_EQ(Cli("backups").Lines(), lines);
}

// What the pages store with nothing chosen (HLC 0, -1 for no ringing for fax
// and private call), as the adapter reports it, comes back through a file
// and a backup: equal in a diff, loaded and restored with nothing refused. A
// value that would address another setting is refused with its reason.
TEST_F(CliAgainstTasim, NothingChosenValuesComeBackThroughFilesAndBackups) {
    StartTasim();
    // Puts the adapter into the nothing-chosen values before saving.
    for (const char* command : {"AT\\T1/7*0", "AT\\T2/9*6-1", "AT\\T1/9*9-1"}) {
        ASSERT_EQ(Cli(std::string("send '") + command + "'").code, 0) << command;
    }
    const std::string file = dir + "/nothing.apd";
    ASSERT_EQ(Cli("save-settings " + file).code, 0);
    CliRun diff = Cli("diff " + file);
    EXPECT_EQ(diff.code, 0) << diff.out;
    CliRun show = Cli("show " + file);
    // show must take every value of the saved file.
    EXPECT_EQ(show.out.find("not taken"), std::string::npos) << show.out;
    CliRun load = Cli("load-settings " + file);
    EXPECT_EQ(load.code, 0) << load.err;
    // The load sends AT\\T1/7*0 followed directly by the next setting write, so that value was
    // written back and not skipped.
    EXPECT_NE(CommandLog().find("AT\\T1/7*0\nAT\\T1/8*4"), std::string::npos);
    CliRun restore = Cli("restore");
    EXPECT_EQ(restore.code, 0) << restore.err;
    EXPECT_EQ(Cli("diff " + file).code, 0);

    // set 2 20 0 is accepted, while set 1 0 3 is refused below with its reason.
    EXPECT_EQ(Cli("set 2 20 0").code, 0);
    CliRun past = Cli("set 1 0 3");
    EXPECT_EQ(past.code, 2);
    EXPECT_NE(past.err.find("would address another setting"), std::string::npos) << past.err;
}

// A NUL or another control character inside a value is a character of that
// value: it is not taken, named, and nothing is sent for it; show prints it.
TEST_F(CliAgainstTasim, ValuesWithANulAreNotTaken) {
    StartTasim();
    ASSERT_EQ(Cli("send 'AT\\T1/0*050311112222#'").code, 0);
    const std::string file = dir + "/nul.apn";
    // The length 36 keeps the embedded NUL, which a plain char* constructor would stop at.
    // Splitting "\0" from "0312345678" keeps the octal escape from taking the digit 0 into it.
    testsupport::WriteFile(file, std::string("[TEL1]\r\nNo05=\0" "0312345678\r\nNo06=117\r\n", 36));
    CliRun show = Cli("show " + file);
    // show writes the NUL as \x00 and marks the value as not written.
    EXPECT_NE(show.out.find("TEL1 05: \\x000312345678  (not written: holds a control character)"), std::string::npos)
        << show.out;
    const size_t before = CommandLog().size();
    CliRun load = Cli("load-speeddial " + file);
    EXPECT_EQ(load.code, 1);
    EXPECT_NE(load.err.find("value not taken: TEL1 / No05 (holds a control character)"), std::string::npos) << load.err;
    // No write for TEL1 slot 05 follows the load, so the slot keeps 0311112222.
    EXPECT_EQ(CommandLog().find("AT\\T1/0*05", before), std::string::npos);
    EXPECT_NE(Cli("speeddial").out.find("TEL1 05 0311112222"), std::string::npos);

    const std::string settings = dir + "/nul.apd";
    ASSERT_EQ(Cli("save-settings " + settings).code, 0);
    std::string text = ReadFile(settings);
    const std::string key = platform::Utf8ToCp932("リモート解除暗証番号") + "=";
    ASSERT_NE(text.find(key), std::string::npos);
    // The length 5 keeps the NUL in front of 1234, as above.
    text.insert(text.find(key) + key.size(), std::string("\0" "1234", 5));
    testsupport::WriteFile(settings, text);
    CliRun diff = Cli("diff " + settings);
    EXPECT_EQ(diff.code, 1);
    // diff shows the adapter's empty value and the file's value with the NUL escaped, marked not
    // taken.
    EXPECT_NE(diff.out.find("リモート解除暗証番号 TEL1: adapter , file \\x001234 (not taken)"), std::string::npos)
        << diff.out;
}

// Whatever stops a write is said as it is, and no temporary file is left:
// a file-size limit (which would end the tool by SIGXFSZ), a folder where
// the file should be, a read-only file system.
TEST_F(CliAgainstTasim, FailedWritesSayWhyAndLeaveNoTemporaryFile) {
    StartTasim();
    const std::string good = dir + "/good.apd";
    ASSERT_EQ(Cli("save-settings " + good).code, 0);
    const std::string saved = ReadFile(good);
    // Names containing .tmp in a folder. The error_code overload makes a missing folder yield no
    // entries instead of throwing.
    const auto temporaries = [](const std::string& folder) {
        std::vector<std::string> found;
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
            if (entry.path().filename().string().find(".tmp") != std::string::npos) found.push_back(entry.path());
        }
        return found;
    };

    // ulimit -f 1 in the same shell limits how large a file the tool may write, so the save stops
    // partway.
    CliRun save = RunShell("ulimit -f 1; " + CliCommand("save-settings " + dir + "/big.apd"));
    EXPECT_EQ(save.code, 1);
    EXPECT_NE(save.err.find("cannot write " + dir + "/big.apd: File too large\n"), std::string::npos) << save.err;
    EXPECT_FALSE(std::filesystem::exists(dir + "/big.apd"));
    CliRun over = RunShell("ulimit -f 1; " + CliCommand("save-settings " + good));
    EXPECT_EQ(over.code, 1);
    // Overwriting an existing file under the limit must leave its old content unchanged.
    EXPECT_EQ(ReadFile(good), saved);
    const size_t before = CommandLog().size();
    // The load cannot write its backup under the limit, so nothing may be sent.
    CliRun load = RunShell("ulimit -f 1; " + CliCommand("load-settings " + good));
    EXPECT_EQ(load.code, 1);
    EXPECT_NE(load.err.find("File too large; nothing sent"), std::string::npos) << load.err;
    EXPECT_EQ(CommandLog().substr(before).find("AT\\T1/"), std::string::npos);
    // Neither dir nor the backups folder may keep a temporary file after these failures.
    EXPECT_EQ(temporaries(dir), std::vector<std::string>{});
    EXPECT_EQ(temporaries(bin + "backups"), std::vector<std::string>{});

    // A folder stands where the file should be written.
    std::filesystem::create_directory(dir + "/folder.apd");
    CliRun folder = Cli("save-settings " + dir + "/folder.apd");
    EXPECT_EQ(folder.code, 1);
    EXPECT_NE(folder.err.find("cannot write " + dir + "/folder.apd: Is a directory\n"), std::string::npos)
        << folder.err;

    // A file on a file system mounted read-only, in a mount namespace of its own.
    if (RunShell("unshare --user --map-root-user --mount true").code != 0) {
        GTEST_SKIP() << "no user namespaces here for a read-only mount";
    }
    const std::string mounted = dir + "/readonly";
    std::filesystem::create_directory(mounted);
    // The script mounts a tmpfs, writes old.apd, remounts read-only and then saves over old.apd,
    // all inside the namespace.
    testsupport::WriteFile(dir + "/readonly.sh", "mount -t tmpfs tmpfs '" + mounted + "' && printf old > '" + mounted +
                                                     "/old.apd' && mount -o remount,ro '" + mounted + "' && " +
                                                     CliCommand("save-settings " + mounted + "/old.apd") + "\n");
    CliRun readOnly = RunShell("unshare --user --map-root-user --mount sh " + dir + "/readonly.sh");
    EXPECT_EQ(readOnly.code, 1);
    EXPECT_NE(readOnly.err.find("cannot write " + mounted + "/old.apd: Read-only file system\n"), std::string::npos)
        << readOnly.err;
}

// diff says 1 only for a file that differs: when the adapter's settings
// could not be read, at detection or for the comparison, it says 2.
TEST_F(CliAgainstTasim, DiffWithAnAdapterThatCannotBeReadIsTwo) {
    StartTasim();
    const std::string file = dir + "/mine.apd";
    // The file is saved while nothing fails. Each fault below then breaks either detection or the
    // reading of settings.
    ASSERT_EQ(Cli("save-settings " + file).code, 0);
    StopTasim();
    for (const char* fault : {"error:1@AT\\T", "silence:1@AT\\T", "error@AT\\T", "error@ATE1", "nocarrier@AT\\T"}) {
        SCOPED_TRACE(fault);
        StartTasim({"--fault", fault});
        CliRun diff = Cli("diff " + file);
        // Every one of these must be status 2 with a reason on standard error, never 1.
        EXPECT_EQ(diff.code, 2) << diff.err;
        EXPECT_NE(diff.err, "");
        StopTasim();
    }
}

// With nowhere to forward to, the forwarding toggle sends nothing and says
// why; with a destination it switches as before.
TEST_F(CliAgainstTasim, ForwardingToggleWithoutADestinationSendsNothing) {
    StartTasim();
    const size_t before = CommandLog().size();
    CliRun refused = Cli("toggle forwarding");
    // With no destination on either port, the toggle exits 1 and prints nothing.
    EXPECT_EQ(refused.code, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_NE(refused.err.find("neither TEL1 nor TEL2 has a forwarding destination"), std::string::npos) << refused.err;
    // No forwarding write for TEL1 may follow the refusal.
    EXPECT_EQ(CommandLog().substr(before).find("AT\\T1/2*"), std::string::npos);
    ASSERT_EQ(Cli("set 1 8 0311112222").code, 0);
    CliRun toggled = Cli("toggle forwarding");
    EXPECT_EQ(toggled.code, 0) << toggled.err;
    // Once TEL1 has a destination the toggle succeeds and prints 3.
    EXPECT_EQ(toggled.out, "3\n");
}
