/*
 * Tests the backup store. MakeBackup reads the settings and the speed-dial lists through a sender,
 * then SaveBackup writes them as a .apd and a .apn file, named by UTC time and a sequence number,
 * into the backup folder. SaveBackup skips a state the newest backup already holds and prunes down
 * to kBackupsKept. ListBackups gives the entries newest first, ReadBackup checks each half before
 * a restore, and LoadCheckedFile runs a backup before a file load writes. The fixture fixes the
 * UTC clock in SetUp and clears it in TearDown, so every expected name follows from that clock.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>

#include "model/AnaSetting.h"
#include "model/Backups.h"
#include "model/BulkWrite.h"
#include "model/FileToLoad.h"
#include "model/SettingsFiles.h"
#include "platform/system/LocalTime.h"
#include "tests/model/ScriptedSender.h"
#include "tests/support/Files.h"

namespace {

namespace fs = std::filesystem;
using platform::LocalTime;

class Backups : public ::testing::Test {
protected:
    // The test stops at once if the temporary folder could not be made. records[1] gets port 2 so
    // the pair looks like a two-port read.
    void SetUp() override {
        ASSERT_FALSE(folder.Path().empty());
        records[1].m_nPort = 2;
        // A fixed UTC clock makes each backup name predictable. TearDown clears it so later tests
        // see the real clock.
        platform::SetFixedUtcTime(LocalTime{2026, 12, 16, 14, 35, 12});
    }
    void TearDown() override { platform::SetFixedUtcTime(std::nullopt); }

    // A state of the adapter that differs from every other `n`.
    void MakeStateDiffer(int n) {
        // Writing n into the first speed-dial slot of records[0] changes the saved content, so
        // SaveBackup does not take the state for the one the newest backup holds.
        std::snprintf(records[0].m_anaTansyukuNo[0], sizeof records[0].m_anaTansyukuNo[0], "%d", n);
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const BackupEntry& entry : ListBackups(backups)) names.push_back(entry.name);
        return names;
    }

    testsupport::TempFolder folder{"quilmo-backups"};
    // The folder string ends with a separator, because file names are appended to it directly, as
    // in backups + name + ".apd".
    const std::string backups = BackupFolderIn(folder.Path() + "/");
    CAnaSetting records[2];
};

// The time zone for one test, and back.
class TimeZone {
public:
    // Keeps any TZ already set, then sets the new zone and calls tzset so the C library's
    // local-time conversions use it at once.
    explicit TimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) m_old = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    // Puts the saved TZ back, or removes TZ if there was none, and calls tzset again so later
    // tests convert with the old zone.
    ~TimeZone() {
        if (m_old) setenv("TZ", m_old->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> m_old;
};

}  // namespace

// The backup holds what was read just before it, as a settings file and a
// speed-dial file that load like any other.
TEST_F(Backups, AFreshReadIsSavedAsBothFiles) {
    std::strcpy(records[1].m_anaTyakusinnTennsouNo, "0311112222");
    std::strcpy(records[0].m_anaTansyukuNo[3], "117");
    ScriptedSender sender;
    // In this first backup the name is the fixed UTC time with sequence 000001, and the two reads
    // come before anything is written.
    const BackupResult result = MakeBackup(sender, records, backups);
    ASSERT_TRUE(result.Written());
    EXPECT_FALSE(result.existing);
    EXPECT_EQ(sender.transactions, (std::vector<int>{TA_READ_SETTINGS, TA_READ_SPEEDDIAL}));
    EXPECT_EQ(result.name, "20261216T143512Z-000001");
    const std::vector<BackupEntry> entries = ListBackups(backups);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].settingsPath, backups + "20261216T143512Z-000001.apd");
    EXPECT_EQ(entries[0].speedDialPath, backups + "20261216T143512Z-000001.apn");
    // The written settings file passes the same check as a file the user picks to load.
    EXPECT_EQ(ExamineLoadFile(entries[0].settingsPath, FileKind::Settings).refusal, FileRefusal::None);
    EXPECT_NE(testsupport::ReadFile(entries[0].settingsPath).find("=0311112222\r\n"), std::string::npos);
    EXPECT_NE(testsupport::ReadFile(entries[0].speedDialPath).find("No03=117\r\n"), std::string::npos);
    EXPECT_TRUE(ReadBackup(entries[0]).Whole());
}

// Every failed read leaves the disk untouched. Only NoAdapter gives an empty failure text.
TEST_F(Backups, NothingIsWrittenWhenTheReadFails) {
    const struct {
        std::deque<TaAnswer> script;
        BackupStatus status;
    } cases[] = {
        {{TaAnswer::NoAnswer}, BackupStatus::ReadFailed},
        {{TaAnswer::Ok, TaAnswer::Error}, BackupStatus::ReadFailed},
        {{TaAnswer::DeviceGone}, BackupStatus::ReadFailed},
        {{TaAnswer::NoAdapter}, BackupStatus::NoAdapter},
    };
    for (const auto& c : cases) {
        ScriptedSender sender(c.script);
        const BackupResult result = MakeBackup(sender, records, backups);
        EXPECT_EQ(result.status, c.status);
        // The backup folder is not even created when the read fails.
        EXPECT_FALSE(std::filesystem::exists(backups));
        EXPECT_EQ(BackupFailureText(result).empty(), c.status == BackupStatus::NoAdapter);
    }
    ScriptedSender sender;
    // An empty folder gives NoFolder, yet the sender shows both reads ran before that outcome.
    EXPECT_EQ(MakeBackup(sender, records, "").status, BackupStatus::NoFolder);
    EXPECT_EQ(sender.transactions.size(), 2u) << "the records are read all the same";
}

// Backups made within one second each get the next sequence number.
TEST_F(Backups, TwoInOneSecondAreBothKept) {
    // SaveBackup writes the given records without any read. A second save in the same second gets
    // sequence 2 and lists first.
    ASSERT_EQ(SaveBackup(records, BackupHalves::Both, backups).name, "20261216T143512Z-000001");
    MakeStateDiffer(1);
    ASSERT_EQ(SaveBackup(records, BackupHalves::Both, backups).name, "20261216T143512Z-000002");
    EXPECT_EQ(Names(), (std::vector<std::string>{"20261216T143512Z-000002", "20261216T143512Z-000001"}));
}

TEST_F(Backups, TheNewestFiftyAreKeptNewestFirst) {
    // 53 saves, one per minute, each with a different state. Pruning to 50 removes sequences 1 to
    // 3, so 4 to 53 remain, 53 first.
    for (int minute = 0; minute < 53; ++minute) {
        platform::SetFixedUtcTime(LocalTime{2026, 12, 16, 10, minute, 0});
        MakeStateDiffer(minute);
        ASSERT_TRUE(SaveBackup(records, BackupHalves::Both, backups).Written());
    }
    // A file not named as a backup is neither listed nor removed by pruning.
    testsupport::WriteFile(backups + "notes.txt", "mine");
    const std::vector<std::string> names = Names();
    ASSERT_EQ(names.size(), kBackupsKept);
    EXPECT_EQ(names[0], "20261216T105200Z-000053");
    EXPECT_EQ(names[1], "20261216T105100Z-000052");
    EXPECT_EQ(names.back(), "20261216T100300Z-000004");
    EXPECT_TRUE(fs::exists(backups + "notes.txt"));
    EXPECT_FALSE(fs::exists(backups + "20261216T100200Z-000003.apd"));
    EXPECT_FALSE(fs::exists(backups + "20261216T100200Z-000003.apn"));
}

// The backup being restored may be the oldest of those kept: the backup made
// before the restore does not remove it.
TEST_F(Backups, TheBackupToKeepIsNotRemoved) {
    // Fills the folder exactly to the limit, each backup with a different state.
    for (int n = 0; n < static_cast<int>(kBackupsKept); ++n) {
        MakeStateDiffer(n);
        ASSERT_TRUE(SaveBackup(records, BackupHalves::Both, backups).Written());
    }
    const std::string oldest = Names().back();
    MakeStateDiffer(1000);
    ScriptedSender sender;
    // The fourth argument names a backup to keep, so the folder ends one over the limit with the
    // oldest still there.
    ASSERT_TRUE(MakeBackup(sender, records, backups, oldest).Written());
    EXPECT_TRUE(fs::exists(backups + oldest + ".apd"));
    EXPECT_TRUE(fs::exists(backups + oldest + ".apn"));
    EXPECT_EQ(Names().size(), kBackupsKept + 1);
    MakeStateDiffer(1001);
    // The next save without that argument prunes back to the limit, taking the oldest as usual.
    ASSERT_TRUE(SaveBackup(records, BackupHalves::Both, backups).Written());
    EXPECT_FALSE(fs::exists(backups + oldest + ".apd")) << "kept for the restore, then pruned as usual";
    EXPECT_EQ(Names().size(), kBackupsKept);
}

// A state the newest backup holds already is not kept twice: the fifty kept
// are fifty different states.
TEST_F(Backups, TheNewestBackupsStateIsNotWrittenAgain) {
    // Saving the same state again returns the newest backup's name with existing set, and adds no
    // file.
    const BackupResult first = SaveBackup(records, BackupHalves::Both, backups);
    ASSERT_TRUE(first.Written());
    ScriptedSender sender;
    const BackupResult again = MakeBackup(sender, records, backups);
    EXPECT_TRUE(again.Written());
    EXPECT_TRUE(again.existing);
    EXPECT_EQ(again.name, first.name);
    // The settings as the newest holds them, the speed-dial lists not read.
    EXPECT_TRUE(SaveBackup(records, BackupHalves::SettingsOnly, backups).existing);
    EXPECT_EQ(Names().size(), 1u);

    std::strcpy(records[1].m_anaTyakusinnTennsouNo, "0311112222");
    // A settings-only backup has no .apn file, so its entry's speedDialPath is empty.
    const BackupResult settingsOnly = SaveBackup(records, BackupHalves::SettingsOnly, backups);
    EXPECT_FALSE(settingsOnly.existing);
    const std::vector<BackupEntry> entries = ListBackups(backups);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, settingsOnly.name);
    EXPECT_TRUE(entries[0].speedDialPath.empty());
    // A whole backup after one that holds the settings only is a new state.
    EXPECT_FALSE(SaveBackup(records, BackupHalves::Both, backups).existing);
    EXPECT_EQ(Names().size(), 3u);
    // An older backup with the same state does not count: only the newest.
    std::strcpy(records[1].m_anaTyakusinnTennsouNo, "");
    EXPECT_FALSE(SaveBackup(records, BackupHalves::Both, backups).existing);
    EXPECT_EQ(Names().size(), 4u);
}

// Names go by UTC and a sequence number: a fall-back of daylight-saving time
// (01:30 EDT, then 01:10 EST an hour later) or a clock set back does not put
// the newest backup behind an older one. People read the local time.
TEST_F(Backups, TheOrderDoesNotTurnWithTheLocalClock) {
    const TimeZone newYork("EST5EDT,M3.2.0,M11.1.0");
    // At UTC 05:30 the zone is 4 hours behind (01:30 local). At 06:10 it is 5 hours behind (01:10
    // local), an earlier local time than the backup before it.
    platform::SetFixedUtcTime(LocalTime{2026, 11, 1, 5, 30, 0});
    const std::string beforeFallBack = SaveBackup(records, BackupHalves::Both, backups).name;
    platform::SetFixedUtcTime(LocalTime{2026, 11, 1, 6, 10, 0});
    MakeStateDiffer(1);
    const std::string afterFallBack = SaveBackup(records, BackupHalves::Both, backups).name;
    // The UTC clock goes back a day, yet this backup still gets the next sequence number.
    platform::SetFixedUtcTime(LocalTime{2026, 10, 31, 12, 0, 0});
    MakeStateDiffer(2);
    const std::string afterClockSetBack = SaveBackup(records, BackupHalves::Both, backups).name;
    // The listed order follows the sequence number, so the backup with the earliest time part
    // lists first.
    EXPECT_EQ(Names(), (std::vector<std::string>{afterClockSetBack, afterFallBack, beforeFallBack}));
    EXPECT_EQ(BackupTimeText(beforeFallBack), "2026-11-01 01:30:00");
    EXPECT_EQ(BackupTimeText(afterFallBack), "2026-11-01 01:10:00");
    // 12:00 UTC with the zone 4 hours behind shows as 08:00 local.
    EXPECT_EQ(BackupTimeText(afterClockSetBack), "2026-10-31 08:00:00");
}

// Backups named by the local time, as earlier versions made them, stay
// listed and readable, older than every backup named with a sequence number.
TEST_F(Backups, BackupsNamedByTheLocalTimeComeAfterTheNewOnes) {
    // Names of the form digits-dash-digits, with an optional "-N" suffix, are listed after every
    // sequence-numbered name.
    ASSERT_TRUE(fs::create_directories(backups));
    for (const char* name : {"20261216-233512", "20261216-233512-2", "20301231-235959"}) {
        testsupport::WriteFile(backups + name + ".apd", SettingsFileText(records));
        testsupport::WriteFile(backups + name + ".apn", SpeedDialFileText(records));
    }
    // Each of these misses the name pattern in one place: a seven-digit date, an empty or
    // non-digit sequence, a seventh time digit, or a leading dash. None of them is listed.
    for (const char* other : {"2026121-233512.apd", "20261216T143512Z-.apd", "20261216T143512Z-x1.apd",
                              "20261216-2335121.apd", "-20261216-233512.apd"}) {
        testsupport::WriteFile(backups + other, SettingsFileText(records));
    }
    MakeStateDiffer(1);
    const std::string made = SaveBackup(records, BackupHalves::Both, backups).name;
    // The new backup still gets sequence 1, so the old-form names do not count toward the
    // sequence.
    EXPECT_EQ(made, "20261216T143512Z-000001");
    EXPECT_EQ(Names(), (std::vector<std::string>{made, "20301231-235959", "20261216-233512-2", "20261216-233512"}));
    // The "-2" suffix does not change the time shown.
    EXPECT_EQ(BackupTimeText("20261216-233512-2"), "2026-12-16 23:35:12");
}

// What a restore reads before it writes anything: each half whole, or why not.
TEST_F(Backups, EachHalfIsReadAndCheckedBeforeARestore) {
    ASSERT_TRUE(fs::create_directories(backups));
    const std::string settings = SettingsFileText(records);
    const std::string speedDial = SpeedDialFileText(records);
    // The settings text cut before its "[TEL2]" section passes the kind check but is not whole.
    const std::string tel1Only = settings.substr(0, settings.find("[TEL2]"));
    // Not a settings file; one case points a symbolic link at it.
    testsupport::WriteFile(backups + "garbage", "\x01\x02 not a file of settings \xff");
    const struct {
        const char* name;
        std::string apd;  // "" for no file; "->PATH" for a symbolic link
        std::string apn;
        bool settingsWhole, speedDialWhole;
        FileRefusal settingsRefusal, speedDialRefusal;
    } cases[] = {
        {"whole", settings, speedDial, true, true, FileRefusal::None, FileRefusal::None},
        {"no .apn", settings, "", true, false, FileRefusal::None, FileRefusal::Unreadable},
        {".apn a link to /dev/zero", settings, "->/dev/zero", true, false, FileRefusal::None, FileRefusal::NotAFile},
        {"garbage .apd", "->" + backups + "garbage", speedDial, false, true, FileRefusal::NotOurKind,
         FileRefusal::None},
        {"swapped halves", speedDial, settings, false, false, FileRefusal::NotOurKind, FileRefusal::NotOurKind},
        {"TEL1 only", tel1Only, speedDial, false, true, FileRefusal::None, FileRefusal::None},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own base name, and a half with empty content keeps an empty path.
        const std::string base = backups + "case" + std::to_string(++n);
        BackupEntry entry{"20261216T143512Z-000001", {}, {}};
        const std::pair<const std::string*, std::string*> halves[] = {{&c.apd, &entry.settingsPath},
                                                                      {&c.apn, &entry.speedDialPath}};
        for (const auto& [content, path] : halves) {
            if (content->empty()) continue;
            *path = base + (path == &entry.settingsPath ? ".apd" : ".apn");
            // Content starting with "->" makes a symbolic link to the rest of the string instead
            // of a file.
            if (content->rfind("->", 0) == 0) fs::create_symlink(content->substr(2), *path);
            else testsupport::WriteFile(*path, *content);
        }
        const BackupContents contents = ReadBackup(entry);
        EXPECT_EQ(contents.settings.Whole(), c.settingsWhole);
        EXPECT_EQ(contents.speedDial.Whole(), c.speedDialWhole);
        EXPECT_EQ(contents.settings.check.refusal, c.settingsRefusal);
        EXPECT_EQ(contents.speedDial.check.refusal, c.speedDialRefusal);
        // A backup is whole only when both of its halves are.
        EXPECT_EQ(contents.Whole(), c.settingsWhole && c.speedDialWhole);
    }
}

TEST_F(Backups, AFileIsNamedAsABackupOnlyInTheBackupFolder) {
    ASSERT_TRUE(fs::create_directories(backups));
    const std::string name = SaveBackup(records, BackupHalves::Both, backups).name;
    // A path that leaves the folder by ".." and comes back into it still gives the backup's name.
    EXPECT_EQ(BackupNameOfFile(backups, backups + name + ".apd"), name);
    EXPECT_EQ(BackupNameOfFile(backups, backups + "../backups/" + name + ".apn"), name);
    // The same file name outside the folder, a name not in backup form, or an empty folder gives
    // an empty name.
    EXPECT_EQ(BackupNameOfFile(backups, folder.Path() + "/" + name + ".apd"), "");
    EXPECT_EQ(BackupNameOfFile(backups, backups + "mine.apd"), "");
    EXPECT_EQ(BackupNameOfFile("", backups + name + ".apd"), "");
}

// A load writes the document its check read, after the backup, and only
// when the backup's outcome lets it go on; a refused file sends nothing.
TEST_F(Backups, ALoadWritesTheDocumentReadOnceAfterItsBackup) {
    const std::string path = folder.Path() + "/load.apd";
    // The file is read once, then deleted, so anything sent later can only come from that read.
    ASSERT_TRUE(SaveSettingsFile(records, path));
    const FileToLoad file = ReadFileToLoad(path, FileKind::Settings);
    ASSERT_TRUE(file.check.Ok());
    ASSERT_TRUE(fs::remove(path));  // what is written is what was read
    for (const bool mayGoOn : {true, false}) {
        ScriptedSender sender;
        CBulkWrite write(sender);
        std::vector<BackupStatus> asked;
        // The callback sees the backup's result before any write and decides whether the load goes
        // on.
        const auto mayWrite = [&](const BackupResult& backup) {
            asked.push_back(backup.status);
            return mayGoOn;
        };
        FileLoadResult result;
        // In each pass the callback is asked once and sees Written. The number of TA_SEND
        // transactions equals nPlanned when the load goes on, and zero when it does not.
        EXPECT_EQ(LoadCheckedFile(file, sender, records, backups, mayWrite, write, &result), mayGoOn);
        EXPECT_EQ(asked, std::vector<BackupStatus>{BackupStatus::Written});
        const int sends = static_cast<int>(std::count(sender.transactions.begin(), sender.transactions.end(), TA_SEND));
        EXPECT_EQ(sends, mayGoOn ? result.nPlanned : 0);
        if (mayGoOn) {
            EXPECT_GT(result.nPlanned, 0);
        }
    }

    ScriptedSender sender;
    CBulkWrite write(sender);
    FileLoadResult result;
    bool asked = false;
    // Reading the deleted path gives an Unreadable check, so LoadCheckedFile returns false without
    // calling the callback or sending.
    const FileToLoad gone = ReadFileToLoad(path, FileKind::Settings);
    EXPECT_FALSE(LoadCheckedFile(gone, sender, records, backups, [&](const BackupResult&) { return asked = true; },
                                 write, &result));
    EXPECT_FALSE(asked);
    EXPECT_TRUE(sender.sent.empty());
    EXPECT_EQ(result.check.refusal, FileRefusal::Unreadable);
}
