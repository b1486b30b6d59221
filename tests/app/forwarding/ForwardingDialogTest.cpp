// The forwarding dialog the user's way: opened from the main screen against
// the simulated adapter, driven with clicks and keys, checked by what the
// adapter received, the records and the controls.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/forwarding/ConfirmDlg.h"
#include "app/forwarding/ForwardingDlg.h"
#include "platform/gfx/Bitmap.h"
#include "platform/text/Cp932.h"
#include "platform/ui/WindowApi.h"
#include "platform/dialog/HeadlessDriver.h"
#include "platform/ui/headless/Headless.h"
#include "res/dialogs/ForwardingControlIds.h"
#include "res/dialogs/ForwardingDialogs.h"
#include "app/help/CaptionWnd.h"
#include "model/Backups.h"
#include "tests/support/AdapterCommands.h"
#include "tests/support/MainWindowFixture.h"

using namespace platform;
namespace ids = res::forwarding_ids;

namespace {

using headless::TopLevelOf;

Point CentreOf(Hwnd control) {
    const Rect r = GetClientRect(control);
    return {r.Width() / 2, r.Height() / 2};
}

class ForwardingDialog : public MainWindowTest {
protected:
    // Opens the dialog from its spot and runs the steps in it, each when the
    // loop in charge (the dialog's, or a confirmation's inside it) has
    // nothing left to do; the last step must close it.
    void Open(std::vector<std::function<void()>> steps) {
        TakeCommands();
        headless::RunSteps(std::move(steps));
        ClickSpot(SPOT_FORWARDING);
        EXPECT_EQ(Dlg(), nullptr) << "the dialog is still open";
    }

    static CForwardingDlg* Dlg() { return TopLevelOf<CForwardingDlg>(); }
    static CConfirmDlg* Confirm() { return TopLevelOf<CConfirmDlg>(); }

    static void ClickItem(Dialog& dialog, int id) {
        Hwnd control = dialog.GetDlgItem(id);
        ASSERT_TRUE(control) << id;
        headless::QueueClick(control);
    }
    // Puts the focus on an edit as Tab does (selecting its text) and types.
    static void Type(Dialog& page, int id, const std::string& text) {
        page.GotoDlgCtrl(page.GetDlgItem(id));
        headless::TypeText(text);
    }
    static void ClickTab(int n) { ASSERT_TRUE(headless::QueueTabClick(Dlg()->GetDlgItem(ids::dialog::kTab), n)); }
    static bool Enabled(Dialog& page, int id) { return IsWindowEnabled(page.GetDlgItem(id)); }
    static bool Visible(Dialog& page, int id) { return IsWindowVisible(page.GetDlgItem(id)); }
    static std::string Text(Dialog& page, int id) { return Cp932ToUtf8(page.GetDlgItemText(id)); }

    // The keyboard alone: Tab until the focus is on the control.
    static bool TabTo(Hwnd control) {
        for (int i = 0; i < 60 && GetFocus() != control; ++i) Key(VK_TAB);
        return GetFocus() == control;
    }
    static void Key(int vk) {
        headless::PressKey(vk);
        headless::RunUntilIdle();
    }

    std::function<void()> Cancel() {
        return [] { ClickItem(*Dlg(), IDCANCEL); };
    }
};

const char* const kNoContractText = "着信転送契約がされていないのでフリー転送を設定します。";
const char* const kContractText = "着信転送契約が確認されました。";

TEST_F(ForwardingDialog, WithoutContractFreeForwardingAndNoAnnouncements) {
    Start();
    Open({[] {
              CForwardingDlg& d = *Dlg();
              EXPECT_EQ(d.NoContract(), 1);
              EXPECT_EQ(Text(d, ids::dialog::kContractText), kNoContractText);
              EXPECT_TRUE(Enabled(d.DestinationPage(), ids::destination::kFollowOnEdits[0]));
              for (int id : ids::talkie::kTel1Rows) EXPECT_FALSE(Enabled(d.TalkiePage(), id));
              EXPECT_FALSE(Enabled(d.TalkiePage(), ids::talkie::kHead));
              EXPECT_TRUE(Enabled(d.FreeControlPage(), ids::free_control::kTel1Permission[0]));
              // The failure question and the failure group are never shown.
              EXPECT_FALSE(Visible(d.DestinationPage(), ids::destination::kTel1Failure[1]));
              EXPECT_FALSE(Visible(d.FreeControlPage(), ids::free_control::kTel1Failure[2]));
              EXPECT_FALSE(Visible(d.FreeControlPage(), ids::free_control::kFailureGroup));
          },
          Cancel()});
    EXPECT_EQ(TakeCommands(), std::vector<std::string>{"AT\\T3"});
}

// With a contract the follow-on destinations open empty and stay out of
// reach, and OK writes them empty.
TEST_F(ForwardingDialog, WithContractFollowOnAndFreeControlAreOff) {
    SetAdapterSetting(1, 8, "0311112222");
    SetAdapterSetting(1, 14, "0333334444");
    SetAdapterSetting(1, 13, "3");
    engine->SetForwardingContract(true);
    Start();
    Open({[this] {
              CForwardingDlg& d = *Dlg();
              EXPECT_EQ(d.NoContract(), 0);
              EXPECT_EQ(Text(d, ids::dialog::kContractText), kContractText);
              CDestinationPage& p = d.DestinationPage();
              EXPECT_EQ(Text(p, ids::destination::kFollowOnEdits[0]), "");
              for (int id : {ids::destination::kFollowOnEdits[0], ids::destination::kFollowOnEdits[1],
                             ids::destination::kFollowOnHead, ids::destination::kFollowOnLabels[0]}) {
                  EXPECT_FALSE(Enabled(p, id)) << id;
              }
              for (Hwnd control : GetChildren(d.FreeControlPage().Handle())) EXPECT_FALSE(IsWindowEnabled(control));
              for (int id : ids::talkie::kTel1Rows) EXPECT_TRUE(Enabled(d.TalkiePage(), id));
              Snapshot("forwarding-contract.png", false);
              ClickTab(1);
          },
          [this] {
              Snapshot("forwarding-contract-talkie.png", false);
              ClickTab(3);
          },
          [this] {
              Snapshot("forwarding-contract-free.png", false);
              ClickItem(*Dlg(), IDOK);
          },
          [this] {
              Snapshot("forwarding-contract-confirm.png", false);
              ClickItem(*Confirm(), IDOK);
          }});
    const std::vector<std::string> sent = TakeCommands();
    ASSERT_GE(sent.size(), 3u);
    EXPECT_EQ(sent[0], "AT\\T3");
    EXPECT_EQ(sent[1], "AT\\T1/2*20311112222#");
    EXPECT_EQ(sent[2], "AT\\T1/2*8#");
    EXPECT_EQ(records[0].m_anaOkkakeTennsouNo[0], '\0');
}

// No own address and no private call: both ports share TEL1's values.
TEST_F(ForwardingDialog, CommonModeMirrorsAndSwitchesBothPorts) {
    Start();
    Open({[] {
              CForwardingDlg& d = *Dlg();
              EXPECT_TRUE(d.CommonMode());
              CDestinationPage& p = d.DestinationPage();
              for (int id : {ids::destination::kDestinationEdits[1], ids::destination::kFollowOnEdits[1],
                             ids::destination::kRingCountEdits[1], ids::destination::kTel2DestinationLabel}) {
                  EXPECT_FALSE(Enabled(p, id)) << id;
              }
              EXPECT_FALSE(Enabled(d.RemotePage(), ids::remote::kSetEdits[1]));
              EXPECT_FALSE(Enabled(d.FreeControlPage(), ids::free_control::kTel2Permission[1]));
              Type(p, ids::destination::kDestinationEdits[0], "0612345678");
          },
          [this] {
              CForwardingDlg& d = *Dlg();
              EXPECT_EQ(Text(d.DestinationPage(), ids::destination::kDestinationEdits[1]), "0612345678");
              TakeCommands();
              ClickItem(d, ids::dialog::kSetRelease);
          },
          [this] {
              CForwardingDlg& d = *Dlg();
              EXPECT_EQ(TakeCommands(), (std::vector<std::string>{"AT\\T1/2*20612345678#", "AT\\T1/2*1",
                                                                  "AT\\T2/2*20612345678#", "AT\\T2/2*1"}));
              EXPECT_EQ(Text(d, ids::dialog::kIndicators[0]), "TEL1");
              EXPECT_EQ(Text(d, ids::dialog::kIndicators[1]), "TEL2");
              ClickItem(d, ids::dialog::kSetRelease);
          },
          [this] {
              CForwardingDlg& d = *Dlg();
              EXPECT_EQ(TakeCommands(), (std::vector<std::string>{"AT\\T1/2*0", "AT\\T2/2*0"}));
              EXPECT_EQ(Text(d, ids::dialog::kIndicators[0]), "");
              EXPECT_EQ(Text(d, ids::dialog::kIndicators[1]), "");
              ClickItem(d, IDCANCEL);
          }});
    EXPECT_EQ(records[0].m_anaTyakusinnTennsou, 0);
    EXPECT_EQ(records[1].m_anaTyakusinnTennsou, 0);
}

// TEL2's private call on: common mode ends, TEL2's controls come back and
// the button goes through the four states.
TEST_F(ForwardingDialog, LeavingCommonModeGivesFourStates) {
    Start();
    Open({[this] {
              CForwardingDlg& d = *Dlg();
              TakeCommands();
              ClickItem(d, ids::dialog::kTel2Private[1]);
          },
          [this] {
              CForwardingDlg& d = *Dlg();
              EXPECT_EQ(TakeCommands(), std::vector<std::string>{"AT\\T2/2*0"});
              EXPECT_FALSE(d.CommonMode());
              EXPECT_EQ(d.CombinedPrivateCall(), 1);
              EXPECT_EQ(records[1].m_anaPrivateCall, 1);
              EXPECT_TRUE(Enabled(d.DestinationPage(), ids::destination::kDestinationEdits[1]));
              EXPECT_TRUE(Enabled(d.RemotePage(), ids::remote::kSetEdits[1]));
              Type(d.DestinationPage(), ids::destination::kDestinationEdits[0], "111");
          },
          [] {
              CForwardingDlg& d = *Dlg();
              // No mirroring any more.
              EXPECT_EQ(Text(d.DestinationPage(), ids::destination::kDestinationEdits[1]), "");
              Type(d.DestinationPage(), ids::destination::kDestinationEdits[1], "222");
          },
          [] { ClickItem(*Dlg(), ids::dialog::kSetRelease); },
          [this] {
              EXPECT_EQ(records[0].m_anaTyakusinnTennsou, 1);
              EXPECT_EQ(records[1].m_anaTyakusinnTennsou, 0);
              ClickItem(*Dlg(), ids::dialog::kSetRelease);
          },
          [this] {
              EXPECT_EQ(records[0].m_anaTyakusinnTennsou, 0);
              EXPECT_EQ(records[1].m_anaTyakusinnTennsou, 1);
              EXPECT_EQ(Text(*Dlg(), ids::dialog::kIndicators[0]), "");
              EXPECT_EQ(Text(*Dlg(), ids::dialog::kIndicators[1]), "TEL2");
              ClickItem(*Dlg(), ids::dialog::kSetRelease);
          },
          [this] {
              EXPECT_EQ(records[0].m_anaTyakusinnTennsou, 1);
              EXPECT_EQ(records[1].m_anaTyakusinnTennsou, 1);
              ClickItem(*Dlg(), ids::dialog::kSetRelease);
          },
          [this] {
              EXPECT_EQ(records[0].m_anaTyakusinnTennsou, 0);
              EXPECT_EQ(records[1].m_anaTyakusinnTennsou, 0);
              ClickItem(*Dlg(), IDCANCEL);
          }});
    EXPECT_STREQ(records[0].m_anaTyakusinnTennsouNo, "111");
    EXPECT_STREQ(records[1].m_anaTyakusinnTennsouNo, "222");
}

// A port without a destination, in the record or on the page, is left off
// and the user is told which; nothing else is switched on in its place. The
// next press goes on from the state that was held back: with only TEL2's
// destination the button goes (TEL1 refused), TEL2, (both refused: TEL2
// stays), none; once TEL1 has one it goes on through TEL1, TEL2 and both.
TEST_F(ForwardingDialog, APortWithoutADestinationIsLeftOffAndNoOtherSwitched) {
    SetAdapterSetting(2, 2, "1");  // TEL2's private call: the ports go separately
    SetAdapterSetting(2, 8, "0611112222");
    Start();
    Open({[] { ClickItem(*Dlg(), ids::dialog::kSetRelease); },  // TEL1 refused
          [this] {
              CForwardingDlg& d = *Dlg();
              EXPECT_EQ(records[0].m_anaTyakusinnTennsou, 0);
              EXPECT_EQ(records[1].m_anaTyakusinnTennsou, 0);
              EXPECT_EQ(Text(d, ids::dialog::kIndicators[1]), "");
              EXPECT_EQ(d.CurrentPage(), 0);
              EXPECT_EQ(GetFocus(), d.DestinationPage().GetDlgItem(ids::destination::kDestinationEdits[0]));
              EXPECT_EQ(TakeCommands(), std::vector<std::string>{"AT\\T3"}) << "nothing switched";
              ClickItem(d, ids::dialog::kSetRelease);  // TEL2
          },
          [this] {
              EXPECT_EQ(records[0].m_anaTyakusinnTennsou, 0);
              EXPECT_EQ(records[1].m_anaTyakusinnTennsou, 1);
              EXPECT_EQ(Text(*Dlg(), ids::dialog::kIndicators[1]), "TEL2");
              EXPECT_EQ(TakeCommands(), (std::vector<std::string>{"AT\\T1/2*0", "AT\\T2/2*1"}));
              ClickItem(*Dlg(), ids::dialog::kSetRelease);  // both: TEL1 refused, TEL2 stays
          },
          [this] {
              EXPECT_EQ(records[0].m_anaTyakusinnTennsou, 0);
              EXPECT_EQ(records[1].m_anaTyakusinnTennsou, 1);
              EXPECT_TRUE(TakeCommands().empty());
              ClickItem(*Dlg(), ids::dialog::kSetRelease);  // none
          },
          [this] {
              EXPECT_EQ(records[1].m_anaTyakusinnTennsou, 0);
              Type(Dlg()->DestinationPage(), ids::destination::kDestinationEdits[0], "0451234567");
          },
          [] { ClickItem(*Dlg(), ids::dialog::kSetRelease); },  // TEL1
          [] { ClickItem(*Dlg(), ids::dialog::kSetRelease); },  // TEL2
          [] { ClickItem(*Dlg(), ids::dialog::kSetRelease); },  // both
          [] {
              EXPECT_EQ(Text(*Dlg(), ids::dialog::kIndicators[0]), "TEL1");
              EXPECT_EQ(Text(*Dlg(), ids::dialog::kIndicators[1]), "TEL2");
              ClickItem(*Dlg(), IDCANCEL);
          }});
    ASSERT_EQ(boxes.size(), 2u);
    for (size_t n = 0; n < boxes.size(); ++n) {
        EXPECT_EQ(boxes[n], "設定エラー");
        EXPECT_EQ(boxTexts[n], "転送先番号のないＴＥＬ１はセットできません。転送先番号を入力してください。");
    }
    EXPECT_EQ(records[0].m_anaTyakusinnTennsou, 1);
    EXPECT_EQ(records[1].m_anaTyakusinnTennsou, 1);
    EXPECT_EQ(TakeCommands(), (std::vector<std::string>{"AT\\T1/2*0", "AT\\T2/2*0", "AT\\T1/2*20451234567#",
                                                        "AT\\T1/2*1", "AT\\T2/2*0", "AT\\T1/2*0", "AT\\T2/2*1",
                                                        "AT\\T1/2*1", "AT\\T2/2*1"}));
}

// With no destination anywhere nothing can be switched on: the ports stay
// off, nothing is sent, and the message names the ports the press was for
// (TEL1 on separate ports, both in common mode).
TEST_F(ForwardingDialog, NoDestinationAnywhereLeavesBothPortsOff) {
    SetAdapterSetting(2, 2, "1");
    Start();
    Open({[] { ClickItem(*Dlg(), ids::dialog::kSetRelease); }, Cancel()});
    EXPECT_EQ(TakeCommands(), std::vector<std::string>{"AT\\T3"});
    Open({[] { ClickItem(*Dlg(), ids::dialog::kTel2Private[0]); },
          [] {
              EXPECT_TRUE(Dlg()->CommonMode());
              ClickItem(*Dlg(), ids::dialog::kSetRelease);
          },
          Cancel()});
    EXPECT_EQ(TakeCommands(), (std::vector<std::string>{"AT\\T3", "AT\\T2/2*0"})) << "the private-call switch alone";
    ASSERT_EQ(boxTexts.size(), 2u);
    EXPECT_EQ(boxTexts[0], "転送先番号のないＴＥＬ１はセットできません。転送先番号を入力してください。");
    EXPECT_EQ(boxTexts[1], "転送先番号のないＴＥＬ１、ＴＥＬ２はセットできません。転送先番号を入力してください。");
    EXPECT_EQ(records[0].m_anaTyakusinnTennsou, 0);
    EXPECT_EQ(records[1].m_anaTyakusinnTennsou, 0);
}

// Codes that may not be written keep the dialog open on the remote page
// and write nothing.
TEST_F(ForwardingDialog, RefusedCodes) {
    struct Case {
        const char* set1;
        const char* release1;
        const char* set2;
        const char* release2;
        const char* message;
    };
    const char* const same = "設定用と解除用に同じ番号を登録しないで下さい。";
    const char* const fourDigits = "４桁の数字を入力してください。";
    const Case cases[] = {
        {"1234", "1234", "", "", same},
        {"", "", "5678", "5678", same},
        {"123", "", "", "", fourDigits},
        {"", "", "", "99", fourDigits},
    };
    SetAdapterSetting(2, 2, "1");  // the TEL2 codes are the user's to type
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set1 + std::string("/") + c.release1 + "/" + c.set2 + "/" + c.release2);
        boxes.clear();
        boxTexts.clear();
        Open({[] { ClickTab(2); },
              [&c] { Type(Dlg()->RemotePage(), ids::remote::kSetEdits[0], c.set1); },
              [&c] { Type(Dlg()->RemotePage(), ids::remote::kReleaseEdits[0], c.release1); },
              [&c] { Type(Dlg()->RemotePage(), ids::remote::kSetEdits[1], c.set2); },
              [&c] { Type(Dlg()->RemotePage(), ids::remote::kReleaseEdits[1], c.release2); },
              [] { ClickTab(0); },
              [] { ClickItem(*Dlg(), IDOK); },
              [] {
                  EXPECT_EQ(Dlg()->CurrentPage(), 2);
                  EXPECT_TRUE(IsWindowVisible(Dlg()->RemotePage().Handle()));
                  EXPECT_EQ(Confirm(), nullptr);
              },
              Cancel()});
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0], "設定エラー");
        EXPECT_EQ(boxTexts[0], c.message);
        EXPECT_EQ(TakeCommands(), std::vector<std::string>{"AT\\T3"});
    }
}

// A code read from the adapter is checked like a typed one: only digits
// may go back into a command.
TEST_F(ForwardingDialog, CodeFromTheAdapterThatIsNotDigitsIsRefused) {
    SetAdapterSetting(1, 11, "12*4");
    Start();
    ASSERT_STREQ(records[0].m_anaTyakusinnRemoteSetAdr, "12*4");
    Open({[] { ClickItem(*Dlg(), IDOK); }, Cancel()});
    ASSERT_EQ(boxTexts.size(), 1u);
    EXPECT_EQ(boxTexts[0], "４桁の数字を入力してください。");
    EXPECT_EQ(TakeCommands(), std::vector<std::string>{"AT\\T3"});
}

TEST_F(ForwardingDialog, ConfirmationNoStaysAndYesWritesTheBlock) {
    SetAdapterSetting(1, 13, "3");
    SetAdapterSetting(2, 13, "3");
    Start();
    Open({[] { Type(Dlg()->DestinationPage(), ids::destination::kDestinationEdits[0], "0120"); },
          [] { Type(Dlg()->DestinationPage(), ids::destination::kRingCountEdits[0], "0"); },
          [] { ClickTab(2); },
          [] { Type(Dlg()->RemotePage(), ids::remote::kSetEdits[0], "1357"); },
          [] { ClickItem(*Dlg(), IDOK); },
          [] {
              CConfirmDlg* confirm = Confirm();
              ASSERT_NE(confirm, nullptr);
              EXPECT_EQ(confirm->Template()->id, res::IDD_FORWARDING_CONFIRM);
              // Ring count 0, a destination, no follow-on, failure question yes.
              EXPECT_EQ(confirm->Picture(0).nBitmap, 209);
              EXPECT_EQ(Text(*confirm, ids::confirm::kTel1.destination), "0120");
              EXPECT_EQ(Text(*confirm, ids::confirm::kTel1.destinationLabel), "転送先番号");
              EXPECT_EQ(Text(*confirm, ids::confirm::kTel1.followOnLabel), "");
              ClickItem(*confirm, IDCANCEL);
          },
          [this] {
              ASSERT_NE(Dlg(), nullptr);
              EXPECT_EQ(TakeCommands(), std::vector<std::string>{"AT\\T3"});
              ClickItem(*Dlg(), IDOK);
          },
          [] { ClickItem(*Confirm(), IDOK); }});
    EXPECT_EQ(TakeCommands(), (std::vector<std::string>{
                                  "AT\\T1/2*20120#", "AT\\T1/2*8#", "AT\\T1/2*30", "AT\\T1/2*73", "AT\\T1/2*42",
                                  "AT\\T1/2*51357", "AT\\T1/2*6", "AT\\T1/9*90", "AT\\T2/2*20120#", "AT\\T2/2*8#",
                                  "AT\\T2/2*30", "AT\\T2/2*73", "AT\\T2/2*42", "AT\\T2/2*51357", "AT\\T2/2*6"}));
}

// The block on OK with an adapter that refuses one setting, and with one
// that falls silent: one message says what did not go through, the dialog
// closes, and the records hold what the adapter holds.
class ForwardingBlockFailures : public ForwardingDialog {
protected:
    // TEL1's announcement changed to pattern 4, then OK and yes; returns the
    // commands sent from the opening on.
    std::vector<std::string> ChangeTalkieAndConfirm(tasim::FaultKind fault, const char* prefix) {
        engine->SetForwardingContract(true);
        Start();
        engine->AddFault(tasim::Fault::Make(fault, prefix));
        Open({[] { ClickTab(1); },
              [] { ClickItem(Dlg()->TalkiePage(), ids::talkie::kTel1Rows[3]); },
              [] { ClickItem(*Dlg(), IDOK); },
              [] { ClickItem(*Confirm(), IDOK); }});
        return testsupport::WithoutResync(TakeCommands());
    }
};

TEST_F(ForwardingBlockFailures, ARefusedSettingIsNamedAndTheAdaptersValueKept) {
    const std::vector<std::string> sent = ChangeTalkieAndConfirm(tasim::FaultKind::Error, "AT\\T1/2*4");
    EXPECT_EQ(sent.size(), 17u);  // the check, the block of 15, the read-back
    EXPECT_EQ(sent.back(), "AT\\T");
    ASSERT_EQ(boxTexts.size(), 1u);
    const std::string failure = "ＴＥＬ１ " + Cp932ToUtf8(SettingNameTable[10]) + "：ERROR";
    EXPECT_NE(boxTexts[0].find(failure), std::string::npos) << boxTexts[0];
    EXPECT_EQ(records[0].m_anaTyakusinnTalkie, 2);
}

TEST_F(ForwardingBlockFailures, ASilentAdapterStopsTheBlockAfterTwoCommands) {
    const std::vector<std::string> sent = ChangeTalkieAndConfirm(tasim::FaultKind::Silence, "AT\\T1/2*");
    EXPECT_EQ(sent, (std::vector<std::string>{"AT\\T3", "AT\\T1/2*2#", "AT\\T1/2*8#"}));
    ASSERT_EQ(boxTexts.size(), 1u);
    EXPECT_NE(boxTexts[0].find("15件のうち2件を送ったところで中止しました。"), std::string::npos) << boxTexts[0];
    EXPECT_EQ(records[0].m_anaTyakusinnTalkie, 2);
}

// A private-call switch reaches the adapter only with the block: Cancel
// takes it back, so a later store of the private-call page sends what the
// adapter holds.
TEST_F(ForwardingDialog, CancelTakesBackThePrivateCallSwitches) {
    Start();
    Open({[] { ClickItem(*Dlg(), ids::dialog::kTel2Private[1]); },
          [this] {
              EXPECT_EQ(records[1].m_anaPrivateCall, 1);
              ClickItem(*Dlg(), IDCANCEL);
          }});
    EXPECT_EQ(records[0].m_anaPrivateCall, 0);
    EXPECT_EQ(records[1].m_anaPrivateCall, 0);
}

// The backup before the block is what the adapter held as the dialog
// opened, taken from the records without a read: a private-call switch the
// block has not sent yet is not in it.
TEST_F(ForwardingDialog, TheBackupBeforeTheBlockIsWhatTheAdapterHeld) {
    SetAdapterSetting(1, 8, "0311112222");
    Start();
    Open({[] { ClickItem(*Dlg(), ids::dialog::kTel2Private[1]); },
          [] { Type(Dlg()->DestinationPage(), ids::destination::kDestinationEdits[0], "0399998888"); },
          [] { ClickItem(*Dlg(), IDOK); }, [] { ClickItem(*Confirm(), IDOK); }});
    const std::vector<std::string> sent = TakeCommands();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "AT\\T"), 0) << "no read for the backup";
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "AT\\T1"), 0) << "no read for the backup";
    EXPECT_EQ(records[1].m_anaPrivateCall, 1);
    const std::vector<BackupEntry> backups = ListBackups(app.Session().BackupFolder());
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(backups[0].speedDialPath, "") << "the speed-dial lists were not read";
    const std::string held = testsupport::ReadFile(backups[0].settingsPath);
    const std::string tel2 = held.substr(held.find("[TEL2]"));
    EXPECT_NE(held.find("=0311112222\r\n"), std::string::npos) << Cp932ToUtf8(held);
    EXPECT_EQ(held.find("=0399998888\r\n"), std::string::npos) << Cp932ToUtf8(held);
    EXPECT_NE(tel2.find("\r\n" + std::string(SettingNameTable[2]) + "=0\r\n"), std::string::npos) << Cp932ToUtf8(tel2);
}

// The same as above from the keyboard alone: Tab reaches the page's edits
// and the tab control, the arrows change the page, Enter runs OK and then
// はい in the confirmation; Escape from inside a page cancels.
TEST_F(ForwardingDialog, FilledAndConfirmedFromTheKeyboardAlone) {
    SetAdapterSetting(1, 13, "3");
    SetAdapterSetting(2, 13, "3");
    Start();
    // One step: the keys run the loop, which would run later steps early.
    Open({[] {
        ASSERT_TRUE(TabTo(Dlg()->DestinationPage().GetDlgItem(ids::destination::kDestinationEdits[0])));
        headless::TypeText("0120");
        ASSERT_TRUE(TabTo(Dlg()->DestinationPage().GetDlgItem(ids::destination::kRingCountEdits[0])));
        headless::TypeText("0");
        ASSERT_TRUE(TabTo(Dlg()->GetDlgItem(ids::dialog::kTab)));
        Key(VK_RIGHT);
        Key(VK_RIGHT);
        ASSERT_TRUE(TabTo(Dlg()->RemotePage().GetDlgItem(ids::remote::kSetEdits[0])));
        headless::TypeText("1357");
        headless::WhenIdle([] {
            ASSERT_NE(Confirm(), nullptr);
            Key(VK_RETURN);
        });
        Key(VK_RETURN);
    }});
    EXPECT_EQ(TakeCommands(), (std::vector<std::string>{
                                  "AT\\T3", "AT\\T1/2*20120#", "AT\\T1/2*8#", "AT\\T1/2*30", "AT\\T1/2*73", "AT\\T1/2*42",
                                  "AT\\T1/2*51357", "AT\\T1/2*6", "AT\\T1/9*90", "AT\\T2/2*20120#", "AT\\T2/2*8#",
                                  "AT\\T2/2*30", "AT\\T2/2*73", "AT\\T2/2*42", "AT\\T2/2*51357", "AT\\T2/2*6"}));

    Open({[] {
        ASSERT_TRUE(TabTo(Dlg()->DestinationPage().GetDlgItem(ids::destination::kDestinationEdits[0])));
        headless::TypeText("9");
        Key(VK_ESCAPE);
    }});
    EXPECT_EQ(TakeCommands(), std::vector<std::string>{"AT\\T3"});
}

TEST_F(ForwardingDialog, ProhibitingFreeForwardingStoresZero) {
    SetAdapterSetting(1, 13, "3");
    SetAdapterSetting(2, 2, "1");
    Start();
    Open({[] { ClickTab(3); },
          [] {
              CFreeControlPage& p = Dlg()->FreeControlPage();
              EXPECT_EQ(p.IsDlgButtonChecked(ids::free_control::kTel1Permission[1]), 1);
              ClickItem(p, ids::free_control::kTel1Permission[0]);
          },
          [] {
              EXPECT_EQ(Dlg()->DestinationPage().IsDlgButtonChecked(ids::destination::kTel1Failure[0]), 1);
              ClickItem(*Dlg(), IDOK);
          },
          [] {
              EXPECT_EQ(Confirm()->Template()->id, res::IDD_FORWARDING_CONFIRM_BOTH);
              ClickItem(*Confirm(), IDOK);
          }});
    EXPECT_EQ(records[0].m_anaFreeTensou, 0);
    EXPECT_EQ(records[1].m_anaFreeTensou, 0);
    EXPECT_EQ(records[0].m_anaPrivateCall, 1);
}

TEST_F(ForwardingDialog, CancelKeepsWhatSetReleaseSwitchedAndTheLampsShowIt) {
    Start();
    Open({[] { Type(Dlg()->DestinationPage(), ids::destination::kDestinationEdits[0], "0987"); },
          [] { ClickItem(*Dlg(), ids::dialog::kSetRelease); },
          Cancel()});
    EXPECT_EQ(records[0].m_anaTyakusinnTennsou, 1);
    EXPECT_EQ(records[1].m_anaTyakusinnTennsou, 1);
    EXPECT_TRUE(AreaEquals(Client(), Picture("TOPVIEW2"), CMainWnd::kLampRect[0][0]));
    EXPECT_TRUE(AreaEquals(Client(), Picture("TOPVIEW2"), CMainWnd::kLampRect[0][1]));
}

TEST_F(ForwardingDialog, TalkiePatternIsStoredAsIndexPlusOne) {
    engine->SetForwardingContract(true);
    Start();
    Open({[] { ClickTab(1); },
          [] {
              CTalkiePage& p = Dlg()->TalkiePage();
              EXPECT_EQ(p.IsDlgButtonChecked(ids::talkie::kTel1Rows[1]), 1);  // stored 2
              EXPECT_FALSE(Enabled(p, ids::talkie::kTel2Rows[3]));
              ClickItem(p, ids::talkie::kTel1Rows[3]);
          },
          [] {
              // Common mode: TEL2 follows.
              EXPECT_EQ(Dlg()->TalkiePage().IsDlgButtonChecked(ids::talkie::kTel2Rows[3]), 1);
              ClickItem(*Dlg(), IDOK);
          },
          [] { ClickItem(*Confirm(), IDOK); }});
    EXPECT_EQ(records[0].m_anaTyakusinnTalkie, 4);
    EXPECT_EQ(records[1].m_anaTyakusinnTalkie, 4);
}

CCaptionWnd* CaptionOf(Hwnd dialog) {
    for (Hwnd child : GetChildren(dialog)) {
        if (auto* caption = dynamic_cast<CCaptionWnd*>(WindowFromHandle(child))) return caption;
    }
    return nullptr;
}

TEST_F(ForwardingDialog, HelpShowsOverItsPlaceAndGoes) {
    Start();
    Open({[] {
              CForwardingDlg& d = *Dlg();
              const Rect area = MapWindowRect(d.GetDlgItem(ids::dialog::kPrivateHelpArea), d.Handle(),
                                              GetClientRect(d.GetDlgItem(ids::dialog::kPrivateHelpArea)));
              headless::MouseMove(d.Handle(), {area.left + 3, area.top + 3});
          },
          [] {
              CForwardingDlg& d = *Dlg();
              CCaptionWnd* caption = CaptionOf(d.Handle());
              ASSERT_NE(caption, nullptr);
              EXPECT_EQ(Cp932ToUtf8(caption->ShownLine(0)), "●識別転送（プライベートコール）");
              EXPECT_EQ(Cp932ToUtf8(caption->ShownLine(3)), "　送できるようになります。");
              Hwnd placement = d.GetDlgItem(ids::dialog::kHelpPlacement);
              EXPECT_EQ(caption->ShownAnchor(), MapWindowRect(placement, d.Handle(), GetClientRect(placement)));
              EXPECT_TRUE(IsWindowVisible(caption->Handle()));
              // Into the destination row of the page: its own text.
              Hwnd edit = d.DestinationPage().GetDlgItem(ids::destination::kDestinationEdits[0]);
              headless::MouseMove(edit, CentreOf(edit));
          },
          [] {
              CCaptionWnd* caption = CaptionOf(Dlg()->Handle());
              EXPECT_EQ(Cp932ToUtf8(caption->ShownLine(0)), "●転送先番号");
              headless::MouseMove(Dlg()->Handle(), {5, 5});
          },
          [] {
              CCaptionWnd* caption = CaptionOf(Dlg()->Handle());
              EXPECT_TRUE(caption->ShownAnchor().IsEmpty());
              ClickItem(*Dlg(), IDCANCEL);
          }});
}

}  // namespace

namespace {

// True when the page shows picture's rectangle part at the same place of
// the picture frame's inside.
bool ShowsPart(const Surface& page, Point inside, const Bitmap& picture, const Rect& part) {
    for (int y = part.top; y < part.bottom; ++y) {
        for (int x = part.left; x < part.right; ++x) {
            if (page.PixelAt(inside.x + x, inside.y + y) != picture.Pixels().PixelAt(x, y)) return false;
        }
    }
    return true;
}

// Pattern 0 silences both sides, 1 the destination, 2 the caller, 3 none:
// the sides come from bitmap 137 over bitmap 136.
TEST_F(ForwardingDialog, AnnouncementPicturesShowWhoHearsNothing) {
    SetAdapterSetting(2, 2, "1");  // separate ports: each picture on its own
    engine->SetForwardingContract(true);
    Start();
    const Rect caller = Rect::FromSize(5, 1, 103, 74);
    const Rect destination = Rect::FromSize(125, 3, 86, 74);
    const Rect whole = Rect::FromSize(0, 0, 216, 80);
    struct Case {
        int pattern;
        bool callerSilent, destinationSilent;
    };
    const Case cases[] = {{0, true, true}, {1, false, true}, {2, true, false}, {3, false, false}};
    std::vector<std::function<void()>> steps = {[] { ClickTab(1); }};
    for (const Case& c : cases) {
        steps.push_back([c] { ClickItem(Dlg()->TalkiePage(), ids::talkie::kTel1Rows[c.pattern]); });
        steps.push_back([c, caller, destination, whole] {
            SCOPED_TRACE(c.pattern);
            CTalkiePage& p = Dlg()->TalkiePage();
            const Surface page = headless::ClientImage(p.Handle());
            Hwnd frame = p.GetDlgItem(ids::talkie::kPictures[0]);
            const Point inside = MapWindowPoint(frame, p.Handle(), {1, 1});
            const Bitmap& base = Picture("#136");
            const Bitmap& silent = Picture("#137");
            EXPECT_TRUE(ShowsPart(page, inside, c.callerSilent ? silent : base, caller));
            EXPECT_TRUE(ShowsPart(page, inside, c.destinationSilent ? silent : base, destination));
            EXPECT_EQ(c.callerSilent, !ShowsPart(page, inside, base, caller));
            if (!c.callerSilent && !c.destinationSilent) {
                EXPECT_TRUE(ShowsPart(page, inside, base, whole));
            }
        });
    }
    steps.push_back(Cancel());
    Open(std::move(steps));
}

}  // namespace
