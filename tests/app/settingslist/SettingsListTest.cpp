// The settings list opened from its spot against the simulated adapter: the
// lines of both ports and the five file actions, each gone through the way a
// user goes, with the commands the adapter receives and the files written.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstring>

#include "common/PrivateMessages.h"
#include "model/Backups.h"
#include "model/SettingsFiles.h"
#include "platform/profile/PrivateProfile.h"
#include "app/common/BackupBeforeWrite.h"
#include "app/settingslist/SettingsFileActions.h"
#include "tests/app/settingslist/SettingsListFixture.h"
#include "tests/support/Files.h"

using namespace platform;
using namespace list_test;
using testsupport::ReadFile;
using testsupport::WriteFile;

namespace {

std::vector<std::string> SettingCommands(const CAnaSetting (&records)[2]) {
    std::vector<std::string> commands;
    char command[kTextBufferSize];
    for (const CAnaSetting& record : records) {
        for (int n = 0; n < kSettingCount; ++n) {
            if (!IsStoredSetting(n)) continue;
            record.FormatCommand(n, command);
            commands.emplace_back(command);
        }
    }
    return commands;
}

std::vector<std::string> SpeedDialCommands(const CAnaSetting (&records)[2]) {
    std::vector<std::string> commands;
    char command[kTextBufferSize];
    for (const CAnaSetting& record : records) {
        for (int slot = 0; slot < kSpeedDialSlotCount; ++slot) {
            record.FormatSpeedDialCommand(slot, command);
            commands.emplace_back(command);
        }
    }
    return commands;
}

// The bytes the model writes for both records.
std::string WrittenByModel(const CAnaSetting (&records)[2], const std::string& path, bool speedDial) {
    if (speedDial) SaveSpeedDialFile(records, path);
    else SaveSettingsFile(records, path);
    return ReadFile(path);
}

// What a load sends before the file's commands: the reads of its backup.
const std::vector<std::string> kBackupReads{"AT\\T", "AT\\T1", "AT\\T2"};

std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

void SetText(char (&field)[20], const char* text) { CopyText(field, sizeof field, text); }

bool Contains(const std::vector<std::string>& lines, const std::string& part) {
    for (const std::string& line : lines)
        if (line.find(part) != std::string::npos) return true;
    return false;
}

// The question before a file is replaced is answered Yes and not noted;
// other boxes are noted and answered as the fixture does.
void NoteAllButQuestions(Hwnd box) {
    if (!GetDlgItem(box, IDYES)) MainWindowTest::NoteBox(box);
}

void DoubleClickListItem(int index) {
    const Hwnd list = Item(kFileDialogList);
    const int h = static_cast<int>(SendMessage(list, LB_GETITEMHEIGHT));
    const Point p{20, index * h + h / 2};
    headless::Click(list, p);
    headless::Click(list, p);
}

}  // namespace

TEST_F(SettingsListTest, ShowsBothPortsScrolledToTheirEndWithNothingSelected) {
    SetAdapterSetting(1, 18, "*0312345678");
    SetAdapterSetting(2, 19, "*42");
    SetAdapterSetting(2, 9, "7");
    Start();
    TakeCommands();
    std::vector<std::string> tel1, tel2;
    int selected[2] = {0, 0};
    int top[2] = {0, 0};
    const Font* fonts[2] = {};
    WithList({[&] {
        tel1 = Lines(ids::kTel1List);
        tel2 = Lines(ids::kTel2List);
        const int lists[2] = {ids::kTel1List, ids::kTel2List};
        for (int i = 0; i < 2; ++i) {
            selected[i] = static_cast<int>(SendMessage(Item(lists[i]), LB_GETCURSEL));
            top[i] = static_cast<int>(SendMessage(Item(lists[i]), LB_GETTOPINDEX));
            fonts[i] = reinterpret_cast<const Font*>(SendMessage(Item(lists[i]), WM_GETFONT));
        }
        Snapshot("settings-list.png", false);
    }});
    // The records are read again, and nothing else goes to the adapter.
    EXPECT_EQ(TakeCommands(), std::vector<std::string>{"AT\\T"});
    EXPECT_EQ(tel1.size(), 28u);
    EXPECT_EQ(tel2.size(), 28u);
    EXPECT_EQ(tel1, ExpectedLines(records[0]));
    EXPECT_EQ(tel2, ExpectedLines(records[1]));
    EXPECT_TRUE(Contains(tel1, "*0312345678"));
    EXPECT_TRUE(Contains(tel2, "*42"));
    EXPECT_NE(tel1, tel2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(selected[i], -1);
        EXPECT_GT(top[i], 0);  // the end is in view
        EXPECT_EQ(fonts[i], &Wnd().SharedFont());
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SettingsListTest, SavedSettingsAreTheModelsBytesAndLoadBackOntoTheAdapter) {
    SetAdapterSetting(1, 8, "0311112222");
    SetAdapterSetting(1, 18, "*0312345678");
    Start();
    const std::string saved = files + "/keep.apd";
    WithList({[] { ClickButton(ids::kSaveSettings); }, [&] { ChooseFile(files + "/keep"); }});
    EXPECT_EQ(ReadFile(saved), WrittenByModel(records, files + "/reference.apd", false));
    EXPECT_NE(ReadFile(saved).find(Sj("自己アドレス=*0312345678")), std::string::npos);

    // The adapter changes after the save.
    CAnaSetting changed = records[0];
    SetText(changed.m_anaTyakusinnTennsouNo, "0399998888");
    char command[kTextBufferSize];
    changed.FormatCommand(8, command);
    app.Session().SendTaCommand(TA_SEND, command);
    ASSERT_EQ(engine->State().ports[0].values[8], "0399998888");
    TakeCommands();

    std::vector<std::string> before, after;
    WithList({[&] {
                  before = Lines(ids::kTel1List);
                  ClickButton(ids::kLoadSettings);
              },
              [&] { ChooseFile(saved); }, [&] { after = Lines(ids::kTel1List); }});
    const std::vector<std::string> sent = SettingCommands(records);
    EXPECT_EQ(TakeCommands(), Joined(Joined({"AT\\T"}, kBackupReads), sent));
    EXPECT_EQ(sent.size(), 56u);
    EXPECT_EQ(engine->State().ports[0].values[8], "0311112222");
    EXPECT_EQ(engine->State().ports[0].values[18], "*0312345678");
    EXPECT_TRUE(Contains(before, "0399998888"));
    EXPECT_TRUE(Contains(after, "0311112222"));
    EXPECT_EQ(after, ExpectedLines(records[0]));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SettingsListTest, FactoryValuesComeFromDefaultApdBesideTheProgram) {
    SetAdapterSetting(2, 8, "0611112222");
    Start();
    CAnaSetting factory[2] = {records[0], records[1]};
    for (CAnaSetting& record : factory) {
        SetText(record.m_anaTyakusinnTennsouNo, "");
        record.m_anaTyakusinnCallCnt = 5;
    }
    SaveSettingsFile(factory, folder + "/default.apd");
    TakeCommands();
    std::vector<std::string> tel2;
    WithList({[] { ClickButton(ids::kFactoryValues); }, [&] { tel2 = Lines(ids::kTel2List); }});
    EXPECT_EQ(TakeCommands(), Joined(Joined({"AT\\T"}, kBackupReads), SettingCommands(factory)));
    EXPECT_EQ(tel2, ExpectedLines(factory[1]));
    EXPECT_EQ(engine->State().ports[1].values[8], "");
    EXPECT_TRUE(boxes.empty());
}

// Without the file nothing is sent: the forwarding numbers, codes and
// addresses stay as they are, and the user is told which file is missing.
TEST_F(SettingsListTest, FactoryValuesWithoutDefaultApdChangeNothing) {
    SetAdapterSetting(1, 8, "0311112222");
    Start();
    TakeCommands();
    std::vector<std::string> before, after;
    WithList({[&] {
                  before = Lines(ids::kTel1List);
                  ClickButton(ids::kFactoryValues);
              },
              [&] { after = Lines(ids::kTel1List); }});
    EXPECT_EQ(TakeCommands(), std::vector<std::string>{"AT\\T"});
    EXPECT_EQ(after, before);
    EXPECT_EQ(engine->State().ports[0].values[8], "0311112222");
    ASSERT_EQ(boxTexts.size(), 1u);
    EXPECT_EQ(boxTexts[0], "「" + folder + "/default.apd」が見つかりません。何も設定していません。");
    EXPECT_EQ(boxes[0], "Quilmo");
}

TEST_F(SettingsListTest, SpeedDialNumbersAreReadBeforeSavingAndLoadSlotBySlot) {
    tasim::AdapterState state = engine->State();
    state.ports[0].speedDial[3] = "0312345678";
    state.ports[1].speedDial[39] = "0987654321";
    engine = std::make_unique<tasim::Engine>(state);
    Start();
    TakeCommands();
    // A speed-dial file gets its own extension.
    WithList({[] { ClickButton(ids::kSaveSpeedDial); }, [&] { ChooseFile(files + "/numbers"); }});
    EXPECT_EQ(TakeCommands(), (std::vector<std::string>{"AT\\T", "AT\\T1", "AT\\T2"}));
    const std::string saved = ReadFile(files + "/numbers.apn");
    EXPECT_EQ(saved, WrittenByModel(records, files + "/reference.apn", true));
    EXPECT_NE(saved.find("No03=0312345678\r\n"), std::string::npos);
    EXPECT_NE(saved.find("No04=\r\n"), std::string::npos);

    CAnaSetting other[2] = {records[0], records[1]};
    CopyText(other[0].m_anaTansyukuNo[3], sizeof other[0].m_anaTansyukuNo[3], "");
    CopyText(other[1].m_anaTansyukuNo[5], sizeof other[1].m_anaTansyukuNo[5], "0612345678");
    SaveSpeedDialFile(other, files + "/other.APN");
    WithList({[] { ClickButton(ids::kLoadSpeedDial); }, [&] { ChooseFile(files + "/other.APN"); }});
    const std::vector<std::string> sent = SpeedDialCommands(other);
    EXPECT_EQ(TakeCommands(), Joined(Joined({"AT\\T"}, kBackupReads), sent));
    EXPECT_EQ(sent.size(), 80u);
    EXPECT_EQ(engine->State().ports[0].speedDial[3], "");
    EXPECT_EQ(engine->State().ports[1].speedDial[5], "0612345678");
    EXPECT_EQ(engine->State().ports[1].speedDial[39], "0987654321");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SettingsListTest, CancelInAnyFileDialogChangesNothing) {
    Start();
    TakeCommands();
    const std::vector<std::string> tel1 = ExpectedLines(records[0]);
    const std::vector<std::string> tel2 = ExpectedLines(records[1]);
    const struct {
        int button;
        const char* caption;
    } cases[] = {{ids::kSaveSettings, "名前を付けて保存"},
                 {ids::kLoadSettings, "開く"},
                 {ids::kSaveSpeedDial, "名前を付けて保存"},
                 {ids::kLoadSpeedDial, "開く"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        std::string caption, filter;
        std::vector<std::string> after;
        WithList({[&] { ClickButton(c.button); },
                  [&] {
                      caption = GetWindowText(Front());
                      filter = GetWindowText(Item(kFileDialogType));
                      Cancel();
                  },
                  [&] { after = Lines(ids::kTel1List); }});
        EXPECT_EQ(caption, Sj(c.caption));
        const bool speedDial = c.button == ids::kSaveSpeedDial || c.button == ids::kLoadSpeedDial;
        EXPECT_EQ(filter, Sj(speedDial ? "短縮番号ファイル(*.APN)" : "設定ファイル(*.APD)"));
        EXPECT_EQ(after, tel1);
        EXPECT_EQ(TakeCommands(), std::vector<std::string>{"AT\\T"});
    }
    EXPECT_EQ(ExpectedLines(records[0]), tel1);
    EXPECT_EQ(ExpectedLines(records[1]), tel2);
    EXPECT_TRUE(std::filesystem::is_empty(files));
    EXPECT_TRUE(boxes.empty());
}

// A name that the file system takes but leaves no room for the temporary
// file beside it fails for root too; a folder without write permission
// fails for everyone else.
TEST_F(SettingsListTest, AFileThatCannotBeWrittenIsNamedInAMessage) {
    Start();
    const headless::MessageBoxAnswers yes(NoteAllButQuestions, IDYES);
    const std::string longName = files + "/" + std::string(246, 'n');
    WithList({[] { ClickButton(ids::kSaveSettings); }, [&] { ChooseFile(longName); }});
    ASSERT_EQ(boxTexts.size(), 1u);
    EXPECT_EQ(boxTexts[0], "「" + longName + ".apd」に書き込めませんでした。場所か名前を変えて保存してください。\nファイル名が長すぎます。");
    EXPECT_EQ(boxes[0], "Quilmo");
    EXPECT_FALSE(std::filesystem::exists(longName + ".apd"));

    if (geteuid() != 0) {
        const std::string locked = files + "/locked";
        std::filesystem::create_directory(locked);
        WriteFile(locked + "/keep.apd", "[TEL1]\r\n");
        chmod(locked.c_str(), 0555);
        WithList({[] { ClickButton(ids::kSaveSettings); }, [&] { ChooseFile(locked + "/keep.apd"); }});
        chmod(locked.c_str(), 0755);
        ASSERT_EQ(boxTexts.size(), 2u);
        EXPECT_EQ(boxTexts[1], "「" + locked + "/keep.apd」に書き込めませんでした。場所か名前を変えて保存してください。\n"
                                   "アクセスが拒否されました。");
        EXPECT_EQ(ReadFile(locked + "/keep.apd"), "[TEL1]\r\n");
    }
}

TEST_F(SettingsListTest, AFileOfAnotherKindIsRefusedAndNothingSent) {
    Start();
    TakeCommands();
    WriteFile(files + "/notes.apd", "just some notes\r\n");
    WithList({[] { ClickButton(ids::kLoadSettings); }, [&] { ChooseFile(files + "/notes.apd"); }});
    EXPECT_EQ(TakeCommands(), std::vector<std::string>{"AT\\T"});
    ASSERT_EQ(boxTexts.size(), 1u);
    EXPECT_EQ(boxTexts[0], Cp932ToUtf8(RefusalMessage(files + "/notes.apd", ExamineLoadFile(files + "/notes.apd",
                                                                                             FileKind::Settings),
                                                       FileKind::Settings)
                                            .Text()));
    EXPECT_NE(boxTexts[0].find("設定ファイルではありません"), std::string::npos);
}

TEST_F(SettingsListTest, ValuesThatAreNotTakenAreReported) {
    Start();
    const int count = records[0].m_anaTyakusinnCallCnt;
    const std::string path = files + "/odd.apd";
    WriteFile(path, "[TEL1]\r\n" + Sj("着信転送呼出回数") + "=abc\r\n" + Sj("着信転送先") + "=0312345678\r\n");
    WithList({[] { ClickButton(ids::kLoadSettings); }, [&] { ChooseFile(path); }});
    EXPECT_EQ(records[0].m_anaTyakusinnCallCnt, count);
    EXPECT_STREQ(records[0].m_anaTyakusinnTennsouNo, "0312345678");
    ASSERT_EQ(boxTexts.size(), 1u);
    EXPECT_NE(boxTexts[0].find("送らずにＴＡの値のままにしました。\nTEL1 / 着信転送呼出回数（整数でない値）\n"),
              std::string::npos)
        << boxTexts[0];
    EXPECT_NE(boxTexts[0].find("次の項目がないため、ＴＡの値のままにしました。\nＴＥＬ２のすべての項目\nTEL1 / コールバック\n"),
              std::string::npos);
}

// A NUL inside a speed-dial number is a character of it: the slot is not
// cleared, and the box names it like any value not taken.
TEST_F(SettingsListTest, ANumberWithANulIsNamedAndNotSent) {
    Start();
    const std::string path = files + "/nul.apn";
    WriteFile(path, std::string("[TEL1]\r\nNo05=\0" "0312345678\r\n", 26));
    TakeCommands();
    WithList({[] { ClickButton(ids::kLoadSpeedDial); }, [&] { ChooseFile(path); }});
    for (const std::string& command : TakeCommands()) EXPECT_EQ(command.find("/0*05"), std::string::npos) << command;
    ASSERT_EQ(boxTexts.size(), 1u);
    EXPECT_NE(boxTexts[0].find("TEL1 / No05（制御文字を含む値）"), std::string::npos) << boxTexts[0];
}

TEST_F(SettingsListTest, JapaneseFileNamesAreUtf8OnDiskAndShownInTheDialogs) {
    SetAdapterSetting(1, 8, "0311112222");
    Start();
    WithList({[] { ClickButton(ids::kSaveSettings); },
              [&] {
                  Snapshot("settings-save-dialog.png", false);
                  ChooseFile(Sj((files + "/設定の控え").c_str()));
              }});
    const std::string onDisk = files + "/設定の控え.apd";  // UTF-8, as the desktop names files
    ASSERT_TRUE(std::filesystem::exists(onDisk));
    EXPECT_EQ(ReadFile(onDisk), WrittenByModel(records, files + "/reference.txt", false));

    // A name that has no CP932 form still opens: here a file written with
    // another value, chosen from the list.
    CAnaSetting other[2] = {records[0], records[1]};
    SetText(other[0].m_anaTyakusinnTennsouNo, "0355556666");
    const std::string odd = files + "/\xF0\x9F\x93\x9E.apd";  // a telephone receiver emoji
    SaveSettingsFile(other, odd);
    std::vector<std::string> shown;
    const std::filesystem::path oldFolder = std::filesystem::current_path();
    std::filesystem::current_path(files);  // where the file dialogs start
    WithList({[] { ClickButton(ids::kLoadSettings); },
              [&] {
                  const Hwnd list = Item(kFileDialogList);
                  const int count = static_cast<int>(SendMessage(list, LB_GETCOUNT));
                  for (int i = 0; i < count; ++i) shown.push_back(ListBoxText(list, i));
                  Snapshot("settings-open-dialog.png", false);
                  // Shown with one replacement mark for the character CP932 has not.
                  DoubleClickListItem(static_cast<int>(std::find(shown.begin(), shown.end(), Sj("〓.apd")) -
                                                       shown.begin()));
              }});
    std::filesystem::current_path(oldFolder);
    EXPECT_NE(std::find(shown.begin(), shown.end(), Sj("設定の控え.apd")), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), Sj("〓.apd")), shown.end());
    EXPECT_EQ(engine->State().ports[0].values[8], "0355556666");
    EXPECT_TRUE(boxes.empty());
}

// A load the adapter partly refuses says so once, and the list shows what
// the adapter holds afterwards, not the file's values.
TEST_F(SettingsListTest, ALoadTheAdapterRefusesIsReportedOnceAndTheListShowsTheAdapter) {
    SetAdapterSetting(1, 8, "0311112222");
    Start();
    CAnaSetting wanted[2] = {records[0], records[1]};
    SetText(wanted[0].m_anaTyakusinnTennsouNo, "0399998888");
    wanted[1].m_anaTalkVolume = 4;
    SaveSettingsFile(wanted, files + "/wanted.apd");
    engine->AddFault(tasim::Fault::Make(tasim::FaultKind::Error, "AT\\T1/2*2"));
    TakeCommands();
    std::vector<std::string> tel1, tel2;
    WithList({[] { ClickButton(ids::kLoadSettings); }, [&] { ChooseFile(files + "/wanted.apd"); },
              [&] {
                  tel1 = Lines(ids::kTel1List);
                  tel2 = Lines(ids::kTel2List);
              }});
    const std::vector<std::string> commands = TakeCommands();
    ASSERT_EQ(commands.size(), 1u + 3u + 56u + 1u);
    EXPECT_EQ(commands.back(), "AT\\T") << "read again after the refusal";
    EXPECT_EQ(engine->State().ports[0].values[8], "0311112222");
    EXPECT_EQ(engine->State().ports[1].values[30], "4");
    EXPECT_TRUE(Contains(tel1, "0311112222"));
    EXPECT_FALSE(Contains(tel1, "0399998888"));
    EXPECT_EQ(tel2, ExpectedLines(wanted[1]));
    ASSERT_EQ(boxTexts.size(), 1u);
    EXPECT_NE(boxTexts[0].find("ＴＥＬ１ 着信転送先：ERROR"), std::string::npos) << boxTexts[0];
}

// The speed-dial lists are read before a load: a number the file holds in a
// form no command can carry leaves the adapter's number in its slot, and is
// named.
TEST_F(SettingsListTest, ASpeedDialNumberNotTakenKeepsTheAdaptersNumber) {
    tasim::AdapterState state = engine->State();
    state.ports[1].speedDial[5] = "0312345678";
    engine = std::make_unique<tasim::Engine>(state);
    Start();
    WriteFile(files + "/odd.apn", "[TEL2]\r\nNo05=12 34\r\nNo06=177\r\n");
    TakeCommands();
    WithList({[] { ClickButton(ids::kLoadSpeedDial); }, [&] { ChooseFile(files + "/odd.apn"); }});
    EXPECT_EQ(TakeCommands(), Joined(Joined({"AT\\T"}, kBackupReads), {"AT\\T2/0*06177#"}));
    EXPECT_EQ(engine->State().ports[1].speedDial[5], "0312345678");
    EXPECT_STREQ(records[1].m_anaTansyukuNo[5], "0312345678");
    ASSERT_EQ(boxTexts.size(), 1u);
    EXPECT_NE(boxTexts[0].find("TEL2 / No05"), std::string::npos);
}

// A save whose read is not answered writes nothing: the old file stays.
TEST_F(SettingsListTest, ASaveAfterAFailedReadWritesNothing) {
    Start();
    WriteFile(files + "/keep.apn", "[TEL1]\r\nNo00=117\r\n");
    engine->AddFault(tasim::Fault::Make(tasim::FaultKind::Error, "AT\\T2"));
    const headless::MessageBoxAnswers yes(NoteAllButQuestions, IDYES);
    WithList({[] { ClickButton(ids::kSaveSpeedDial); }, [&] { ChooseFile(files + "/keep.apn"); }});
    EXPECT_EQ(ReadFile(files + "/keep.apn"), "[TEL1]\r\nNo00=117\r\n");
    ASSERT_EQ(boxTexts.size(), 1u);
    EXPECT_EQ(boxTexts[0], Cp932ToUtf8(NotSavedAfterReadMessage(files + "/keep.apn", TaAnswer::Error).Text()));
}

TEST_F(SettingsListTest, AReadOnlyFileIsNotReplaced) {
    Start();
    WriteFile(files + "/locked.apd", "[TEL1]\r\n");
    chmod((files + "/locked.apd").c_str(), 0444);
    const headless::MessageBoxAnswers yes(NoteAllButQuestions, IDYES);
    WithList({[] { ClickButton(ids::kSaveSettings); }, [&] { ChooseFile(files + "/locked.apd"); }});
    EXPECT_EQ(ReadFile(files + "/locked.apd"), "[TEL1]\r\n");
    ASSERT_EQ(boxTexts.size(), 1u);
    EXPECT_EQ(boxTexts[0], Cp932ToUtf8(CannotWriteMessage(files + "/locked.apd", EACCES).Text()));
}

// Every load keeps what the adapter held as a backup, which the Open dialog
// offers as a place and which loads back like any file.
TEST_F(SettingsListTest, ALoadKeepsABackupThatTheOpenDialogOffers) {
    SetAdapterSetting(1, 8, "0311112222");
    Start();
    CAnaSetting other[2] = {records[0], records[1]};
    SetText(other[0].m_anaTyakusinnTennsouNo, "0399998888");
    SaveSettingsFile(other, files + "/other.apd");
    WithList({[] { ClickButton(ids::kLoadSettings); }, [&] { ChooseFile(files + "/other.apd"); }});
    ASSERT_EQ(engine->State().ports[0].values[8], "0399998888");
    const std::vector<BackupEntry> backups = ListBackups(BackupFolderIn(folder + "/"));
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_NE(ReadFile(backups[0].settingsPath).find("=0311112222\r\n"), std::string::npos);

    std::vector<std::string> top, inside;
    WithList({[] { ClickButton(ids::kLoadSettings); },
              [&] {
                  top.push_back(ListBoxText(Item(kFileDialogList), 0));
                  DoubleClickListItem(0);
              },
              [&] {
                  const Hwnd list = Item(kFileDialogList);
                  const int count = static_cast<int>(SendMessage(list, LB_GETCOUNT));
                  for (int i = 0; i < count; ++i) inside.push_back(ListBoxText(list, i));
                  DoubleClickListItem(1);
              }});
    EXPECT_EQ(top, std::vector<std::string>{Sj("→ バックアップ")});
    EXPECT_EQ(inside, (std::vector<std::string>{Sj("→ バックアップ"), backups[0].name + ".apd"}));
    EXPECT_EQ(engine->State().ports[0].values[8], "0311112222");
    EXPECT_EQ(ListBackups(BackupFolderIn(folder + "/")).size(), 2u);
}

// The backup the dialogs make before their writes keeps the records the
// program holds, without a read: the speed-dial lists only where the dialog
// read them as it opened. Without an adapter nothing is kept.
TEST_F(SettingsListTest, ABackupBeforeADialogsWriteKeepsTheHeldRecordsWithoutReads) {
    SetAdapterSetting(1, 8, "0311112222");
    Start();
    TakeCommands();
    CopyText(records[1].m_anaTansyukuNo[4], sizeof records[1].m_anaTansyukuNo[4], "117");
    EXPECT_TRUE(BackUpBeforeWriting(main, app.Session(), BackupHalves::SettingsOnly));
    std::vector<BackupEntry> backups = ListBackups(BackupFolderIn(folder + "/"));
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_NE(ReadFile(backups[0].settingsPath).find("=0311112222\r\n"), std::string::npos);
    EXPECT_EQ(backups[0].speedDialPath, "");

    EXPECT_TRUE(BackUpBeforeWriting(main, app.Session(), BackupHalves::Both));
    backups = ListBackups(BackupFolderIn(folder + "/"));
    ASSERT_EQ(backups.size(), 2u);
    EXPECT_NE(ReadFile(backups[0].speedDialPath).find("No04=117\r\n"), std::string::npos);
    EXPECT_EQ(TakeCommands(), std::vector<std::string>{});
    EXPECT_TRUE(boxes.empty());

    // The same state again: no new backup.
    EXPECT_TRUE(BackUpBeforeWriting(main, app.Session(), BackupHalves::Both));
    EXPECT_EQ(ListBackups(BackupFolderIn(folder + "/")).size(), 2u);
}

TEST_F(SettingsListTest, NoBackupWithoutAnAdapter) {
    adapterPort = 0;
    Start();
    const size_t boxesAtStart = boxes.size();  // the adapter not found
    EXPECT_TRUE(BackUpBeforeWriting(main, app.Session(), BackupHalves::Both));
    EXPECT_TRUE(ListBackups(BackupFolderIn(folder + "/")).empty());
    EXPECT_EQ(boxes.size(), boxesAtStart);
}

// The oldest of the backups kept loads from the backup folder: it is read
// before the load's own backup is made, and that backup does not remove it.
TEST_F(SettingsListTest, TheOldestBackupLoadsAndStays) {
    SetAdapterSetting(1, 8, "0311112222");
    Start();
    const std::string backupFolder = BackupFolderIn(folder + "/");
    CAnaSetting state[2] = {records[0], records[1]};
    SetText(state[0].m_anaTyakusinnTennsouNo, "0399998888");
    ASSERT_TRUE(SaveBackup(state, BackupHalves::Both, backupFolder).Written());
    for (int n = 1; n < static_cast<int>(kBackupsKept); ++n) {
        CopyText(state[1].m_anaTansyukuNo[0], sizeof state[1].m_anaTansyukuNo[0], std::to_string(n).c_str());
        ASSERT_TRUE(SaveBackup(state, BackupHalves::Both, backupFolder).Written());
    }
    const BackupEntry oldest = ListBackups(backupFolder).back();
    TakeCommands();
    WithList({[] { ClickButton(ids::kLoadSettings); }, [&] { ChooseFile(oldest.settingsPath); }});
    EXPECT_EQ(engine->State().ports[0].values[8], "0399998888");
    EXPECT_TRUE(boxes.empty()) << (boxTexts.empty() ? "" : boxTexts[0]);
    EXPECT_TRUE(std::filesystem::exists(oldest.settingsPath));
    EXPECT_TRUE(std::filesystem::exists(oldest.speedDialPath));
}

// An adapter that goes away during a load stops it at once; the message says
// how far it got and that the screen may differ, and the adapter is not
// asked again.
TEST_F(SettingsListTest, ALoadStopsWhenTheAdapterGoesAway) {
    Start();
    SaveSettingsFile(records, files + "/same.apd");
    tasim::Fault hangUp = tasim::Fault::Make(tasim::FaultKind::HangUp);
    hangUp.value = 1 + 3 + 10;  // the list's read, the backup's reads and ten commands
    engine->AddFault(hangUp);
    TakeCommands();
    WithList({[] { ClickButton(ids::kLoadSettings); }, [&] { ChooseFile(files + "/same.apd"); }});
    const std::vector<std::string> commands = TakeCommands();
    EXPECT_LE(commands.size(), 1u + 3u + 11u);
    // The link tells of the lost port on its own; the load's one message ends it.
    ASSERT_FALSE(boxTexts.empty());
    EXPECT_NE(boxTexts.back().find("56件のうち10件を送ったところで中止しました。"), std::string::npos)
        << boxTexts.back();
    EXPECT_NE(boxTexts.back().find("画面の表示はＴＡの設定と違うことがあります。"), std::string::npos) << boxTexts.back();
    EXPECT_EQ(boxTexts.back().find("読み直せなかった"), std::string::npos) << boxTexts.back();
}

// Hostile files through the list's own buttons: what reaches the adapter and
// what the user is told.
TEST_F(SettingsListTest, HostileFilesAreToldAndSendOnlyWhatTheyHold) {
    SetAdapterSetting(2, 8, "0311112222");
    Start();
    const std::string settings = WrittenByModel(records, files + "/good.apd", false);
    const std::string speedDial = WrittenByModel(records, files + "/good.apn", true);
    WriteFile(files + "/utf8.apd", "\xEF\xBB\xBF" + Cp932ToUtf8(settings));
    WriteFile(files + "/tel1.apd", settings.substr(0, settings.find("[TEL2]")));
    std::string large = settings;
    large.resize(platform::kMaxProfileBytes + 1, ';');
    WriteFile(files + "/large.apd", large);
    mkfifo((files + "/fifo.apd").c_str(), 0600);
    const struct {
        const char* name;
        int button;
        size_t sent;         // commands after the list's own read
        const char* said;    // part of the one message; "" for none
    } cases[] = {
        {"good.apn", ids::kLoadSettings, 0, "は設定ファイルではありません（短縮番号ファイルのようです）。何も設定していません。"},
        {"good.apd", ids::kLoadSpeedDial, 0, "は短縮番号ファイルではありません（設定ファイルのようです）。"},
        {"utf8.apd", ids::kLoadSettings, 3 + 56, ""},
        {"tel1.apd", ids::kLoadSettings, 3 + 28, "に次の項目がないため、ＴＡの値のままにしました。\nＴＥＬ２のすべての項目"},
        {"large.apd", ids::kLoadSettings, 0, "は設定ファイルとしては大きすぎるため"},
        {"fifo.apd", ids::kLoadSettings, 0, "は普通のファイルではないため、読み込みませんでした。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        boxTexts.clear();
        TakeCommands();
        WithList({[&] { ClickButton(c.button); }, [&] { ChooseFile(files + "/" + c.name); }});
        EXPECT_EQ(TakeCommands().size(), 1u + c.sent);
        EXPECT_EQ(engine->State().ports[1].values[8], "0311112222");
        if (c.said[0] == '\0') {
            EXPECT_TRUE(boxTexts.empty());
        } else {
            ASSERT_EQ(boxTexts.size(), 1u);
            EXPECT_NE(boxTexts[0].find(c.said), std::string::npos) << boxTexts[0];
        }
    }
}
