#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/AnaSetting.h"
#include "model/TaCommandSender.h"
#include "platform/profile/PrivateProfile.h"
#include "tests/model/TestText.h"
#include "tests/support/Files.h"

namespace {

class RecordingSender : public CTaCommandSender {
public:
    TaResult SendTaCommand(int nTransaction, const char* text) override {
        commands.push_back(std::to_string(nTransaction) + " " + text);
        return {};
    }
    std::vector<std::string> commands;
};

class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir.empty());
        tel2.m_nPort = 2;
    }

    std::string Read(const std::string& file) { return testsupport::ReadFile(file); }
    void Write(const std::string& file, const std::string& data) { testsupport::WriteFile(file, data); }

    testsupport::TempFolder folder{"quilmo-files"};
    const std::string dir = folder.Path();
    const std::string path = dir + "/settings.apd";
    CAnaSetting tel1, tel2;
};

}  // namespace

TEST_F(SettingsFile, SavedFileHasBothSectionsWithTwentyEightKeys) {
    std::strcpy(tel1.m_anaGenteiTyakusinn, "*0312345678");
    tel2.m_anaTalkVolume = 3;
    ASSERT_TRUE(tel1.SaveSettingsFile(path.c_str()));
    ASSERT_TRUE(tel2.SaveSettingsFile(path.c_str()));
    const std::string text = Read(path);
    EXPECT_EQ(text.find("[TEL1]\r\n" + Sjis("コールバック") + "=0\r\n"), 0u);
    EXPECT_NE(text.find(Sjis("自己アドレス") + "=*0312345678\r\n"), std::string::npos);
    EXPECT_NE(text.find("[TEL2]\r\n"), std::string::npos);
    EXPECT_NE(text.find(Sjis("電話方式") + "=0\r\n[TEL2]\r\n"), std::string::npos);
    EXPECT_NE(text.find(Sjis("通話ボリューム") + "=3\r\n"), std::string::npos);
    size_t lines = 0;
    for (size_t at = 0; (at = text.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
    EXPECT_EQ(lines, 2u + 56u);
    EXPECT_EQ(text.find(Sjis("モーニングコール")), std::string::npos);
    EXPECT_EQ(text.find('\n', 0), text.find("\r\n") + 1);
}

TEST_F(SettingsFile, LoadSendsEveryStoredSettingInOrder) {
    tel1.m_anaTalkVolume = 4;
    std::strcpy(tel1.m_anaTyakusinnTennsouNo, "0311112222");
    ASSERT_TRUE(tel1.SaveSettingsFile(path.c_str()));
    ASSERT_TRUE(tel2.SaveSettingsFile(path.c_str()));

    CAnaSetting fresh1, fresh2;
    fresh2.m_nPort = 2;
    RecordingSender sender;
    const FileLoadResult first = fresh1.LoadSettingsFile(path.c_str(), sender);
    const FileLoadResult second = fresh2.LoadSettingsFile(path.c_str(), sender);
    ASSERT_TRUE(first.Loaded() && second.Loaded());
    EXPECT_TRUE(first.notTaken.empty() && second.notTaken.empty());
    ASSERT_EQ(sender.commands.size(), 56u);
    EXPECT_EQ(sender.commands[0], "0 AT\\T1/1*0");
    EXPECT_EQ(sender.commands[6], "0 AT\\T1/2*20311112222#");
    EXPECT_EQ(sender.commands[23], "0 AT\\T1/9*30");
    EXPECT_EQ(sender.commands[25], "0 AT\\T1/9*04");
    EXPECT_EQ(sender.commands[28], "0 AT\\T2/1*0");
    EXPECT_EQ(fresh1.m_anaTalkVolume, 4);
    EXPECT_STREQ(fresh1.m_anaTyakusinnTennsouNo, "0311112222");
}

TEST_F(SettingsFile, MissingKeysEmptyTextsAndKeepNumbers) {
    Write(path, "[tel2]\r\n" + Sjis("通話ボリューム") + "=x\r\n" + Sjis("リモート設定暗証番号") + "=987654\r\n");
    tel2.m_anaTalkVolume = 3;
    std::strcpy(tel2.m_anaTyakusinnTennsouNo, "0312345678");
    std::strcpy(tel2.m_anaTyakusinnRemoteSetAdr, "1234");
    RecordingSender sender;
    const FileLoadResult result = tel2.LoadSettingsFile(path.c_str(), sender);
    EXPECT_TRUE(result.Loaded());
    EXPECT_EQ(tel2.m_anaTalkVolume, 3);
    EXPECT_STREQ(tel2.m_anaTyakusinnTennsouNo, "");
    EXPECT_STREQ(tel2.m_anaTyakusinnRemoteSetAdr, "1234") << "too long for the field: not taken";
    EXPECT_EQ(sender.commands[6], "0 AT\\T2/2*2#");
    // Absent keys are no fault; the two values present and not taken are.
    EXPECT_EQ(result.notTaken, (std::vector<std::string>{"TEL2 / " + Sjis("リモート設定暗証番号"),
                                                         "TEL2 / " + Sjis("通話ボリューム")}));
}

TEST_F(SettingsFile, OneBadValueIsReportedAndTheOthersSent) {
    tel1.m_anaTalkVolume = 4;
    std::strcpy(tel1.m_anaTyakusinnTennsouNo, "0311112222");
    ASSERT_TRUE(tel1.SaveSettingsFile(path.c_str()));
    const struct {
        const char* key;
        const char* bad;
    } cases[] = {
        {"着信転送", "1x"},
        {"着信転送", "99999999999999999999"},
        {"着信転送先", "03 1111"},
        {"着信転送先", "03#1111"},
        {"着信転送先", "031111222233334444555"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.bad);
        platform::ProfileDocument doc;
        ASSERT_EQ(doc.Load(path), platform::ProfileLoad::Loaded);
        doc.Set("TEL1", Sjis(c.key), c.bad);
        ASSERT_TRUE(doc.Save(dir + "/bad.apd"));

        CAnaSetting fresh;
        fresh.m_anaTyakusinnTennsou = 1;
        std::strcpy(fresh.m_anaTyakusinnTennsouNo, "0999");
        RecordingSender sender;
        const FileLoadResult result = fresh.LoadSettingsFile((dir + "/bad.apd").c_str(), sender);
        ASSERT_TRUE(result.Loaded());
        EXPECT_EQ(result.notTaken, std::vector<std::string>{"TEL1 / " + Sjis(c.key)});
        ASSERT_EQ(sender.commands.size(), 28u);
        EXPECT_EQ(fresh.m_anaTalkVolume, 4) << "the other values are taken";
        // The setting not taken keeps its value and sends it again.
        const bool numberBad = std::string(c.key) == "着信転送";
        EXPECT_EQ(sender.commands[5], numberBad ? "0 AT\\T1/2*1" : "0 AT\\T1/2*0");
        EXPECT_EQ(sender.commands[6], numberBad ? "0 AT\\T1/2*20311112222#" : "0 AT\\T1/2*20999#");
    }
}

// A file with neither a TEL1 nor a TEL2 section is none of ours: loading it
// would clear every text setting, so nothing is sent.
TEST_F(SettingsFile, FileOfAnotherKindIsRefusedWithNothingSent) {
    const std::string kinds[] = {"", "just some text\r\n", "[Ports]\r\nCOM1=/dev/ttyUSB0\r\n", "[TEL3]\r\nNo00=1\r\n"};
    for (const std::string& text : kinds) {
        SCOPED_TRACE(text);
        Write(path, text);
        std::strcpy(tel1.m_anaTyakusinnTennsouNo, "0311112222");
        std::strcpy(tel1.m_anaTansyukuNo[0], "117");
        RecordingSender sender;
        EXPECT_EQ(tel1.LoadSettingsFile(path.c_str(), sender).refusal, FileRefusal::NotOurKind);
        EXPECT_EQ(tel1.LoadSpeedDialFile(path.c_str(), sender).refusal, FileRefusal::NotOurKind);
        EXPECT_EQ(ExamineLoadFile(path.c_str()), FileRefusal::NotOurKind);
        EXPECT_TRUE(sender.commands.empty());
        EXPECT_STREQ(tel1.m_anaTyakusinnTennsouNo, "0311112222");
        EXPECT_STREQ(tel1.m_anaTansyukuNo[0], "117");
    }
    // One section of either port is enough: TEL1 is loaded from a file with
    // only TEL2, as before (its texts cleared).
    Write(path, "[TEL2]\r\n");
    RecordingSender sender;
    EXPECT_TRUE(tel1.LoadSettingsFile(path.c_str(), sender).Loaded());
    EXPECT_EQ(sender.commands.size(), 28u);
    EXPECT_STREQ(tel1.m_anaTyakusinnTennsouNo, "");
}

TEST_F(SettingsFile, UnwritableFileIsReported) {
    const std::string bad = dir + "/no-such-folder/x.apd";
    EXPECT_FALSE(tel1.SaveSettingsFile(bad.c_str()));
    EXPECT_FALSE(tel1.SaveSpeedDialFile(bad.c_str()));
    RecordingSender sender;
    EXPECT_EQ(tel1.LoadSettingsFile(bad.c_str(), sender).refusal, FileRefusal::Unreadable);
    EXPECT_EQ(tel1.LoadSpeedDialFile(bad.c_str(), sender).refusal, FileRefusal::Unreadable);
    EXPECT_TRUE(sender.commands.empty()) << "a file that cannot be read clears nothing on the adapter";
}

TEST_F(SettingsFile, SavingKeepsOtherContentOfTheFile) {
    Write(path, "; my notes\r\n[Other]\r\nkey=value\r\n");
    ASSERT_TRUE(tel1.SaveSettingsFile(path.c_str()));
    const std::string text = Read(path);
    EXPECT_EQ(text.find("; my notes\r\n[Other]\r\nkey=value\r\n[TEL1]\r\n"), 0u);
}

TEST_F(SettingsFile, SpeedDialRoundTripWithEmptySlots) {
    std::strcpy(tel1.m_anaTansyukuNo[0], "0312345678");
    std::strcpy(tel1.m_anaTansyukuNo[39], "117");
    std::strcpy(tel2.m_anaTansyukuNo[5], "177");
    ASSERT_TRUE(tel1.SaveSpeedDialFile(path.c_str()));
    ASSERT_TRUE(tel2.SaveSpeedDialFile(path.c_str()));
    const std::string text = Read(path);
    EXPECT_NE(text.find("[TEL1]\r\nNo00=0312345678\r\nNo01=\r\n"), std::string::npos);
    EXPECT_NE(text.find("No39=117\r\n[TEL2]"), std::string::npos);

    CAnaSetting a, b;
    b.m_nPort = 2;
    std::strcpy(a.m_anaTansyukuNo[1], "stale");
    RecordingSender sender;
    a.LoadSpeedDialFile(path.c_str(), sender);
    b.LoadSpeedDialFile(path.c_str(), sender);
    ASSERT_EQ(sender.commands.size(), 80u);
    EXPECT_EQ(sender.commands[0], "0 AT\\T1/0*000312345678#");
    EXPECT_EQ(sender.commands[1], "0 AT\\T1/0*01#");
    EXPECT_EQ(sender.commands[45], "0 AT\\T2/0*05177#");
    EXPECT_STREQ(a.m_anaTansyukuNo[1], "");
}

TEST_F(SettingsFile, SpeedDialValuesTooLongOrUnsafeAreKeptAndReported) {
    Write(path, "[TEL1]\r\nNo00=123456789012345678901234567890\r\nNo01=12#9*#\r\n"
                "No02=12345678901234567890123456789\r\n");
    std::strcpy(tel1.m_anaTansyukuNo[0], "444");
    std::strcpy(tel1.m_anaTansyukuNo[1], "555");
    RecordingSender sender;
    const FileLoadResult result = tel1.LoadSpeedDialFile(path.c_str(), sender);
    EXPECT_EQ(result.notTaken, (std::vector<std::string>{"TEL1 / No00", "TEL1 / No01"}));
    EXPECT_STREQ(tel1.m_anaTansyukuNo[0], "444");
    EXPECT_STREQ(tel1.m_anaTansyukuNo[1], "555");
    EXPECT_STREQ(tel1.m_anaTansyukuNo[2], "12345678901234567890123456789");
    EXPECT_EQ(sender.commands[1], "0 AT\\T1/0*01555#");
    EXPECT_EQ(sender.commands.size(), 40u);
}
