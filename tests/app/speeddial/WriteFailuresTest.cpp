// The speed-dial dialogs with an adapter that refuses or falls silent: one
// message says what did not go through (and, after silence, how far the
// write got), the lists are read back, and the dialog closes with the
// records holding what the adapter holds.
#include "res/dialogs/SpeedDialControlIds.h"
#include "app/speeddial/CallBackDlg.h"
#include "app/speeddial/TansyukuDlg.h"
#include "app/speeddial/TyuukeiDlg.h"
#include "tests/app/speeddial/SpeedDialFixture.h"

namespace {

using testsupport::WithoutResync;

namespace ids = res::speeddial_ids;

class WriteFailures : public SpeedDialTest {
protected:
    void SetUp() override {
        SpeedDialTest::SetUp();
        state.ports[0].speedDial[7] = "0312345678";
        state.ports[1].speedDial[3] = "0451112222";
        Connect();
    }
    static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

TEST_F(WriteFailures, ARefusedSlotIsNamedAndTheListsAreReadBack) {
    AddFault(tasim::FaultKind::Error, "AT\\T1/0*07");
    CTansyukuDlg dialog(session, Host());
    const Commands sent = RunModal(dialog, [&] {
        TypeInto(dialog.Page(0).GetDlgItem(ids::kSlotEdit + 7), "0311112222");
        TypeInto(dialog.Page(0).GetDlgItem(ids::kSlotEdit + 3), "0459998888");
        ClickControl(dialog.GetDlgItem(platform::IDOK));
    });
    EXPECT_EQ(WithoutResync(sent), (Commands{"AT\\T1", "AT\\T2", "AT\\T1/0*030459998888#", "AT\\T1/0*070311112222#",
                                             "AT\\T1", "AT\\T2"}));
    ASSERT_EQ(boxTexts.size(), 1u);
    EXPECT_TRUE(Has(boxTexts[0], "ＴＥＬ１ 短縮番号07：ERROR")) << boxTexts[0];
    EXPECT_FALSE(platform::IsWindow(dialog.Handle()));
    EXPECT_STREQ(records[0].m_anaTansyukuNo[7], "0312345678");
    EXPECT_STREQ(records[0].m_anaTansyukuNo[3], "0459998888");
}

// Two commands in a row without an answer end the write at once; the
// adapter is not asked again, and the message says the screen may differ
// (not that a read back failed: none was tried).
TEST_F(WriteFailures, ASilentAdapterStopsTheWriteAfterTwoCommands) {
    AddFault(tasim::FaultKind::Silence, "AT\\T1/0*");
    CTansyukuDlg dialog(session, Host());
    const Commands sent = RunModal(dialog, [&] {
        for (int slot : {1, 2, 3}) TypeInto(dialog.Page(0).GetDlgItem(ids::kSlotEdit + slot), "11" + std::to_string(slot));
        ClickControl(dialog.GetDlgItem(platform::IDOK));
    });
    EXPECT_EQ(WithoutResync(sent), (Commands{"AT\\T1", "AT\\T2", "AT\\T1/0*01111#", "AT\\T1/0*02112#"}));
    ASSERT_EQ(boxTexts.size(), 1u);
    EXPECT_TRUE(Has(boxTexts[0], "3件のうち2件を送ったところで中止しました。")) << boxTexts[0];
    EXPECT_TRUE(Has(boxTexts[0], "ＴＥＬ１ 短縮番号02：応答なし")) << boxTexts[0];
    EXPECT_TRUE(Has(boxTexts[0], "画面の表示はＴＡの設定と違うことがあります。")) << boxTexts[0];
    EXPECT_FALSE(Has(boxTexts[0], "読み直せなかった")) << boxTexts[0];
}

// A device that goes away ends the write at once and is named as the answer.
TEST_F(WriteFailures, AVanishedDeviceEndsTheWriteAtOnce) {
    AddFault(tasim::FaultKind::HangUp, "AT\\T1/0*");
    CTansyukuDlg dialog(session, Host());
    const Commands sent = RunModal(dialog, [&] {
        for (int slot : {1, 2, 3}) TypeInto(dialog.Page(0).GetDlgItem(ids::kSlotEdit + slot), "11" + std::to_string(slot));
        ClickControl(dialog.GetDlgItem(platform::IDOK));
    });
    EXPECT_EQ(WithoutResync(sent), (Commands{"AT\\T1", "AT\\T2", "AT\\T1/0*01111#"}));
    ASSERT_EQ(boxTexts.size(), 1u);
    EXPECT_TRUE(Has(boxTexts[0], "3件のうち1件を送ったところで中止しました。")) << boxTexts[0];
    EXPECT_TRUE(Has(boxTexts[0], "ＴＥＬ１ 短縮番号02：ＣＯＭポートが外れました")) << boxTexts[0];
}

// A dialog that could not read the lists has nothing true to show. It is
// never shown, so the box goes over the window that opened it.
TEST_F(WriteFailures, AFailedReadAtOpeningIsSaidOverTheOpenerAndTheDialogCloses) {
    AddFault(tasim::FaultKind::Error, "AT\\T2", 1);
    CTansyukuDlg dialog(session, Host());
    received.clear();
    platform::Hwnd owner;
    bool ownerShows = false;
    const platform::headless::MessageBoxAnswers answers([&](platform::Hwnd box) {
        boxTexts.push_back(platform::headless::ReadMessageBox(box).text);
        owner = platform::GetOwner(box);
        ownerShows = platform::IsWindowVisible(owner);
    });
    EXPECT_EQ(dialog.DoModal(), platform::IDCANCEL);
    EXPECT_EQ(received, (Commands{"AT\\T1", "AT\\T2"}));
    EXPECT_EQ(boxTexts, (std::vector<std::string>{"ＴＡから短縮番号を読み込めませんでした（ERROR）。"
                                                  "ＴＡの接続を確かめてから、もう一度開いてください。"}));
    EXPECT_EQ(owner, Host());
    EXPECT_TRUE(ownerShows);
}

// The set / release button of relay and callback: a port the adapter did not
// switch keeps its old state, in the record and in the label.
TEST_F(WriteFailures, ARefusedSwitchKeepsThePortsOldStateAndLabel) {
    for (bool callBack : {false, true}) {
        SCOPED_TRACE(callBack ? "callback" : "relay");
        boxTexts.clear();
        AddFault(tasim::FaultKind::Error, callBack ? "AT\\T1/1*1" : "AT\\T1/1*31", 1);
        CTyuukeiDlg relay(session, Host());
        CCallBackDlg callBackDialog(session, Host());
        CSlotPairDlg& dialog = callBack ? static_cast<CSlotPairDlg&>(callBackDialog) : relay;
        std::string labels;
        const Commands sent = RunModal(dialog, [&] {
            ClickControl(dialog.GetDlgItem(ids::kSetRelease));
            labels = TextOf(dialog.GetDlgItem(ids::kTel1State)) + "|" + TextOf(dialog.GetDlgItem(ids::kTel2State));
            ClickControl(dialog.GetDlgItem(platform::IDCANCEL));
        });
        EXPECT_EQ(labels, "|");
        EXPECT_EQ(sent.back(), "AT\\T");
        ASSERT_EQ(boxTexts.size(), 1u);
        EXPECT_TRUE(Has(boxTexts[0], "：ERROR")) << boxTexts[0];
        EXPECT_EQ(records[0].m_anaTyuukei, 0);
        EXPECT_EQ(records[0].m_anaCallBack, 0);
    }
}

// OK of relay and callback: refused and silent slots alike are said before
// the dialog closes.
TEST_F(WriteFailures, SlotPairOkSaysWhatTheAdapterDidNotTake) {
    const struct {
        bool callBack;
        tasim::FaultKind fault;
        const char* said;
    } cases[] = {
        {false, tasim::FaultKind::Error, "ＴＥＬ２ 短縮番号25：ERROR"},
        {true, tasim::FaultKind::Silence, "2件のうち2件を送ったところで中止しました。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        boxTexts.clear();
        AddFault(c.fault, "AT\\T2/0*2", 2);
        CTyuukeiDlg relay(session, Host());
        CCallBackDlg callBackDialog(session, Host());
        CSlotPairDlg& dialog = c.callBack ? static_cast<CSlotPairDlg&>(callBackDialog) : relay;
        RunModal(dialog, [&] {
            TypeInto(dialog.GetDlgItem(ids::kTel2SlotEdit + 5), "55");
            TypeInto(dialog.GetDlgItem(ids::kTel2SlotEdit + 6), "66");
            ClickControl(dialog.GetDlgItem(platform::IDOK));
        });
        EXPECT_FALSE(platform::IsWindow(dialog.Handle()));
        ASSERT_EQ(boxTexts.size(), 1u);
        EXPECT_TRUE(Has(boxTexts[0], c.said)) << boxTexts[0];
    }
}

}  // namespace
