/*
 * Tests the INI profile functions against real files in a per-test temporary folder. It covers the
 * lookup rules of GetPrivateProfileString and how WritePrivateProfileString edits a file while
 * keeping its other lines. It also covers how ProfileDocument::Load classifies what it opens,
 * UTF-8 detection and conversion, and how WriteFileAtomically treats modes and read-only files.
 * Write and Read set and check the raw bytes, CRLF included.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/profile/PrivateProfile.h"
#include "tests/support/Files.h"

namespace {

class Profile : public ::testing::Test {
protected:
    // The folder's path is empty when it could not be created, and every test depends on it.
    void SetUp() override { ASSERT_FALSE(dir.empty()); }
    void Write(const std::string& data) { testsupport::WriteFile(path, data); }
    std::string Read() { return testsupport::ReadFile(path); }
    // size is the buffer length passed to the call and must not exceed 256, the size of out; the
    // default "-" makes a missing entry visible.
    std::string Get(const char* section, const char* key, const char* def = "-", size_t size = 256) {
        char out[256];
        platform::GetPrivateProfileString(section, key, def, out, size, path.c_str());
        return out;
    }
    testsupport::TempFolder folder{"quilmo-profile"};
    const std::string dir = folder.Path();
    const std::string path = dir + "/Quilmo.ini";
};

}  // namespace

TEST_F(Profile, LookupsAreCaseInsensitiveForAsciiOnly) {
    // 0x83 0x41 and 0x83 0x61 are two different katakana whose trail bytes are 'A' and 'a'.
    Write("[Quilmo]\r\nDialNo = 0312345678 \r\n[tel1]\r\n\x83\x41=1\r\n");
    // Section and key match regardless of ASCII case, and the spaces around the key and the value
    // are dropped.
    EXPECT_EQ(Get("quilmo", "dialno"), "0312345678");
    EXPECT_EQ(Get("TEL1", "\x83\x41"), "1");
    // Trail bytes must not be case-folded, or this second katakana would match the first.
    EXPECT_EQ(Get("TEL1", "\x83\x61"), "-");
    EXPECT_EQ(Get("Missing", "DialNo"), "-");
    // A 5-byte buffer holds four characters plus the terminator, which gives "0312".
    EXPECT_EQ(Get("Quilmo", "DialNo", "-", 5), "0312");
}

TEST_F(Profile, LinesEndAtCrLfOrCrLf) {
    // A bare CR, a bare LF and CRLF each end a line, and the last line needs no terminator.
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
    // A new key goes after the section's last entry, ahead of the blank line. A rewritten key
    // takes the caller's spelling of its name, while the section header keeps its own. An unknown
    // section is appended at the end.
    EXPECT_EQ(Read(),
              "; comment\r\n[Quilmo]\r\ndialno=2\r\nBalloonHelp=5\r\n\r\n[Ports]\r\nCOM1=/dev/ttyUSB0\r\n[New]\r\nk=v\r\n");
    EXPECT_EQ(platform::GetPrivateProfileInt("Quilmo", "BalloonHelp", 9, path.c_str()), 5);
    // A missing key returns the given default.
    EXPECT_EQ(platform::GetPrivateProfileInt("Quilmo", "Absent", 9, path.c_str()), 9);
}

TEST_F(Profile, AFailedWriteLeavesTheFileAndSaysSo) {
    Write("[A]\r\nk=1\r\n");
    // With no write permission on the folder, the write must fail and leave the old contents.
    chmod(dir.c_str(), 0500);
    const bool asRoot = geteuid() == 0;  // root may write anyway
    const bool written = platform::WritePrivateProfileString("A", "k", "2", path.c_str());
    // Permission is restored before any assertion so the temporary folder can still be removed.
    chmod(dir.c_str(), 0700);
    if (!asRoot) {
        EXPECT_FALSE(written);
        EXPECT_EQ(Read(), "[A]\r\nk=1\r\n");
    }
    // A path whose folder does not exist also makes the write fail.
    EXPECT_FALSE(platform::WritePrivateProfileString("A", "k", "2", (dir + "/missing/x.ini").c_str()));
}

TEST_F(Profile, MissingFileReadsDefaultsAndIsCreatedOnWrite) {
    platform::ProfileDocument doc;
    // Load reports Missing instead of failing, and reads then fall back to their default.
    EXPECT_EQ(doc.Load(path), platform::ProfileLoad::Missing);
    EXPECT_EQ(Get("A", "k", "def"), "def");
    ASSERT_TRUE(platform::WritePrivateProfileString("A", "k", "v", path.c_str()));
    EXPECT_EQ(Read(), "[A]\r\nk=v\r\n");
}

// Only regular files are read, none larger than the limit, and nothing of
// this kind blocks or grows without end.
TEST_F(Profile, OnlyRegularFilesOfBoundedSizeAreRead) {
    // A FIFO would block on open and /dev/zero never ends, so neither may be read; a folder or
    // /dev/null is refused in the same way.
    mkfifo((dir + "/fifo").c_str(), 0600);
    std::filesystem::create_directory(dir + "/folder");
    // One byte over kMaxProfileBytes is TooLarge, while the same content one byte shorter, exactly
    // at the limit, still loads.
    std::string large(platform::kMaxProfileBytes + 1, ';');
    testsupport::WriteFile(dir + "/large", large);
    large.pop_back();
    testsupport::WriteFile(dir + "/limit", large);
    const struct {
        std::string path;
        platform::ProfileLoad load;
    } cases[] = {
        {dir + "/fifo", platform::ProfileLoad::NotAFile},
        {dir + "/folder", platform::ProfileLoad::NotAFile},
        {"/dev/zero", platform::ProfileLoad::NotAFile},
        {"/dev/null", platform::ProfileLoad::NotAFile},
        {dir + "/large", platform::ProfileLoad::TooLarge},
        {dir + "/limit", platform::ProfileLoad::Loaded},
        {dir + "/missing", platform::ProfileLoad::Missing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        platform::ProfileDocument doc;
        EXPECT_EQ(doc.Load(c.path), c.load);
    }
}

TEST_F(Profile, Utf8FilesAreReadAsCp932WhenAsked) {
    const struct {
        std::string bytes;
        bool utf8;
    } cases[] = {
        {"[A]\r\nk=v\r\n", false},
        {"\xEF\xBB\xBF[A]\r\nk=v\r\n", true},
        {"[A]\r\n\xE9\x9F\xB3=1\r\n", true},            // 音 in UTF-8
        {"[A]\r\n\x89\xB9=1\r\n", false},                // 音 in CP932
        {"[A]\r\n\x95\x5C=1\r\n", false},                // 表, whose second byte is a backslash
        {"[A]\r\n\xC0\x80=1\r\n", false},                // an overlong form is no UTF-8
        {"[A]\r\n\xED\xA0\x80=1\r\n", false},            // nor a surrogate
        {"[A]\r\n\xE9\x9F=1\r\n", false},                // nor a cut sequence
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        // Plain ASCII is not reported as UTF-8, but a leading byte-order mark is; overlong forms,
        // surrogates and cut sequences make text count as not UTF-8.
        EXPECT_EQ(platform::LooksLikeUtf8(c.bytes), c.utf8);
    }
    Write("\xEF\xBB\xBF[A]\r\n\xE9\x9F\xB3=\xE9\x9F\xB3\r\n");
    platform::ProfileDocument doc;
    // With ProfileText::Cp932, UTF-8 text is converted on load, so lookups use CP932 bytes and
    // ToText writes CP932 without the byte-order mark.
    ASSERT_EQ(doc.Load(path, platform::ProfileText::Cp932), platform::ProfileLoad::Loaded);
    EXPECT_TRUE(doc.WasUtf8());
    EXPECT_EQ(doc.Get("A", "\x89\xB9", ""), "\x89\xB9");
    EXPECT_EQ(doc.ToText(), "[A]\r\n\x89\xB9=\x89\xB9\r\n");
    ASSERT_EQ(doc.Load(path), platform::ProfileLoad::Loaded);
    EXPECT_FALSE(doc.WasUtf8()) << "as is unless asked";
}

// A replaced file keeps its mode; a file without any write permission is
// not replaced, also for root.
TEST_F(Profile, ReplacingKeepsTheModeAndRefusesReadOnlyFiles) {
    Write("[A]\r\n");
    chmod(path.c_str(), 0604);
    // The replacement keeps the old file's permission bits, here 0604.
    ASSERT_TRUE(platform::WriteFileAtomically(path, "[B]\r\n"));
    struct stat info {};
    stat(path.c_str(), &info);
    EXPECT_EQ(info.st_mode & 07777, 0604u);
    EXPECT_EQ(Read(), "[B]\r\n");

    chmod(path.c_str(), 0444);
    // errno is cleared first, so the EACCES check reflects this call alone.
    errno = 0;
    EXPECT_FALSE(platform::WriteFileAtomically(path, "[C]\r\n"));
    EXPECT_EQ(errno, EACCES);
    // The refused replacement leaves the previous contents in place.
    EXPECT_EQ(Read(), "[B]\r\n");
    EXPECT_FALSE(platform::WriteFileAtomically(dir, "[C]\r\n")) << "a folder is no file to replace";
}
