/*
 * Exercises the INI-style profile reader and writer on a file in a temporary folder. Tests cover
 * case-insensitive section and key lookups, mixed line endings, edits that keep untouched lines,
 * failure on an unwritable folder, and a missing file. Get reads through a 256-byte buffer with a
 * caller-chosen size so truncation can be checked.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/profile/PrivateProfile.h"
#include "tests/support/Files.h"

namespace {

class Profile : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(dir.empty()); }
    void Write(const std::string& data) { testsupport::WriteFile(path, data); }
    std::string Read() { return testsupport::ReadFile(path); }
    // size must not exceed the 256-byte local buffer. The result is read up to the terminator the
    // reader writes.
    std::string Get(const char* section, const char* key, const char* def = "-", size_t size = 256) {
        char out[256];
        platform::GetPrivateProfileString(section, key, def, out, size, path.c_str());
        return out;
    }
    testsupport::TempFolder folder{"quilmo-profile"};
    // Members initialize in declaration order, so the folder exists before dir reads its path, and
    // path is built from dir.
    const std::string dir = folder.Path();
    const std::string path = dir + "/Quilmo.ini";
};

}  // namespace

TEST_F(Profile, LookupsAreCaseInsensitiveForAsciiOnly) {
    // 0x83 0x41 and 0x83 0x61 are two different katakana whose trail bytes are 'A' and 'a'.
    Write("[Quilmo]\r\nDialNo = 0312345678 \r\n[tel1]\r\n\x83\x41=1\r\n");
    // The value's trailing space is trimmed.
    EXPECT_EQ(Get("quilmo", "dialno"), "0312345678");
    EXPECT_EQ(Get("TEL1", "\x83\x41"), "1");
    // ASCII case folding is not applied to a trail byte, so this key misses and the default comes
    // back.
    EXPECT_EQ(Get("TEL1", "\x83\x61"), "-");
    EXPECT_EQ(Get("Missing", "DialNo"), "-");
    // A size of 5 leaves room for 4 characters plus the terminator.
    EXPECT_EQ(Get("Quilmo", "DialNo", "-", 5), "0312");
}

TEST_F(Profile, LinesEndAtCrLfOrCrLf) {
    // Lines are separated by a lone CR, a lone LF and CRLF, and the last line has no terminator.
    Write("[A]\rone=1\ntwo=2\r\nthree=3");
    EXPECT_EQ(Get("A", "one"), "1");
    EXPECT_EQ(Get("A", "two"), "2");
    EXPECT_EQ(Get("A", "three"), "3");
}

TEST_F(Profile, WritesKeepEverythingElse) {
    Write("; comment\r\n[Quilmo]\r\nDialNo=1\r\n\r\n[Ports]\r\nCOM1=/dev/ttyUSB0\r\n");
    ASSERT_TRUE(platform::WritePrivateProfileString("quilmo", "BalloonHelp", "5", path.c_str()));
    ASSERT_TRUE(platform::WritePrivateProfileString("Quilmo", "dialno", "2", path.c_str()));
    ASSERT_TRUE(platform::WritePrivateProfileString("New", "k", "v", path.c_str()));
    // A new key is appended after the section's last key, before the blank line. Rewriting an
    // existing key also takes the case given in the call. A new section goes at the end of the
    // file.
    EXPECT_EQ(Read(),
              "; comment\r\n[Quilmo]\r\ndialno=2\r\nBalloonHelp=5\r\n\r\n[Ports]\r\nCOM1=/dev/ttyUSB0\r\n[New]\r\nk=v\r\n");
    EXPECT_EQ(platform::GetPrivateProfileInt("Quilmo", "BalloonHelp", 9, path.c_str()), 5);
    EXPECT_EQ(platform::GetPrivateProfileInt("Quilmo", "Absent", 9, path.c_str()), 9);
}

TEST_F(Profile, AFailedWriteLeavesTheFileAndSaysSo) {
    Write("[A]\r\nk=1\r\n");
    // Read and execute permission only, so no file can be created or replaced in the folder.
    // Permissions are restored before the checks so the temporary folder can be removed.
    chmod(dir.c_str(), 0500);
    const bool asRoot = geteuid() == 0;  // root may write anyway
    const bool written = platform::WritePrivateProfileString("A", "k", "2", path.c_str());
    chmod(dir.c_str(), 0700);
    if (!asRoot) {
        EXPECT_FALSE(written);
        EXPECT_EQ(Read(), "[A]\r\nk=1\r\n");
    }
    // A folder that does not exist fails even for root.
    EXPECT_FALSE(platform::WritePrivateProfileString("A", "k", "2", (dir + "/missing/x.ini").c_str()));
}

TEST_F(Profile, MissingFileReadsDefaultsAndIsCreatedOnWrite) {
    platform::ProfileDocument doc;
    // A missing file loads as Missing rather than failing; a later write creates it with CRLF line
    // ends.
    EXPECT_EQ(doc.Load(path), platform::ProfileLoad::Missing);
    EXPECT_EQ(Get("A", "k", "def"), "def");
    ASSERT_TRUE(platform::WritePrivateProfileString("A", "k", "v", path.c_str()));
    EXPECT_EQ(Read(), "[A]\r\nk=v\r\n");
}
