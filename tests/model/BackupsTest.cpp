#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "model/AnaSetting.h"
#include "model/Backups.h"
#include "model/SettingsFiles.h"
#include "platform/system/LocalTime.h"
#include "tests/model/ScriptedSender.h"
#include "tests/support/Files.h"

namespace {

class Backups : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(folder.Path().empty());
        records[1].m_nPort = 2;
        platform::SetFixedLocalTime(platform::LocalTime{2026, 12, 16, 23, 35, 12});
    }
    void TearDown() override { platform::SetFixedLocalTime(std::nullopt); }

    testsupport::TempFolder folder{"quilmo-backups"};
    const std::string backups = BackupFolderIn(folder.Path() + "/");
    CAnaSetting records[2];
};

}  // namespace

// The backup holds what was read just before it, as a settings file and a
// speed-dial file that load like any other.
TEST_F(Backups, AFreshReadIsSavedAsBothFiles) {
    std::strcpy(records[1].m_anaTyakusinnTennsouNo, "0311112222");
    std::strcpy(records[0].m_anaTansyukuNo[3], "117");
    ScriptedSender sender;
    const BackupResult result = MakeBackup(sender, records, backups);
    ASSERT_TRUE(result.Written());
    EXPECT_EQ(sender.transactions, (std::vector<int>{TA_READ_SETTINGS, TA_READ_SPEEDDIAL}));
    EXPECT_EQ(result.name, "20261216-233512");
    const std::vector<BackupEntry> entries = ListBackups(backups);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].settingsPath, backups + "20261216-233512.apd");
    EXPECT_EQ(entries[0].speedDialPath, backups + "20261216-233512.apn");
    EXPECT_EQ(ExamineLoadFile(entries[0].settingsPath, FileKind::Settings).refusal, FileRefusal::None);
    EXPECT_NE(testsupport::ReadFile(entries[0].settingsPath).find("=0311112222\r\n"), std::string::npos);
    EXPECT_NE(testsupport::ReadFile(entries[0].speedDialPath).find("No03=117\r\n"), std::string::npos);
}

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
        EXPECT_FALSE(std::filesystem::exists(backups));
        EXPECT_EQ(BackupFailureText(result).empty(), c.status == BackupStatus::NoAdapter);
    }
    ScriptedSender sender;
    EXPECT_EQ(MakeBackup(sender, records, "").status, BackupStatus::NoFolder);
    EXPECT_EQ(sender.transactions.size(), 2u) << "the records are read all the same";
}

// Backups made within one second get a counter and come before the first
// of that second.
TEST_F(Backups, TwoInOneSecondAreBothKept) {
    ScriptedSender sender;
    ASSERT_EQ(MakeBackup(sender, records, backups).name, "20261216-233512");
    ASSERT_EQ(MakeBackup(sender, records, backups).name, "20261216-233512-2");
    const std::vector<BackupEntry> entries = ListBackups(backups);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "20261216-233512-2");
}

TEST_F(Backups, TheNewestFiftyAreKeptNewestFirst) {
    ScriptedSender sender;
    for (int minute = 0; minute < 53; ++minute) {
        platform::SetFixedLocalTime(platform::LocalTime{2026, 12, 16, 10, minute, 0});
        ASSERT_TRUE(MakeBackup(sender, records, backups).Written());
    }
    testsupport::WriteFile(backups + "notes.txt", "mine");
    const std::vector<BackupEntry> entries = ListBackups(backups);
    ASSERT_EQ(entries.size(), kBackupsKept);
    EXPECT_EQ(entries[0].name, "20261216-105200");
    EXPECT_EQ(entries[1].name, "20261216-105100");
    EXPECT_EQ(entries.back().name, "20261216-100300");
    EXPECT_TRUE(std::filesystem::exists(backups + "notes.txt"));
    EXPECT_FALSE(std::filesystem::exists(backups + "20261216-100200.apd"));
    EXPECT_FALSE(std::filesystem::exists(backups + "20261216-100200.apn"));
}
