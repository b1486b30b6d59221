// Starting other programs: no shell between the command line and the
// program, the program looked for where a user expects it, the message when
// it cannot start, and the call-history spot that hands over to the viewer.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/dialog/MessageBox.h"
#include "platform/system/ProcessStart.h"
#include "platform/text/Cp932.h"
#include "app/shell/main/RunProgram.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/Files.h"
#include "tests/support/Waiting.h"

using namespace platform;
using testsupport::ReadFile;
using testsupport::WaitUntil;
using testsupport::WriteFile;

namespace {

// A folder with "echoargs": writes its arguments one a line into its last
// argument; and "plain", a file that may not be executed.
class ProgramFolder {
public:
    // Writes two scripts into a fresh temporary folder. Run as "echoargs a b out", echoargs
    // empties out and then appends "a" and "b", one a line. echoargs gets mode 0755 and plain gets
    // 0644, so FindProgram has to pass over plain for not being executable.
    ProgramFolder() : m_folder("quilmo-run") {
        WriteFile(Path("echoargs"),
                  "#!/bin/sh\nfor last; do :; done\n: > \"$last\"\n"
                  "while [ $# -gt 1 ]; do printf '%s\\n' \"$1\" >> \"$last\"; shift; done\n");
        chmod(Path("echoargs").c_str(), 0755);
        WriteFile(Path("plain"), "#!/bin/sh\nexit 0\n");
        chmod(Path("plain").c_str(), 0644);
    }
    // With no name this gives the folder followed by a slash. The later tests take parent_path of
    // that string to get the folder itself.
    std::string Path(const std::string& name = "") const { return m_folder.Path() + "/" + name; }

private:
    testsupport::TempFolder m_folder;
};

// PATH for the length of a test.
class PathSetting {
public:
    // Keeps the old PATH, or an empty string when none was set, and the destructor writes that
    // value back.
    explicit PathSetting(const std::string& value) {
        const char* old = std::getenv("PATH");
        m_old = old ? old : "";
        setenv("PATH", value.c_str(), 1);
    }
    ~PathSetting() { setenv("PATH", m_old.c_str(), 1); }

private:
    std::string m_old;
};

// Double quotes join words and keep their spaces. A bare pair of quotes still gives one empty
// word. Characters such as ;, | and $( ) stay in the word as they are.
TEST(ProgramStart, CommandLinesSplitIntoWordsWithQuotesKeepingSpaces) {
    const struct {
        const char* line;
        std::vector<std::string> words;
    } cases[] = {
        {"brenlow", {"brenlow"}},
        {"  a\tb  c ", {"a", "b", "c"}},
        {"a \"b c\" d", {"a", "b c", "d"}},
        {"\"\"", {""}},
        {"a \"x;y|z $(w)\"", {"a", "x;y|z $(w)"}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitCommandLine(c.line), c.words) << c.line;
}

// The given folders are searched before PATH, and the /nonexistent entry on PATH is passed over. A
// name with a folder in it is checked where it stands, and an empty name finds nothing.
TEST(ProgramStart, ABareNameIsLookedForInTheGivenFoldersThenInPath) {
    ProgramFolder first;
    ProgramFolder onPath;
    PathSetting path("/nonexistent:" + onPath.Path());
    EXPECT_EQ(FindProgram("echoargs", {first.Path()}), first.Path("echoargs"));
    EXPECT_EQ(FindProgram("echoargs", {}), onPath.Path("echoargs"));
    EXPECT_EQ(FindProgram("plain", {first.Path()}), "");  // not executable
    EXPECT_EQ(FindProgram(first.Path("echoargs"), {}), first.Path("echoargs"));
    EXPECT_EQ(FindProgram("missing", {first.Path()}), "");
    EXPECT_EQ(FindProgram("", {first.Path()}), "");
}

class RunProgramTest : public MainWindowTest {};

// The start fails with or without waiting, and each time RunProgram returns 0. Each failure shows
// one "Setup" box that quotes the whole command line.
TEST_F(RunProgramTest, AMissingProgramIsReportedWithItsCommandLine) {
    PathSetting path("/nonexistent");
    EXPECT_EQ(RunProgram(0, "quilmo-no-such-program --flag"), 0);
    EXPECT_EQ(RunProgram(1, "quilmo-no-such-program"), 0);
    EXPECT_EQ(boxes, (std::vector<std::string>{"Setup", "Setup"}));
    EXPECT_EQ(boxTexts, (std::vector<std::string>{"実行できませんでした。(quilmo-no-such-program --flag)",
                                                  "実行できませんでした。(quilmo-no-such-program)"}));
}

// A first argument of 1 waits for the program to end. The quoted word with "; touch" and the $HOME
// word reach echoargs unchanged, and the absent pwned file shows that no shell read them.
TEST_F(RunProgramTest, WaitingReturnsWhenTheProgramHasEndedAndNoShellSeesTheWords) {
    ProgramFolder programs;
    const std::string out = programs.Path("out");
    const std::string line = programs.Path("echoargs") + " one \"two; touch " + programs.Path("pwned") + "\" $HOME " + out;
    EXPECT_EQ(RunProgram(1, line.c_str()), 1);
    EXPECT_EQ(ReadFile(out), "one\ntwo; touch " + programs.Path("pwned") + "\n$HOME\n");
    EXPECT_FALSE(std::filesystem::exists(programs.Path("pwned")));
    EXPECT_TRUE(boxes.empty());
}

// Without waiting, RunProgram returns 1 while the program may still be running, so the output file
// is polled until it shows the word.
TEST_F(RunProgramTest, WithoutWaitingTheProgramRunsOn) {
    ProgramFolder programs;
    PathSetting path(programs.Path());
    const std::string out = programs.Path("later");
    EXPECT_EQ(RunProgram(0, ("echoargs started " + out).c_str()), 1);
    EXPECT_TRUE(WaitUntil([&] { return ReadFile(out) == "started\n"; }));
    EXPECT_TRUE(boxes.empty());
}

// A path moves the current directory to its folder. A bare name returns false and leaves the
// directory as it was.
TEST_F(RunProgramTest, SetWorkDirToProgramTakesTheFolderOfAPath) {
    ProgramFolder programs;
    const std::filesystem::path old = std::filesystem::current_path();
    EXPECT_TRUE(SetWorkDirToProgram(programs.Path("Quilmo.ini")));
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(programs.Path()).parent_path());
    EXPECT_FALSE(SetWorkDirToProgram("Quilmo.ini"));
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(programs.Path()).parent_path());
    // Puts the old directory back so that later tests find relative files where they expect them.
    std::filesystem::current_path(old);
}

// The viewer takes over even when it cannot start: this program closes.
TEST_F(RunProgramTest, TheHistorySpotWithoutAViewerReportsItAndCloses) {
    Start();
    PathSetting path("/nonexistent");
    const std::filesystem::path old = std::filesystem::current_path();
    // The viewer's name, brenlow, cannot be found on this PATH. Even so, the spot moves to the
    // fixture's folder, shows the failure box and lets the main window close.
    Wnd().RunTopSpotAction(SPOT_HISTORY_VIEWER);
    headless::RunUntilIdle();
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(folder));
    std::filesystem::current_path(old);
    EXPECT_EQ(boxes, std::vector<std::string>{"Setup"});
    EXPECT_EQ(boxTexts, std::vector<std::string>{"実行できませんでした。(brenlow)"});
    EXPECT_FALSE(Running());
}

}  // namespace
