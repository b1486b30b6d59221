#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "model/AnaSetting.h"
#include "model/BulkWrite.h"
#include "model/SettingsFiles.h"
#include "platform/profile/PrivateProfile.h"
#include "tests/model/ScriptedSender.h"
#include "tests/model/TestText.h"
#include "tests/support/Files.h"

namespace {

// Two records as an adapter reports them: a fresh record holds 0 in two
// settings whose values start at 1.
void AsTheAdapterHasThem(CAnaSetting (&records)[2]) {
    for (CAnaSetting& record : records) {
        record.m_anaTyakusinnTalkie = 2;
        record.m_anaKisyu = 2;
    }
    records[1].m_nPort = 2;
}

class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir.empty());
        AsTheAdapterHasThem(records);
    }

    std::string Read(const std::string& file) { return testsupport::ReadFile(file); }
    void Write(const std::string& file, const std::string& data) { testsupport::WriteFile(file, data); }

    FileLoadResult LoadSettings(const std::string& file) {
        CBulkWrite write(sender);
        return LoadSettingsFile(records, file, write);
    }
    FileLoadResult LoadSpeedDial(const std::string& file) {
        CBulkWrite write(sender);
        return LoadSpeedDialFile(records, file, write);
    }

    testsupport::TempFolder folder{"quilmo-files"};
    const std::string dir = folder.Path();
    const std::string path = dir + "/settings.apd";
    CAnaSetting records[2];
    CAnaSetting& tel1 = records[0];
    CAnaSetting& tel2 = records[1];
    ScriptedSender sender;
};

// A complete settings file of the given records, as the program saves it.
std::string SavedSettings(const CAnaSetting (&records)[2], const std::string& path) {
    EXPECT_TRUE(SaveSettingsFile(records, path));
    return testsupport::ReadFile(path);
}

}  // namespace

TEST_F(SettingsFile, SavedFileHasBothSectionsWithTwentyEightKeys) {
    std::strcpy(tel1.m_anaGenteiTyakusinn, "*0312345678");
    tel2.m_anaTalkVolume = 3;
    const std::string text = SavedSettings(records, path);
    EXPECT_EQ(text.find("[TEL1]\r\n" + Sjis("コールバック") + "=0\r\n"), 0u);
    EXPECT_NE(text.find(Sjis("自己アドレス") + "=*0312345678\r\n"), std::string::npos);
    EXPECT_NE(text.find(Sjis("電話方式") + "=0\r\n[TEL2]\r\n"), std::string::npos);
    EXPECT_NE(text.find(Sjis("通話ボリューム") + "=3\r\n"), std::string::npos);
    size_t lines = 0;
    for (size_t at = 0; (at = text.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
    EXPECT_EQ(lines, 2u + 56u);
    EXPECT_EQ(text.find(Sjis("モーニングコール")), std::string::npos);
    EXPECT_EQ(text.find('\n', 0), text.find("\r\n") + 1);
}

TEST_F(SettingsFile, LoadSendsEveryStoredSettingInOrderThroughOneWrite) {
    CAnaSetting saved[2];
    AsTheAdapterHasThem(saved);
    saved[0].m_anaTalkVolume = 4;
    std::strcpy(saved[0].m_anaTyakusinnTennsouNo, "0311112222");
    SavedSettings(saved, path);

    const FileLoadResult result = LoadSettings(path);
    ASSERT_TRUE(result.Loaded());
    EXPECT_TRUE(result.notTaken.empty() && result.absent.empty());
    EXPECT_EQ(result.nPlanned, 56);
    ASSERT_EQ(sender.sent.size(), 56u);
    EXPECT_EQ(sender.sent[0], "AT\\T1/1*0");
    EXPECT_EQ(sender.sent[6], "AT\\T1/2*20311112222#");
    EXPECT_EQ(sender.sent[23], "AT\\T1/9*30");
    EXPECT_EQ(sender.sent[28], "AT\\T2/1*0");
    EXPECT_EQ(tel1.m_anaTalkVolume, 4);
    EXPECT_STREQ(tel1.m_anaTyakusinnTennsouNo, "0311112222");
}

// Only what the file says reaches the adapter: a key the file lacks and a
// value the adapter would refuse keep the adapter's value, unsent.
TEST_F(SettingsFile, AbsentKeysAndRefusedValuesAreKeptUnsentAndNamed) {
    Write(path, "[tel2]\r\n" + Sjis("通話ボリューム") + "=x\r\n" + Sjis("リモート設定暗証番号") + "=987654\r\n" +
                    Sjis("呼出ベル周波数") + "=2\r\n");
    tel2.m_anaTalkVolume = 3;
    std::strcpy(tel2.m_anaTyakusinnTennsouNo, "0312345678");
    std::strcpy(tel2.m_anaTyakusinnRemoteSetAdr, "1234");
    const FileLoadResult result = LoadSettings(path);
    ASSERT_TRUE(result.Loaded());
    EXPECT_EQ(sender.sent, std::vector<std::string>{"AT\\T2/9*72"});
    EXPECT_EQ(tel2.m_anaTalkVolume, 3);
    EXPECT_STREQ(tel2.m_anaTyakusinnTennsouNo, "0312345678");
    EXPECT_STREQ(tel2.m_anaTyakusinnRemoteSetAdr, "1234");
    EXPECT_EQ(result.notTaken,
              (std::vector<NotTakenValue>{{"TEL2 / " + Sjis("リモート設定暗証番号"), ValueRefusal::TooLong},
                                          {"TEL2 / " + Sjis("通話ボリューム"), ValueRefusal::NotANumber}}));
    ASSERT_EQ(result.absent.size(), 1u + 25u);
    EXPECT_EQ(result.absent[0], "[TEL1]");
    EXPECT_EQ(result.absent[1], "TEL2 / " + Sjis("コールバック"));
}

// A value is refused only when it cannot be carried as it is: a number that
// is not one whole int, a text of other characters or too long for its
// field, or a value that right after its code would address another setting
// ("1*" followed by 3, 4 or 5; "2*" followed by 2 to 8). Anything else is
// the adapter's to take or refuse.
TEST_F(SettingsFile, ValuesAreRefusedOnlyWhenTheyCannotBeCarried) {
    using R = ValueRefusal;
    const struct {
        int setting;
        const char* value;
        ValueRefusal why;
    } cases[] = {
        {0, "2", R::None},                {0, "3", R::AddressesOther},       {0, "31", R::AddressesOther},
        {0, "4", R::AddressesOther},      {0, "59", R::AddressesOther},      {0, "6", R::None},
        {0, "29", R::None},               {0, "-1", R::None},                {0, " +1 ", R::None},
        {7, "1", R::None},                {7, "2", R::AddressesOther},       {7, "8", R::AddressesOther},
        {7, "9", R::None},                {7, "10", R::None},                {7, "1x", R::NotANumber},
        {1, "2", R::None},                {9, "21", R::None},                {10, "0", R::None},
        {20, "0", R::None},               {20, "-2147483648", R::None},      {20, "2147483647", R::None},
        {20, "2147483648", R::NotANumber}, {20, "-2147483649", R::NotANumber},
        {7, "99999999999999999999", R::NotANumber},                          {8, "0311112222", R::None},
        {8, "03 1111", R::CharacterNotTaken},                                {8, "03#1111", R::CharacterNotTaken},
        {8, "03-1111", R::CharacterNotTaken},                                {8, "", R::None},
        {8, "1234567890123456789", R::None},                                 {8, "12345678901234567890", R::TooLong},
        {18, "*0312345678", R::None},     {18, "0312345678", R::None},       {18, "**03", R::CharacterNotTaken},
        {18, "03*12", R::CharacterNotTaken},                                 {19, "*", R::None},
        {19, "*123456789012345678", R::None},                                {19, "*1234567890123456789", R::TooLong},
        {11, "1234", R::None},            {11, "123", R::None},              {11, "12345", R::TooLong},
        {11, "", R::None},                {12, "12a4", R::CharacterNotTaken}, {12, "12\t4", R::ControlCharacter},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.setting) + "=" + c.value);
        CAnaSetting record;
        EXPECT_EQ(FileValueRefusal(c.setting, c.value), c.why);
        EXPECT_EQ(record.ParseFileValue(c.setting, c.value), c.why == R::None);
    }
}

// Every way a file can be wrong, with what is sent and said. The adapter's
// records hold a forwarding number and a speed-dial number that a wrongful
// load would clear.
TEST_F(SettingsFile, HostileFilesSendOnlyWhatTheyHold) {
    CAnaSetting full[2];
    AsTheAdapterHasThem(full);
    std::strcpy(full[1].m_anaTyakusinnTennsouNo, "0399990000");
    const std::string settings = SavedSettings(full, dir + "/full.apd");
    ASSERT_TRUE(SaveSpeedDialFile(full, dir + "/full.apn"));
    const std::string speedDial = Read(dir + "/full.apn");
    const std::string utf8 = platform::Cp932ToUtf8(settings);
    std::string large = settings;
    large.resize(platform::kMaxProfileBytes + 1, ';');
    mkfifo((dir + "/fifo.apd").c_str(), 0600);
    std::filesystem::create_directory(dir + "/folder.apd");

    enum Kind { S, N };
    const struct {
        const char* name;
        std::string bytes;  // written to name unless it exists already
        Kind kind;
        FileRefusal refusal;
        bool looksLikeOther;
        size_t sent;
        size_t absent;
    } cases[] = {
        {"settings as settings", settings, S, FileRefusal::None, false, 56, 0},
        {"speed-dial as settings", speedDial, S, FileRefusal::NotOurKind, true, 0, 0},
        {"settings as speed-dial", settings, N, FileRefusal::NotOurKind, true, 0, 0},
        {"utf-8", utf8, S, FileRefusal::None, false, 56, 0},
        {"utf-8 with bom", "\xEF\xBB\xBF" + utf8, S, FileRefusal::None, false, 56, 0},
        {"truncated", settings.substr(0, settings.find(Sjis("着信転送先")) + 4), S, FileRefusal::None, false, 6, 23},
        {"tel1 only", settings.substr(0, settings.find("[TEL2]")), S, FileRefusal::None, false, 28, 1},
        {"empty", "", S, FileRefusal::NotOurKind, false, 0, 0},
        {"sections only", "[TEL1]\r\n[TEL2]\r\n", S, FileRefusal::NotOurKind, false, 0, 0},
        {"other text", "just some notes\r\n", N, FileRefusal::NotOurKind, false, 0, 0},
        {"oversized", large, S, FileRefusal::TooLarge, false, 0, 0},
        {"fifo.apd", "", S, FileRefusal::NotAFile, false, 0, 0},
        {"folder.apd", "", S, FileRefusal::NotAFile, false, 0, 0},
        {"/dev/zero", "", S, FileRefusal::NotAFile, false, 0, 0},
        {"missing", "", S, FileRefusal::Unreadable, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string file = c.name[0] == '/' ? c.name : dir + "/" + c.name;
        if (std::string(c.name) != "missing" && !std::filesystem::exists(file)) Write(file, c.bytes);
        CAnaSetting adapter[2];
        adapter[1].m_nPort = 2;
        std::strcpy(adapter[1].m_anaTyakusinnTennsouNo, "0311112222");
        std::strcpy(adapter[0].m_anaTansyukuNo[4], "117");
        ScriptedSender sent;
        CBulkWrite write(sent);
        const FileLoadResult result =
            c.kind == S ? LoadSettingsFile(adapter, file, write) : LoadSpeedDialFile(adapter, file, write);
        EXPECT_EQ(result.check.refusal, c.refusal);
        EXPECT_EQ(result.check.looksLikeOtherKind, c.looksLikeOther);
        EXPECT_EQ(sent.sent.size(), c.sent);
        EXPECT_EQ(result.absent.size(), c.absent);
        EXPECT_TRUE(result.notTaken.empty());
        EXPECT_EQ(ExamineLoadFile(file, c.kind == S ? FileKind::Settings : FileKind::SpeedDial).refusal, c.refusal);
        const bool tel2Sent = c.sent == 56;
        EXPECT_STREQ(adapter[1].m_anaTyakusinnTennsouNo, tel2Sent ? "0399990000" : "0311112222");
        EXPECT_STREQ(adapter[0].m_anaTansyukuNo[4], "117");
    }
}

TEST_F(SettingsFile, SpeedDialRoundTripWithEmptySlots) {
    std::strcpy(tel1.m_anaTansyukuNo[0], "0312345678");
    std::strcpy(tel1.m_anaTansyukuNo[39], "117");
    std::strcpy(tel2.m_anaTansyukuNo[5], "*22*3");
    ASSERT_TRUE(SaveSpeedDialFile(records, path));
    const std::string text = Read(path);
    EXPECT_NE(text.find("[TEL1]\r\nNo00=0312345678\r\nNo01=\r\n"), std::string::npos);
    EXPECT_NE(text.find("No39=117\r\n[TEL2]"), std::string::npos);

    CAnaSetting fresh[2];
    fresh[1].m_nPort = 2;
    std::strcpy(fresh[0].m_anaTansyukuNo[1], "0120");
    CBulkWrite write(sender);
    const FileLoadResult result = LoadSpeedDialFile(fresh, path, write);
    EXPECT_TRUE(result.notTaken.empty() && result.absent.empty());
    ASSERT_EQ(sender.sent.size(), 80u);
    EXPECT_EQ(sender.sent[0], "AT\\T1/0*000312345678#");
    EXPECT_EQ(sender.sent[1], "AT\\T1/0*01#");
    EXPECT_EQ(sender.sent[45], "AT\\T2/0*05*22*3#");
    EXPECT_STREQ(fresh[0].m_anaTansyukuNo[1], "");
}

// A number that cannot go into the slot's command is never sent as a
// clearing command: the slot keeps the adapter's number. A number the adapter
// holds already (one with "#", as the adapter's list may hold) stays
// silently, so a file the program saved survives being loaded again.
TEST_F(SettingsFile, SpeedDialNumbersThatCannotBeSentKeepTheAdaptersNumber) {
    Write(path, "[TEL2]\r\nNo05=12 34\r\nNo06=*22#3\r\nNo07=*22#3\r\nNo08=1234567890123456789012\r\nNo09=177\r\n");
    std::strcpy(tel2.m_anaTansyukuNo[5], "0311112222");
    std::strcpy(tel2.m_anaTansyukuNo[6], "*22#3");
    std::strcpy(tel2.m_anaTansyukuNo[7], "0120");
    std::strcpy(tel2.m_anaTansyukuNo[8], "0570");
    const FileLoadResult result = LoadSpeedDial(path);
    EXPECT_EQ(sender.sent, std::vector<std::string>{"AT\\T2/0*09177#"});
    EXPECT_EQ(result.notTaken, (std::vector<NotTakenValue>{{"TEL2 / No05", ValueRefusal::CharacterNotTaken},
                                                           {"TEL2 / No07", ValueRefusal::CharacterNotTaken},
                                                           {"TEL2 / No08", ValueRefusal::TooLong}}));
    EXPECT_STREQ(tel2.m_anaTansyukuNo[5], "0311112222");
    EXPECT_STREQ(tel2.m_anaTansyukuNo[6], "*22#3");
    EXPECT_STREQ(tel2.m_anaTansyukuNo[7], "0120");
    EXPECT_STREQ(tel2.m_anaTansyukuNo[8], "0570");
    EXPECT_EQ(result.absent.size(), 1u + 35u);  // [TEL1] and the other slots of TEL2
}

// The user chose to overwrite the file: a save replaces it whole, whatever
// it held, and writes exactly what a save into a new file writes.
TEST_F(SettingsFile, SavingReplacesTheFileWhole) {
    for (int slot = 0; slot < kSpeedDialSlotCount; ++slot) std::strcpy(tel1.m_anaTansyukuNo[slot], "0311112222");
    const std::string settings = SavedSettings(records, dir + "/fresh.apd");
    ASSERT_TRUE(SaveSpeedDialFile(records, dir + "/fresh.apn"));
    const std::string speedDial = Read(dir + "/fresh.apn");
    std::string binary(3000, '\0');
    for (size_t n = 0; n < binary.size(); ++n) binary[n] = static_cast<char>(n * 7);
    const struct {
        const char* what;
        std::string old;
    } olds[] = {
        {"binary", binary},
        {"a speed-dial file", speedDial},
        {"a settings file", settings},
        {"other sections", "; my notes\r\n[Other]\r\nkey=value\r\n[TEL1]\r\nNo05=117\r\n"},
        {"more than 1 MiB", std::string(platform::kMaxProfileBytes + 1, 'x')},
        {"UTF-8", "\xEF\xBB\xBF[TEL2]\r\n着信転送先=0312345678\r\n"},
    };
    for (const auto& o : olds) {
        SCOPED_TRACE(o.what);
        Write(path, o.old);
        EXPECT_TRUE(SaveSettingsFile(records, path)) << std::strerror(errno);
        EXPECT_EQ(Read(path), settings);
        Write(path, o.old);
        EXPECT_TRUE(SaveSpeedDialFile(records, path)) << std::strerror(errno);
        EXPECT_EQ(Read(path), speedDial);
    }
}

// A folder where the file should be is told as a folder.
TEST_F(SettingsFile, ASaveOverAFolderSaysSo) {
    std::filesystem::create_directory(path);
    errno = 0;
    EXPECT_FALSE(SaveSettingsFile(records, path));
    EXPECT_EQ(errno, EISDIR);
    errno = 0;
    EXPECT_FALSE(SaveSpeedDialFile(records, path));
    EXPECT_EQ(errno, EISDIR);
    EXPECT_TRUE(std::filesystem::is_empty(path));
}

// A save that cannot be completed leaves the old file as it was: here the
// file-size limit makes the write fail half-way, as a full disk would.
TEST_F(SettingsFile, AFailedSaveLeavesTheOldFileWhole) {
    const std::string old = "[TEL1]\r\n" + Sjis("コールバック") + "=1\r\n";
    Write(path, old);
    chmod(path.c_str(), 0640);
    std::strcpy(tel2.m_anaTyakusinnTennsouNo, "0311112222");

    struct rlimit saved {};
    getrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 600;  // less than a settings file of both ports
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    errno = 0;
    const bool written = SaveSettingsFile(records, path);
    const int error = errno;
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, SIG_DFL);

    EXPECT_FALSE(written);
    EXPECT_EQ(error, EFBIG);
    EXPECT_EQ(Read(path), old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1)
        << "no temporary file is left behind";

    ASSERT_TRUE(SaveSettingsFile(records, path));
    struct stat info {};
    stat(path.c_str(), &info);
    EXPECT_EQ(info.st_mode & 07777, 0640u) << "the file keeps its mode";
}

TEST_F(SettingsFile, AReadOnlyFileIsRefusedAndKept) {
    Write(path, "[TEL1]\r\n");
    chmod(path.c_str(), 0444);
    errno = 0;
    EXPECT_FALSE(SaveSettingsFile(records, path));
    EXPECT_EQ(errno, EACCES);
    EXPECT_FALSE(SaveSpeedDialFile(records, path));
    EXPECT_EQ(Read(path), "[TEL1]\r\n");
}

// Saving through a symbolic link replaces the file it names and keeps the link.
TEST_F(SettingsFile, ALinkKeepsPointingToTheSavedFile) {
    Write(dir + "/real.apd", "");
    std::filesystem::create_symlink(dir + "/real.apd", path);
    ASSERT_TRUE(SaveSettingsFile(records, path));
    EXPECT_TRUE(std::filesystem::is_symlink(path));
    EXPECT_NE(Read(dir + "/real.apd").find("[TEL2]"), std::string::npos);
}

TEST_F(SettingsFile, UnwritableOrUnreadablePathsAreReported) {
    const std::string bad = dir + "/no-such-folder/x.apd";
    EXPECT_FALSE(SaveSettingsFile(records, bad));
    EXPECT_FALSE(SaveSpeedDialFile(records, bad));
    EXPECT_FALSE(SaveSettingsFile(records, "/dev/null"));
    EXPECT_EQ(LoadSettings(bad).check.refusal, FileRefusal::Unreadable);
    EXPECT_EQ(LoadSpeedDial(bad).check.error, ENOENT);
    EXPECT_TRUE(sender.sent.empty());
}

// A NUL or another control character inside a value is part of the value,
// which is then not taken: the text before it is never sent as if the file
// said only that.
TEST_F(SettingsFile, ValuesWithControlCharactersAreNamedAndNotSent) {
    using namespace std::literals;
    std::strcpy(tel1.m_anaTansyukuNo[5], "0311112222");
    std::strcpy(tel1.m_anaTansyukuNo[6], "0120");
    Write(path, "[TEL1]\r\nNo05=\0"s "0312345678\r\nNo06=01\x01" "20\r\nNo07=117\r\n");
    FileLoadResult result = LoadSpeedDial(path);
    EXPECT_EQ(sender.sent, std::vector<std::string>{"AT\\T1/0*07117#"});
    EXPECT_EQ(result.notTaken, (std::vector<NotTakenValue>{{"TEL1 / No05", ValueRefusal::ControlCharacter},
                                                           {"TEL1 / No06", ValueRefusal::ControlCharacter}}));
    EXPECT_STREQ(tel1.m_anaTansyukuNo[5], "0311112222");
    EXPECT_STREQ(tel1.m_anaTansyukuNo[6], "0120");

    sender.sent.clear();
    std::strcpy(tel1.m_anaTyakusinnRemoteDelAdr, "4321");
    tel1.m_anaTalkVolume = 3;
    Write(path, "[TEL1]\r\n" + Sjis("リモート解除暗証番号") + "=\0" "1234\r\n"s + Sjis("通話ボリューム") +
                    "=1\0" "4\r\n"s + Sjis("着信転送先") + "=03\x7f" "12\r\n");
    result = LoadSettings(path);
    EXPECT_TRUE(sender.sent.empty()) << sender.sent[0];
    EXPECT_EQ(result.notTaken,
              (std::vector<NotTakenValue>{{"TEL1 / " + Sjis("着信転送先"), ValueRefusal::ControlCharacter},
                                          {"TEL1 / " + Sjis("リモート解除暗証番号"), ValueRefusal::ControlCharacter},
                                          {"TEL1 / " + Sjis("通話ボリューム"), ValueRefusal::ControlCharacter}}));
    EXPECT_STREQ(tel1.m_anaTyakusinnRemoteDelAdr, "4321");
    EXPECT_EQ(tel1.m_anaTalkVolume, 3);
}

namespace {

// The values at the ends of what a stored setting takes, and its values one
// past them (as file texts). For a number: the ends of int and, where the
// value would address another setting, the values on both sides of each
// border; for a text: empty, the longest, and its marked forms.
struct RowEnds {
    std::vector<std::string> taken;
    std::vector<std::string> pastEnd;
};

RowEnds EndsOf(int n) {
    RowEnds ends;
    const SettingRow& row = *SettingRowOf(n);
    if (row.field.kind == FieldKind::Number) {
        ends.taken = {std::to_string(INT_MIN)};
        ends.pastEnd = {"-2147483649"};
        // The largest taken: INT_MAX, or below the first digits that would
        // address another setting (2*: 1999999999, then 2000000000).
        for (long long top : {2147483647LL, 1999999999LL, 999999999LL}) {
            if (!IsNumberTaken(n, static_cast<int>(top))) continue;
            ends.taken.push_back(std::to_string(top));
            ends.pastEnd.push_back(std::to_string(top + 1));
            break;
        }
        for (int value = -10; value < 100; ++value) {
            if (IsNumberTaken(n, value) == IsNumberTaken(n, value + 1)) continue;
            (IsNumberTaken(n, value) ? ends.taken : ends.pastEnd).push_back(std::to_string(value));
            (IsNumberTaken(n, value + 1) ? ends.taken : ends.pastEnd).push_back(std::to_string(value + 1));
        }
        return ends;
    }
    const size_t longest = row.MaxTextLength();
    ends.taken = {"", std::string(longest, '9')};
    ends.pastEnd = {std::string(longest + 1, '9')};
    if (row.text == TextRule::MarkedDigits) {
        ends.taken.push_back("*");
        ends.taken.push_back("*" + std::string(longest - 1, '9'));
        ends.pastEnd.push_back("*" + std::string(longest, '9'));
    }
    return ends;
}

// What a page or dialog stores when nothing is chosen.
const std::map<int, int> kStoredWithNothingChosen = {{2, -1}, {3, -1}, {23, -1}, {20, 0}, {10, 0}, {21, 9}, {24, 3}};

}  // namespace

// Every value a stored setting takes comes back whole: saved, compared
// equal, loaded with nothing refused and sent as it was (a backup is
// restored the same way); one past the end of what it takes is refused
// with its reason, and nothing is sent for it.
TEST_F(SettingsFile, EveryRowsEndsComeBackAndOnePastIsRefusedWithItsReason) {
    for (int n = 0; n < kSettingCount; ++n) {
        if (!IsStoredSetting(n)) continue;
        RowEnds ends = EndsOf(n);
        if (kStoredWithNothingChosen.contains(n)) ends.taken.push_back(std::to_string(kStoredWithNothingChosen.at(n)));
        for (const std::string& value : ends.taken) {
            SCOPED_TRACE(std::to_string(n) + " = '" + value + "'");
            CAnaSetting adapter[2];
            AsTheAdapterHasThem(adapter);
            ASSERT_TRUE(adapter[1].ParseFileValue(n, value));
            SavedSettings(adapter, path);

            CAnaSetting fromFile[2];
            AsTheAdapterHasThem(fromFile);
            ScriptedSender sent;
            CBulkWrite write(sent);
            const FileLoadResult result = LoadSettingsFile(fromFile, path, write);
            EXPECT_TRUE(result.notTaken.empty());
            EXPECT_TRUE(result.absent.empty());
            char held[kTextBufferSize], loaded[kTextBufferSize], command[kTextBufferSize];
            adapter[1].FormatFileValue(n, held);
            fromFile[1].FormatFileValue(n, loaded);
            EXPECT_STREQ(loaded, held);
            adapter[1].FormatCommand(n, command);
            EXPECT_NE(std::find(sent.sent.begin(), sent.sent.end(), command), sent.sent.end()) << command;
        }
        for (const std::string& value : ends.pastEnd) {
            SCOPED_TRACE(std::to_string(n) + " = '" + value + "'");
            Write(path, "[TEL2]\r\n" + std::string(SettingNameTable[n]) + "=" + value + "\r\n");
            ScriptedSender sent;
            CBulkWrite write(sent);
            CAnaSetting adapter[2];
            AsTheAdapterHasThem(adapter);
            const FileLoadResult result = LoadSettingsFile(adapter, path, write);
            ASSERT_EQ(result.notTaken.size(), 1u);
            EXPECT_EQ(result.notTaken[0].entry, "TEL2 / " + std::string(SettingNameTable[n]));
            EXPECT_NE(result.notTaken[0].why, ValueRefusal::None);
            EXPECT_STRNE(ValueRefusalText(result.notTaken[0].why), "");
            EXPECT_TRUE(sent.sent.empty());
        }
    }
}
