// The wizard's edge cases: records without own address, the delay trackbar,
// the catch choices that ringing TEL1 alone rules out, cancelling at any
// step, and numbers that cannot go into an own address.
#include <cstring>
#include <functional>

#include "platform/ui/WindowApi.h"
#include "platform/ui/headless/Headless.h"
#include "res/dialogs/WizardControlIds.h"
#include "tests/app/wizard/WizardFixture.h"

namespace {

namespace ids = res::wizard_ids;
using platform::Hwnd;

using WizardEdgeCases = WizardTest;

// The fields the wizard writes.
bool SameWizardFields(const CAnaSetting& a, const CAnaSetting& b) {
    return std::strcmp(a.m_anaGenteiTyakusinn, b.m_anaGenteiTyakusinn) == 0 && a.m_anaTyakusinn == b.m_anaTyakusinn &&
           a.m_anaTuikaYobidasi == b.m_anaTuikaYobidasi && std::strcmp(a.m_anaDialNo, b.m_anaDialNo) == 0 &&
           std::strcmp(a.m_anaSubDialNo, b.m_anaSubDialNo) == 0;
}

TEST_F(WizardEdgeCases, WithoutOwnAddressTheNumbersOfAnEarlierRunShow) {
    SetAdapterSetting(1, 18, "");
    SetAdapterSetting(2, 18, "");
    SetAdapterSetting(1, 15, "1");
    SetAdapterSetting(2, 15, "0");  // TEL1 only: steps 1, 3, 6
    Start();
    ASSERT_TRUE(RunWizard([&](CSetupWizard& w) {
        ClickDialogItem(w.m_pageDialIn.Handle(), ids::dial_in::kRows[1]);
        TypeInto(w.m_pageDialIn.GetDlgItem(ids::dial_in::kNumber1Edit), "0311");
        TypeInto(w.m_pageDialIn.GetDlgItem(ids::dial_in::kNumber2Edit), "0322");
        ClickDialogItem(w.m_pageDialIn.Handle(), ids::dial_in::kRows[0]);
        Next(w);
        Next(w);
        Next(w);
    }));
    bool noDialIn = false, labelOn = true, number2On = true, globalOn = true;
    std::string number1, number2;
    ASSERT_TRUE(RunWizard([&](CSetupWizard& w) {
        const Hwnd page = w.m_pageDialIn.Handle();
        noDialIn = Checked(page, ids::dial_in::kRows[0]) && !Checked(page, ids::dial_in::kRows[1]);
        labelOn = Enabled(page, ids::dial_in::kNumber2Label);
        number2On = Enabled(page, ids::dial_in::kNumber2Edit);
        globalOn = Enabled(page, ids::dial_in::kGlobalCheck);
        number1 = ItemText(page, ids::dial_in::kNumber1Edit);
        number2 = ItemText(page, ids::dial_in::kNumber2Edit);
        Cancel(w);
    }));
    EXPECT_TRUE(noDialIn);
    EXPECT_FALSE(labelOn);
    EXPECT_FALSE(number2On);
    EXPECT_FALSE(globalOn);
    EXPECT_EQ(number1, "0311");
    EXPECT_EQ(number2, "0322");
}

TEST_F(WizardEdgeCases, DelayTrackbarOpensAtTel2sDelayAndRingingBothResetsIt) {
    SetAdapterSetting(1, 15, "1");
    SetAdapterSetting(2, 15, "3");
    SetAdapterSetting(2, 16, "4");
    Start();
    TakeCommands();
    struct Look {
        int mode, position;
        bool trackOn, labelsOn;
    };
    std::vector<Look> looks;
    ASSERT_TRUE(RunWizard([&](CSetupWizard& w) {
        const Hwnd page = w.m_pageBothIdle.Handle();
        auto look = [&] {
            looks.push_back({CheckedRow(page, ids::both_idle::kRows), w.m_pageBothIdle.m_trackDelay.GetPos(),
                             Enabled(page, ids::both_idle::kDelayTrack),
                             Enabled(page, ids::both_idle::kDelayLabel) && Enabled(page, ids::both_idle::kDelayMin) &&
                                 Enabled(page, ids::both_idle::kDelayMax)});
        };
        Next(w);
        Next(w);
        look();
        ClickDialogItem(page, ids::both_idle::kRows[0]);
        look();
        ClickDialogItem(page, ids::both_idle::kRows[2]);
        look();
        ClickDialogItem(page, ids::both_idle::kRows[1]);
        look();
        Cancel(w);
    }));
    ASSERT_EQ(looks.size(), 4u);
    EXPECT_EQ(looks[0].mode, WIZ_RING_TEL2_LATER);
    EXPECT_EQ(looks[0].position, 4);
    EXPECT_TRUE(looks[0].trackOn && looks[0].labelsOn);
    EXPECT_EQ(looks[1].mode, WIZ_RING_BOTH);
    EXPECT_EQ(looks[1].position, 0);
    EXPECT_FALSE(looks[1].trackOn || looks[1].labelsOn);
    EXPECT_TRUE(looks[2].trackOn && looks[2].labelsOn);
    EXPECT_FALSE(looks[3].trackOn || looks[3].labelsOn);
    EXPECT_TRUE(TakeCommands().empty());
}

// Ringing TEL1 alone: the tone cannot go to TEL2 alone or to both; such a
// choice moves to TEL1, and going back to ring both offers them again.
TEST_F(WizardEdgeCases, RingingTel1AloneRulesOutTwoCatchChoices) {
    SetAdapterSetting(1, 15, "5");
    SetAdapterSetting(2, 15, "5");  // catch to both
    Start();
    TakeCommands();
    int before = -1, moved = -1;
    bool tel2On = true, bothOn = true, tel2Again = false, bothAgain = false, othersOn = false;
    ASSERT_TRUE(RunWizard([&](CSetupWizard& w) {
        const Hwnd page = w.m_pageCatchBoth.Handle();
        before = CheckedRow(page, ids::catch_both::kRows);
        Next(w);
        Next(w);
        ClickDialogItem(w.m_pageBothIdle.Handle(), ids::both_idle::kRows[1]);
        Next(w);
        moved = CheckedRow(page, ids::catch_both::kRows);
        tel2On = Enabled(page, ids::catch_both::kRows[2]);
        bothOn = Enabled(page, ids::catch_both::kRows[3]);
        othersOn = Enabled(page, ids::catch_both::kRows[0]) && Enabled(page, ids::catch_both::kRows[1]) &&
                   Enabled(page, ids::catch_both::kRows[4]) && Enabled(page, ids::catch_both::kRows[5]);
        Back(w);
        ClickDialogItem(w.m_pageBothIdle.Handle(), ids::both_idle::kRows[0]);
        Next(w);
        tel2Again = Enabled(page, ids::catch_both::kRows[2]);
        bothAgain = Enabled(page, ids::catch_both::kRows[3]);
        Cancel(w);
    }));
    EXPECT_EQ(before, 3);
    EXPECT_EQ(moved, 1);
    EXPECT_FALSE(tel2On);
    EXPECT_FALSE(bothOn);
    EXPECT_TRUE(othersOn);
    EXPECT_TRUE(tel2Again);
    EXPECT_TRUE(bothAgain);
    EXPECT_TRUE(TakeCommands().empty());
}

// At every step of every path, the cancel button, Esc on the wizard's
// buttons and the close box end the wizard without a command; the records
// stay as they were.
TEST_F(WizardEdgeCases, CancelAtAnyStepSendsNothing) {
    Start();
    const CAnaSetting tel1 = records[0], tel2 = records[1];
    const struct {
        const char* name;
        std::function<void(CSetupWizard&)> close;
    } closers[] = {
        {"cancel button", [](CSetupWizard& w) { Cancel(w); }},
        {"Esc",
         [](CSetupWizard& w) {
             platform::SetFocus(platform::GetDlgItem(w.Handle(), ids::kNextButton));
             platform::headless::PressKey(platform::VK_ESCAPE);
             platform::headless::RunUntilIdle();
         }},
        {"close box",
         [](CSetupWizard& w) {
             platform::headless::ClickCloseBox(w.Handle());
             platform::headless::RunUntilIdle();
         }},
    };
    // The paths as the rows to click before each "次へ".
    const std::vector<std::vector<std::pair<int, int>>> paths = {
        {{1, ids::dial_in::kRows[1]}, {2, ids::ring_style::kRows[1]}, {7, ids::catch_dial_in::kRows[3]}},
        {{1, ids::dial_in::kRows[0]}, {3, ids::ports::kRows[2]}, {4, ids::both_idle::kRows[2]},
         {5, ids::catch_both::kRows[5]}},
        {{1, ids::dial_in::kRows[0]}, {3, ids::ports::kRows[0]}, {6, ids::catch_one::kRows[1]}},
    };
    for (const auto& closer : closers) {
        for (const auto& path : paths) {
            for (size_t stop = 0; stop < path.size(); ++stop) {
                SCOPED_TRACE(std::string(closer.name) + " at step " + std::to_string(path[stop].first));
                TakeCommands();
                int reached = 0;
                ASSERT_TRUE(RunWizard([&](CSetupWizard& w) {
                    for (size_t k = 0;; ++k) {
                        ClickDialogItem(w.PageOfStep(path[k].first).Handle(), path[k].second);
                        if (k == stop) break;
                        Next(w);
                    }
                    reached = w.m_nStep;
                    closer.close(w);
                }));
                EXPECT_EQ(reached, path[stop].first);
                EXPECT_TRUE(TakeCommands().empty());
                EXPECT_TRUE(SameWizardFields(records[0], tel1));
                EXPECT_TRUE(SameWizardFields(records[1], tel2));
            }
        }
    }
}

// The number edits take digits only, and no more than an own address holds
// behind its "*"; what they refuse sounds the warning and does not show.
TEST_F(WizardEdgeCases, NumberEditsTakeDigitsOnlyAndNoMoreThanFits) {
    Start();
    std::string shown;
    int beeps = -1;
    ASSERT_TRUE(RunWizard([&](CSetupWizard& w) {
        const int before = platform::headless::BeepCount();
        TypeInto(w.m_pageDialIn.GetDlgItem(ids::dial_in::kNumber1Edit), "03#1;2 3*4-5,6p7w8AT9012345678999");
        beeps = platform::headless::BeepCount() - before;
        shown = ItemText(w.m_pageDialIn.Handle(), ids::dial_in::kNumber1Edit);
        Cancel(w);
    }));
    EXPECT_EQ(shown, "031234567890123456");
    EXPECT_GT(beeps, 0);
}

// A number that came from elsewhere (here the INI file) and cannot go into
// an own address is refused at the finish: the user is told, sees step 1
// with that number, and nothing is written until it is put right.
TEST_F(WizardEdgeCases, ANumberThatDoesNotFitIsRefusedAtTheFinish) {
    WriteIni("[Quilmo]\r\nDialNo=0311\r\nSubDialNo=03-9999-8888\r\n");
    SetAdapterSetting(1, 18, "*0311");
    SetAdapterSetting(2, 18, "");  // ring style 1: number 2 from the INI
    SetAdapterSetting(1, 15, "1");
    SetAdapterSetting(2, 15, "1");
    Start();
    TakeCommands();
    int stepAfterRefusal = 0;
    std::vector<std::string> sentAtRefusal;
    ASSERT_TRUE(RunWizard([&](CSetupWizard& w) {
        ClickDialogItem(w.m_pageDialIn.Handle(), ids::dial_in::kGlobalCheck);  // global 1, style 1: TEL2 = number 2
        Next(w);
        Next(w);
        Next(w);
        stepAfterRefusal = w.m_nStep;
        sentAtRefusal = TakeCommands();
        TypeInto(w.m_pageDialIn.GetDlgItem(ids::dial_in::kNumber2Edit), "0399998888");
        Next(w);
        Next(w);
        Next(w);
    }));
    EXPECT_EQ(stepAfterRefusal, 1);
    EXPECT_TRUE(sentAtRefusal.empty());
    // The message asks for what the edit takes.
    EXPECT_EQ(boxTexts, std::vector<std::string>{"ＴＥＬ２の番号は、１８桁までの数字で入力してください。"});
    EXPECT_EQ(TakeCommands(), (std::vector<std::string>{"AT\\T1/5**#", "AT\\T2/5*0399998888#", "AT\\T1/3*1",
                                                        "AT\\T2/3*3"}));
    EXPECT_STREQ(records[1].m_anaSubDialNo, "0399998888");
}

}  // namespace
