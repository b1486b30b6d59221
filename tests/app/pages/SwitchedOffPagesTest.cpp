// The pages that no enabled spot shows: α-LCR, display light, hooking fine
// adjustment and free-forwarding control. Their first three settings have no
// code, so they ask the main window to send empty commands.
#include <algorithm>

#include "app/pages/AlfaLcrPage.h"
#include "app/pages/FreeTensouPage.h"
#include "app/pages/HookTimePage.h"
#include "app/pages/LcdLightPage.h"
#include "platform/dialog/HeadlessDriver.h"
#include "platform/text/Cp932.h"
#include "res/dialogs/PageControlIds.h"
#include "tests/app/pages/PageFixture.h"

namespace {

namespace ids = res::page_ids;

using Commands = std::vector<std::string>;

// Accepted are an empty number and nine or ten digits beginning with "0". "123456" gets the
// digit-count message rather than the area-code one, so the count is judged before the leading
// "0"; "123456789" has a valid count and so gets the area-code message.
TEST(LineNumber, NineOrTenDigitsFromTheAreaCodeOrNothing) {
    struct Case {
        const char* number;
        const char* problem;  // UTF-8, null when accepted
    };
    for (Case c : {Case{"", nullptr}, Case{"0312345678", nullptr}, Case{"031234567", nullptr},
                   Case{"123456789", "市外局番から入力してください。"},
                   Case{"03-1234567", "入力された回線番号が正しくありません。"},
                   Case{"123456", "回線番号として登録できる桁は９桁か１０桁のみです。"},
                   Case{"01234567890", "回線番号として登録できる桁は９桁か１０桁のみです。"}}) {
        // An empty optional means the number is accepted; otherwise it holds the message to show.
        const std::optional<res::Msg> problem = LineNumberProblem(c.number);
        if (!c.problem) {
            EXPECT_FALSE(problem.has_value()) << c.number;
        } else {
            ASSERT_TRUE(problem.has_value()) << c.number;
            // The message text is CP932 and is converted so that it can be compared with the UTF-8
            // literal.
            EXPECT_EQ(platform::Cp932ToUtf8(res::MessageText(*problem)), c.problem);
        }
    }
    // Full-width digits count two bytes each: five of them are ten bytes
    // that do not begin with "0".
    EXPECT_EQ(LineNumberProblem(platform::Utf8ToCp932("０３１２３")), res::Msg::LineNumberAreaCode);
}

// The records are set after Connect because Connect fills them from the adapter's dump, which
// would overwrite earlier values.
TEST_F(PageTest, AlfaLcrShowsTel1AndWritesBothRecords) {
    Connect();
    records[0].m_anaAlfaLcr = 1;
    CopyText(records[0].m_anaAlfaLcrNo, 20, "0312345678");
    CAlfaLcrPage page;
    CreateAndLoad(page);
    EXPECT_TRUE(Checked(page, ids::alfa_lcr::kRows[1]));  // "はい"
    EXPECT_EQ(page.m_strAlfaLcrNo, "0312345678");
    Click(page, ids::alfa_lcr::kRows[0]);
    EXPECT_EQ(page.m_nAlfaLcr, 0);  // a click takes the controls at once
    Store(page);
    // The page writes two settings for each of the two ports, and none has a command, so four
    // empty texts are asked for.
    EXPECT_EQ(Requested(), (Commands{"", "", "", ""}));
    // Both records end with TEL1's values: the page shows only TEL1 and copies it to TEL2 on
    // store.
    for (const CAnaSetting& record : records) {
        EXPECT_EQ(record.m_anaAlfaLcr, 0);
        EXPECT_STREQ(record.m_anaAlfaLcrNo, "0312345678");
    }
}

TEST_F(PageTest, AlfaLcrLineNumberIsCheckedFromTheScreen) {
    Connect();
    CAlfaLcrPage page;
    CreateAndLoad(page);
    // An empty edit passes, as the first LineNumber case shows.
    EXPECT_TRUE(page.CheckLineNumber(Host()));
    page.SetDlgItemText(ids::alfa_lcr::kNumberEdit, "0312345678");
    EXPECT_TRUE(page.CheckLineNumber(Host()));
    EXPECT_EQ(page.m_strAlfaLcrNo, "0312345678");

    page.SetDlgItemText(ids::alfa_lcr::kNumberEdit, "123456789");
    // Caption, then the text of the box.
    std::vector<std::string> shown;
    // Set only from inside the handler; the assertion on `shown` below returns before `owner` is
    // read if no box appeared.
    platform::Hwnd owner;
    {
        // The handler is scoped to the call, so it is gone before `shown` and `owner` are checked.
        const platform::headless::MessageBoxAnswers note([&](platform::Hwnd box) {
            const platform::headless::ShownMessageBox seen = platform::headless::ReadMessageBox(box);
            shown.insert(shown.end(), {seen.caption, seen.text});
            owner = platform::GetOwner(box);
        });
        EXPECT_FALSE(page.CheckLineNumber(Host()));
    }
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown[0], "Quilmo");
    EXPECT_NE(std::find(shown.begin(), shown.end(), "市外局番から入力してください。"), shown.end());
    EXPECT_EQ(owner, Host());
}

struct LightCase {
    int value;
    int row;
    int stored;  // without a click
};

TEST_F(PageTest, LcdLightRowsRunFromBrightToOffAndOnlyTel1IsWritten) {
    // Rows run in reverse of the value: 2 is row 0 and 0 is row 2. Value 5 has no row, and a store
    // without a click writes it back unchanged.
    for (LightCase c : {LightCase{0, 2, 0}, LightCase{1, 1, 1}, LightCase{2, 0, 2}, LightCase{5, -1, 5}}) {
        SCOPED_TRACE(c.value);
        Connect();
        {
            records[0].m_anaLcdLight = c.value;
            // TEL2 holds 7 so that any write to it would show; only one empty command is sent, for
            // TEL1.
            records[1].m_anaLcdLight = 7;
            CLcdLightPage page;
            CreateAndLoad(page);
            EXPECT_EQ(CheckedRow(page, ids::lcd_light::kRows), c.row);
            Store(page);
            EXPECT_EQ(Requested(), (Commands{""}));
            EXPECT_EQ(records[0].m_anaLcdLight, c.stored);
            EXPECT_EQ(records[1].m_anaLcdLight, 7);
            // Row 0 maps back to value 2, whatever the record held before.
            Click(page, ids::lcd_light::kRows[0]);
            Store(page);
            EXPECT_EQ(records[0].m_anaLcdLight, 2);
        }
        Disconnect();
    }
}

namespace ht = ids::hook_time;
// The TEL1 and TEL2 boxes of the three hook times, six in all.
constexpr int kHookTimeBoxes[] = {ht::kValidTimeBoxes[0],  ht::kValidTimeBoxes[1],  ht::kOnHookTimeBoxes[0],
                                  ht::kOnHookTimeBoxes[1], ht::kFinishTimeBoxes[0], ht::kFinishTimeBoxes[1]};

int Selection(CSettingPage& page, int id) {
    // CB_GETCURSEL gives the selected item index, or -1 when none is selected.
    return static_cast<int>(platform::SendMessage(page.GetDlgItem(id), platform::CB_GETCURSEL));
}

// Each box has ten items, so values 0 to 9 select the item of that index, while 10 and -2 leave no
// selection.
TEST_F(PageTest, HookTimesSelectTheItemOfTheValueAndStoreTheSelection) {
    Connect();
    records[0].m_anaHookValidTime = 0;
    records[1].m_anaHookValidTime = 9;
    records[0].m_anaOnHookTime = 3;
    records[1].m_anaOnHookTime = 10;
    records[0].m_anaHookFinishTime = 5;
    records[1].m_anaHookFinishTime = -2;
    CHookTimePage page;
    CreateAndLoad(page);
    for (int id : kHookTimeBoxes) {
        EXPECT_EQ(platform::SendMessage(page.GetDlgItem(id), platform::CB_GETCOUNT), 10) << id;
    }
    EXPECT_EQ(Selection(page, ht::kValidTimeBoxes[0]), 0);
    EXPECT_EQ(Selection(page, ht::kValidTimeBoxes[1]), 9);
    EXPECT_EQ(Selection(page, ht::kOnHookTimeBoxes[0]), 3);
    EXPECT_EQ(Selection(page, ht::kOnHookTimeBoxes[1]), -1);
    EXPECT_EQ(Selection(page, ht::kFinishTimeBoxes[0]), 5);
    EXPECT_EQ(Selection(page, ht::kFinishTimeBoxes[1]), -1);
    EXPECT_EQ(platform::Cp932ToUtf8(page.GetDlgItemText(ht::kValidTimeBoxes[0])), "約 0.03秒");
    EXPECT_EQ(platform::Cp932ToUtf8(page.GetDlgItemText(ht::kFinishTimeBoxes[1])), "");

    // Down moves the TEL1 on-hook box from item 3 to item 4.
    platform::SetFocus(page.GetDlgItem(ht::kOnHookTimeBoxes[0]));
    platform::headless::PressKey(platform::VK_DOWN);
    platform::headless::RunUntilIdle();
    Store(page);
    // Three settings for each of two ports, all without a command, give six empty texts.
    EXPECT_EQ(Requested(), Commands(6, ""));
    EXPECT_EQ(records[0].m_anaOnHookTime, 4);
    // Boxes left without a selection store -1, whatever out-of-range value the record held.
    EXPECT_EQ(records[1].m_anaOnHookTime, -1);
    EXPECT_EQ(records[1].m_anaHookFinishTime, -1);
    EXPECT_EQ(records[1].m_anaHookValidTime, 9);
}

// A value beyond the items on a later load takes the earlier selection away,
// so the store writes -1 for it.
TEST_F(PageTest, HookTimeOutOfRangeOnReloadLeavesNoSelectionAndStoresMinusOne) {
    Connect();
    for (CAnaSetting& record : records) {
        record.m_anaHookValidTime = 3;
        record.m_anaOnHookTime = 3;
        record.m_anaHookFinishTime = 3;
    }
    CHookTimePage page;
    CreateAndLoad(page);
    // Value 3 selects item 3 in every box on the first load.
    for (int id : kHookTimeBoxes) ASSERT_EQ(Selection(page, id), 3) << id;

    records[0].m_anaHookValidTime = 10;
    records[1].m_anaOnHookTime = -1;
    records[0].m_anaHookFinishTime = 1000;
    Load(page);
    EXPECT_EQ(Selection(page, ht::kValidTimeBoxes[0]), -1);
    EXPECT_EQ(Selection(page, ht::kOnHookTimeBoxes[1]), -1);
    EXPECT_EQ(Selection(page, ht::kFinishTimeBoxes[0]), -1);
    EXPECT_EQ(platform::Cp932ToUtf8(page.GetDlgItemText(ht::kValidTimeBoxes[0])), "");
    // The boxes whose values stayed in range keep item 3.
    for (int id : {ht::kValidTimeBoxes[1], ht::kOnHookTimeBoxes[0], ht::kFinishTimeBoxes[1]}) EXPECT_EQ(Selection(page, id), 3) << id;

    Store(page);
    EXPECT_EQ(records[0].m_anaHookValidTime, -1);
    EXPECT_EQ(records[1].m_anaOnHookTime, -1);
    EXPECT_EQ(records[0].m_anaHookFinishTime, -1);
    EXPECT_EQ(records[1].m_anaHookValidTime, 3);
    EXPECT_EQ(records[0].m_anaOnHookTime, 3);
    EXPECT_EQ(records[1].m_anaHookFinishTime, 3);
}

namespace ft = ids::free_tensou;
// The failure-action controls are shared by both ports.
constexpr int kFailureControls[] = {ft::kFailureFrame,   ft::kAnnouncementText, ft::kDisconnectToneText,
                                    ft::kFailureRows[0], ft::kFailureRows[1],   ft::kFailureRows[2]};

struct FreeCase {
    int tel1;
    int tel2;
    int tel1Permission;
    int tel2Permission;
    int failure;
    // Adapter value to row, as the cases trace: 0 forbids; 1, 2 and 3 permit, with failure rows 1,
    // 0 and 2; 7 permits with failure row 2. On store a forbidding port writes 0, and a permitting
    // one writes 2, 1 or 3 for failure rows 0, 1 and 2, so 7 comes back as 3.
    int tel1Stored;  // the failure action is one for both ports
    int tel2Stored;
};

TEST_F(PageTest, FreeForwardingLoadsPermissionsAndTheSharedFailureAction) {
    // In {2, 3}, TEL1's value 2 picks failure row 0, and both ports then store 2; in {0, 1}, where
    // only TEL2 permits, TEL2's value picks the row.
    for (FreeCase c : {FreeCase{0, 0, 0, 0, -1, 0, 0}, FreeCase{1, 0, 1, 0, 1, 1, 0}, FreeCase{2, 3, 1, 1, 0, 2, 2},
                       FreeCase{3, 1, 1, 1, 2, 3, 3}, FreeCase{7, 0, 1, 0, 2, 3, 0}, FreeCase{0, 1, 0, 1, 1, 0, 1},
                       FreeCase{0, 2, 0, 1, 0, 0, 2}, FreeCase{0, 3, 0, 1, 2, 0, 3}}) {
        SCOPED_TRACE(std::to_string(c.tel1) + " / " + std::to_string(c.tel2));
        state.ports[0].values[13] = std::to_string(c.tel1);
        state.ports[1].values[13] = std::to_string(c.tel2);
        Connect();
        {
            CFreeTensouPage page;
            CreateAndLoad(page);
            EXPECT_EQ(CheckedRow(page, ft::kTel1Rows), c.tel1Permission);
            EXPECT_EQ(CheckedRow(page, ft::kTel2Rows), c.tel2Permission);
            EXPECT_EQ(CheckedRow(page, ft::kFailureRows), c.failure);
            // The failure controls are enabled only while a port permits forwarding. They stay
            // hidden in every case.
            const bool allowed = c.tel1Permission != 0 || c.tel2Permission != 0;
            for (int id : kFailureControls) {
                EXPECT_EQ(Enabled(page, id), allowed) << id;
                EXPECT_FALSE(platform::IsWindowVisible(page.GetDlgItem(id))) << id;
            }
            // The setting's command carries "7" followed by the stored value.
            EXPECT_EQ(Store(page), (Commands{"AT\\T1/2*7" + std::to_string(c.tel1Stored),
                                             "AT\\T2/2*7" + std::to_string(c.tel2Stored)}));
        }
        Disconnect();
    }
}

// Permitting TEL1 without choosing a failure row still stores 0, the same as forbidding.
TEST_F(PageTest, FreeForwardingAllowedWithoutAFailureActionStoresNothingNew) {
    state.ports[0].values[13] = "0";
    state.ports[1].values[13] = "0";
    Connect();
    CFreeTensouPage page;
    CreateAndLoad(page);
    Click(page, ft::kTel1Rows[1]);  // "フリー転送許可"
    for (int id : {ft::kFailureFrame, ft::kFailureRows[0]}) EXPECT_TRUE(Enabled(page, id));
    EXPECT_EQ(Store(page), (Commands{"AT\\T1/2*70", "AT\\T2/2*70"}));
    // Forbidding TEL1 again, with TEL2 forbidden, disables the failure rows.
    Click(page, ft::kTel1Rows[0]);
    EXPECT_FALSE(Enabled(page, ft::kFailureRows[0]));
}

}  // namespace
