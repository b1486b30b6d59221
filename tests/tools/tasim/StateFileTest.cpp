/*
 * Exercises SaveStateFile and LoadStateFile, each test in a fresh temporary directory. A reference
 * state is built by running commands through an Engine with a pinned local clock. That state is
 * then saved, reloaded, rewritten, truncated or corrupted on disk. The tests pin the file
 * contract: a save leaves only the target file, a missing file loads the factory state, and a
 * corrupt file loads the factory state, reports its path and the reason, and is moved aside under
 * a .corrupt name.
 */
#include <gtest/gtest.h>

#include <dirent.h>
#include <fstream>
#include <sstream>
#include <stdlib.h>
#include <unistd.h>

#include "tests/support/Files.h"
#include "tests/tools/tasim/TasimTestSupport.h"
#include "tools/tasim/StateFile.h"

namespace tasim {
namespace {

class StateFileTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp rewrites the XXXXXX in place, so afterwards pattern holds the created
        // directory's name; the ASSERT ends the test if no directory could be made.
        char pattern[] = "/tmp/tasim-state-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
        m_path = m_dir + "/adapter.state";
    }
    void TearDown() override {
        // Removes only the plain entries directly in the directory; the rmdir result is not
        // checked.
        for (const std::string& name : Entries()) unlink((m_dir + "/" + name).c_str());
        rmdir(m_dir.c_str());
    }

    // Lists the directory without . and .., so the tests can prove that a save leaves no extra
    // temporary file beside the state file. An unopenable directory yields an empty list.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        DIR* dir = opendir(m_dir.c_str());
        while (dirent* entry = dir ? readdir(dir) : nullptr) {
            std::string name = entry->d_name;
            if (name != "." && name != "..") names.push_back(name);
        }
        if (dir) closedir(dir);
        return names;
    }

    std::string ReadFile() const { return ReadFile(m_path); }
    static std::string ReadFile(const std::string& path) { return testsupport::ReadFile(path); }

    void WriteFile(const std::string& text) const { testsupport::WriteFile(m_path, text); }

    // Builds a state that differs from the factory one on both ports and in the clock. The local
    // clock is pinned so that the clock offset left by the last command is the same on every run,
    // and the round-trip test relies on that offset being negative.
    static AdapterState ChangedState() {
        Engine engine;
        engine.SetLocalClock([] { return int64_t{900506096}; });
        for (const char* command :
             {"AT\\T1/1*2", "AT\\T2/1*31", "AT\\T1/5**0312345678#", "AT\\T2/6*77#", "AT\\T2/2*51234",
              "AT\\T1/0*00#1*#", "AT\\T2/0*39012345678901234567890#", "AT&T8001010000"}) {
            // Each command must be accepted, or the state would silently lack a change that the
            // later checks expect.
            EXPECT_TRUE(test::Send(engine, command).ends_with("OK\r\n")) << command;
        }
        return engine.State();
    }

    std::string m_dir;
    std::string m_path;
};

TEST_F(StateFileTest, RoundTripKeepsEverything) {
    AdapterState state = ChangedState();
    ASSERT_LT(state.clockOffsetSeconds, 0);
    std::string message;
    ASSERT_TRUE(SaveStateFile(m_path, state, message)) << message;
    EXPECT_EQ(Entries(), std::vector<std::string>{"adapter.state"});
    // The saved text carries version=1, the line the corrupt-file test later edits.
    EXPECT_NE(ReadFile().find("version=1\n"), std::string::npos);

    AdapterState loaded;
    EXPECT_EQ(LoadStateFile(m_path, loaded, message), StateFileResult::Loaded) << message;
    // AdapterState equality covers the whole state, so any field lost in the save and load fails
    // here.
    EXPECT_EQ(loaded, state);
}

TEST_F(StateFileTest, SavingAgainReplacesTheFile) {
    std::string message;
    ASSERT_TRUE(SaveStateFile(m_path, ChangedState(), message));
    // Saving the factory state over a changed one must replace the contents and leave no second
    // file.
    ASSERT_TRUE(SaveStateFile(m_path, AdapterState::Factory(), message));
    EXPECT_EQ(Entries(), std::vector<std::string>{"adapter.state"});
    AdapterState loaded;
    EXPECT_EQ(LoadStateFile(m_path, loaded, message), StateFileResult::Loaded);
    EXPECT_EQ(loaded, AdapterState::Factory());
}

TEST_F(StateFileTest, MissingFileMeansFactoryState) {
    AdapterState state = ChangedState();
    std::string message;
    // The state passed in starts changed, so the check below shows that a missing file resets it
    // to the factory state instead of leaving it untouched.
    EXPECT_EQ(LoadStateFile(m_path, state, message), StateFileResult::Missing);
    EXPECT_EQ(state, AdapterState::Factory());
}

TEST_F(StateFileTest, UnwritableFileIsReported) {
    std::string message;
    EXPECT_FALSE(SaveStateFile(m_dir + "/no/such/dir/state", AdapterState::Factory(), message));
    // The message must name the path that could not be written.
    EXPECT_NE(message.find("no/such/dir"), std::string::npos) << message;
}

TEST_F(StateFileTest, CorruptFilesGiveTheFactoryStateAndSayWhy) {
    std::string message;
    ASSERT_TRUE(SaveStateFile(m_path, ChangedState(), message));
    // good is the text of a valid save, and most corruptions below are made from it so that only
    // one thing in the file is wrong.
    const std::string good = ReadFile();
    // Replaces the first occurrence of from with to; the EXPECT names any pattern that no longer
    // appears in the saved text.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    // Each pair holds a file text and a phrase the load message must contain. The last entry cuts
    // the file after the first line end past its middle, so the sections that follow are missing.
    const std::pair<std::string, std::string> corruptions[] = {
        {"", "missing tasim/version"},
        {"\x01\x02\xff garbage", "line 1"},
        {replaced("version=1", "version=7"), "unsupported version 7"},
        {replaced("1*=2\n", "1*=9\n"), "invalid value \"9\" for 1*"},
        {replaced("1*=2\n", "1*=two\n"), "invalid value"},
        {replaced("1*=2\n", ""), "missing TEL1/1*"},
        {replaced("1*=2\n", "1*=2\n1*=2\n"), "given twice"},
        {replaced("dial05=\n", "dial05=12a\n"), "dial05"},
        {replaced("clock_offset=", "clock_offset=x"), "clock_offset"},
        {replaced("[TEL2]", "[TEL3]"), "unknown section"},
        {replaced("2*5=\n", "2*5=\nspare=1\n"), "unknown key spare"},
        {good.substr(0, good.find('\n', good.size() / 2) + 1), "missing"},
    };
    for (const auto& [text, reason] : corruptions) {
        WriteFile(text);
        // A changed state before each load shows that corruption writes the factory state into it
        // instead of keeping the old contents.
        AdapterState state = ChangedState();
        message.clear();
        EXPECT_EQ(LoadStateFile(m_path, state, message), StateFileResult::Corrupt) << reason;
        EXPECT_EQ(state, AdapterState::Factory()) << reason;
        EXPECT_NE(message.find(m_path), std::string::npos) << message;
        EXPECT_NE(message.find(reason), std::string::npos) << message;
        EXPECT_EQ(ReadFile(m_path + ".corrupt"), text) << "the corrupt file is kept";
        // After the load the original path no longer exists; only the .corrupt copy is left.
        EXPECT_EQ(access(m_path.c_str(), F_OK), -1) << "and a later save cannot overwrite it";
    }
}

TEST_F(StateFileTest, AcceptsCrLfLineEnds) {
    std::string message;
    AdapterState state = ChangedState();
    ASSERT_TRUE(SaveStateFile(m_path, state, message));
    std::string text = ReadFile();
    std::string crlf;
    // Rewrites every \n as \r\n; the load must still give back exactly the saved state.
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    WriteFile(crlf);
    AdapterState loaded;
    EXPECT_EQ(LoadStateFile(m_path, loaded, message), StateFileResult::Loaded) << message;
    EXPECT_EQ(loaded, state);
}

}  // namespace
}  // namespace tasim
