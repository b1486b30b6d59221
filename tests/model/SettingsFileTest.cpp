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

namespace {

class RecordingSender : public CTaCommandSender {
public:
    int SendTaCommand(int nTransaction, const char* text) override {
        commands.push_back(std::to_string(nTransaction) + " " + text);
        return 1;
    }
    std::vector<std::string> commands;
};

class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/quilmo-files-XXXXXX";
        dir = mkdtemp(pattern);
        path = dir + "/settings.apd";
        tel2.m_nPort = 2;
    }
    void TearDown() override { std::system(("rm -rf " + dir).c_str()); }

    std::string Read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void Write(const std::string& file, const std::string& data) {
        std::ofstream(file, std::ios::binary) << data;
    }

    std::string dir, path;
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
    ASSERT_TRUE(fresh1.LoadSettingsFile(path.c_str(), sender));
    ASSERT_TRUE(fresh2.LoadSettingsFile(path.c_str(), sender));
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
    RecordingSender sender;
    EXPECT_TRUE(tel2.LoadSettingsFile(path.c_str(), sender));
    EXPECT_EQ(tel2.m_anaTalkVolume, 3);
    EXPECT_STREQ(tel2.m_anaTyakusinnTennsouNo, "");
    EXPECT_STREQ(tel2.m_anaTyakusinnRemoteSetAdr, "9876");
    EXPECT_EQ(sender.commands[6], "0 AT\\T2/2*2#");
}

TEST_F(SettingsFile, UnwritableFileIsReported) {
    const std::string bad = dir + "/no-such-folder/x.apd";
    EXPECT_FALSE(tel1.SaveSettingsFile(bad.c_str()));
    EXPECT_FALSE(tel1.SaveSpeedDialFile(bad.c_str()));
    RecordingSender sender;
    EXPECT_FALSE(tel1.LoadSettingsFile(bad.c_str(), sender));
    EXPECT_EQ(sender.commands.size(), 28u);  // still sent, as the adapter expects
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

TEST_F(SettingsFile, SpeedDialValuesAreCutAndUnsafeOnesKept) {
    Write(path, "[TEL1]\r\nNo00=123456789012345678901234567890123\r\nNo01=12#9*#\r\n");
    std::strcpy(tel1.m_anaTansyukuNo[1], "555");
    RecordingSender sender;
    tel1.LoadSpeedDialFile(path.c_str(), sender);
    EXPECT_STREQ(tel1.m_anaTansyukuNo[0], "12345678901234567890123456789");
    EXPECT_STREQ(tel1.m_anaTansyukuNo[1], "555");
    EXPECT_EQ(sender.commands[1], "0 AT\\T1/0*01555#");
}
