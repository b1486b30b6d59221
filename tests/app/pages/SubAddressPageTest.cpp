// The subaddress page: the mode kept in the record text, the edits enabled
// with the modes that use them, and the text written back.
#include "app/pages/SubAddressPage.h"
#include "res/dialogs/PageControlIds.h"
#include "tests/app/pages/PageFixture.h"

namespace {

using Commands = std::vector<std::string>;

namespace ids = res::page_ids::subaddress;

constexpr auto kTel1Modes = ids::kTel1Rows;
constexpr auto kTel2Modes = ids::kTel2Rows;
constexpr int kTel1Edit = ids::kTel1Edit;
constexpr int kTel2Edit = ids::kTel2Edit;

struct Case {
    const char* adapterValue;  // as the adapter keeps it, the marker included
    int mode;
    const char* edit;
    bool editEnabled;
    const char* command;  // what a store without changes sends for TEL1
};

TEST_F(PageTest, SubAddressModesLoadFromTheRecordTextAndStoreBack) {
    for (Case c :
         {Case{"", 0, "", false, "AT\\T1/6*#"}, Case{"*", 3, "", false, "AT\\T1/6**#"},
          Case{"*1234", 1, "1234", true, "AT\\T1/6**1234#"}, Case{"5678", 2, "5678", true, "AT\\T1/6*5678#"}}) {
        SCOPED_TRACE(c.adapterValue);
        state.ports[0].values[19] = c.adapterValue;
        state.ports[1].values[19] = "*99";
        Connect();
        {
            CSubAddressPage page;
            CreateAndLoad(page);
            EXPECT_EQ(CheckedRow(page, kTel1Modes), c.mode);
            EXPECT_EQ(platform::Cp932ToUtf8(page.GetDlgItemText(kTel1Edit)), c.edit);
            EXPECT_EQ(Enabled(page, kTel1Edit), c.editEnabled);
            EXPECT_EQ(CheckedRow(page, kTel2Modes), 1);
            EXPECT_EQ(page.GetDlgItemText(kTel2Edit), "99");
            EXPECT_EQ(Store(page), (Commands{c.command, "AT\\T2/6**99#"}));
            EXPECT_STREQ(records[0].m_anaGenteiSubAddress, c.adapterValue);
        }
        Disconnect();
    }
}

TEST_F(PageTest, SubAddressEditIsEnabledExactlyInTheModesThatUseIt) {
    Connect();
    CSubAddressPage page;
    CreateAndLoad(page);
    const bool uses[4] = {false, true, true, false};
    for (int mode = 0; mode < 4; ++mode) {
        const bool tel2Before = Enabled(page, kTel2Edit);
        Click(page, kTel1Modes[mode]);
        EXPECT_EQ(Enabled(page, kTel1Edit), uses[mode]) << mode;
        EXPECT_EQ(Enabled(page, kTel2Edit), tel2Before);
        Click(page, kTel2Modes[mode]);
        EXPECT_EQ(Enabled(page, kTel2Edit), uses[mode]) << mode;
        EXPECT_EQ(Enabled(page, kTel1Edit), uses[mode]) << mode;
    }
}

TEST_F(PageTest, SubAddressTypedAndChosenIsWrittenToTheAdapter) {
    Connect();
    CSubAddressPage page;
    CreateAndLoad(page);
    Click(page, kTel1Modes[1]);  // TEL1: only the set subaddress
    Click(page, kTel1Edit);
    platform::headless::TypeText("4711");
    Click(page, kTel2Modes[2]);  // TEL2: the set one and calls without
    Click(page, kTel2Edit);
    platform::headless::TypeText("42");
    platform::headless::RunUntilIdle();
    EXPECT_EQ(Store(page), (Commands{"AT\\T1/6**4711#", "AT\\T2/6*42#"}));
    ReadSettingsDump(link);
    EXPECT_STREQ(records[0].m_anaGenteiSubAddress, "*4711");
    EXPECT_STREQ(records[1].m_anaGenteiSubAddress, "42");
}

TEST_F(PageTest, SubAddressOnlyModeWithAnEmptyEditLoadsNextTimeAsNoSubAddressOnly) {
    Connect();
    CSubAddressPage page;
    CreateAndLoad(page);
    Click(page, kTel1Modes[1]);
    Click(page, kTel2Modes[2]);
    EXPECT_EQ(Store(page), (Commands{"AT\\T1/6**#", "AT\\T2/6*#"}));
    Load(page);
    EXPECT_EQ(CheckedRow(page, kTel1Modes), 3);
    EXPECT_EQ(CheckedRow(page, kTel2Modes), 0);
}

// The edit takes what fits into the record: 19 characters, 18 behind the
// marker of the set-only mode, digits only. What it refuses beeps.
TEST_F(PageTest, SubAddressEditTakesOnlyWhatFitsWithABeep) {
    state.ports[1].values[19] = "123";
    Connect();
    CSubAddressPage page;
    CreateAndLoad(page);
    Click(page, kTel1Modes[2]);
    Click(page, kTel1Edit);
    int before = platform::headless::BeepCount();
    platform::headless::TypeText("12345678901234567890123");
    platform::headless::RunUntilIdle();
    EXPECT_EQ(page.GetDlgItemText(kTel1Edit), "1234567890123456789");
    EXPECT_EQ(platform::headless::BeepCount() - before, 4);

    Click(page, kTel2Modes[1]);
    Click(page, kTel2Edit);
    platform::headless::PressKey(platform::VK_END);
    before = platform::headless::BeepCount();
    platform::headless::TypeText("#9;AT *x");
    platform::headless::RunUntilIdle();
    EXPECT_EQ(page.GetDlgItemText(kTel2Edit), "1239");
    EXPECT_EQ(platform::headless::BeepCount() - before, 6) << "the blank, a separator, goes without a sound";
    EXPECT_EQ(Store(page), (Commands{"AT\\T1/6*1234567890123456789#", "AT\\T2/6**1239#"}));

    // Switched to the set-only mode, the 19 characters no longer fit: the
    // last one goes, with a beep, and no more can be typed.
    before = platform::headless::BeepCount();
    Click(page, kTel1Modes[1]);
    EXPECT_EQ(page.GetDlgItemText(kTel1Edit), "123456789012345678");
    EXPECT_EQ(platform::headless::BeepCount() - before, 1);
    Click(page, kTel1Edit);
    platform::headless::PressKey(platform::VK_END);
    platform::headless::TypeText("0");
    platform::headless::RunUntilIdle();
    EXPECT_EQ(page.GetDlgItemText(kTel1Edit), "123456789012345678");
    EXPECT_EQ(platform::headless::BeepCount() - before, 2);
    EXPECT_EQ(Store(page)[0], "AT\\T1/6**123456789012345678#");
    EXPECT_STREQ(records[0].m_anaGenteiSubAddress, "*123456789012345678");
}

// Text that did not come through the keyboard (a record read from a file)
// can still hold what would end the command early: it is not stored, and
// the record keeps its value.
TEST_F(PageTest, SubAddressUnsafeTextIsNotStored) {
    state.ports[1].values[19] = "123";
    Connect();
    CSubAddressPage page;
    CreateAndLoad(page);
    Click(page, kTel2Modes[1]);
    page.SetDlgItemText(kTel2Edit, "#9;AT");
    EXPECT_EQ(Store(page)[1], "AT\\T2/6*123#");
    EXPECT_STREQ(records[1].m_anaGenteiSubAddress, "123");
}

struct SplitCase {
    const char* record;
    int mode;
    const char* edit;
};

TEST(SubAddressText, SplitsAndJoinsTheMarker) {
    for (SplitCase c : {SplitCase{"", 0, ""}, SplitCase{"*", 3, ""}, SplitCase{"*12", 1, "12"},
                        SplitCase{"12", 2, "12"}, SplitCase{"**5", 1, "*5"}}) {
        int mode = -1;
        std::string edit = "old";
        SplitSubAddress(c.record, mode, edit);
        EXPECT_EQ(mode, c.mode) << c.record;
        EXPECT_EQ(edit, c.edit) << c.record;
        char field[20] = "unchanged";
        EXPECT_TRUE(JoinSubAddress(mode, edit, field, sizeof field));
        EXPECT_STREQ(field, c.record);
    }
    char field[20] = "keep";
    EXPECT_FALSE(JoinSubAddress(-1, "12", field, sizeof field));
    EXPECT_FALSE(JoinSubAddress(2, "1 2", field, sizeof field));
    EXPECT_FALSE(JoinSubAddress(1, std::string(19, '1'), field, sizeof field));
    EXPECT_STREQ(field, "keep");
}

}  // namespace
