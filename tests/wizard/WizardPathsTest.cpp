// The three paths through the wizard, clicked to 完了: the steps shown on
// the way and the exact commands the adapter receives, in order.
#include <tuple>

#include "platform/text/Cp932.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/headless/Headless.h"
#include "res/dialogs/WizardControlIds.h"
#include "tests/wizard/WizardFixture.h"

namespace {

namespace ids = res::wizard_ids;
using Commands = std::vector<std::string>;

using WizardPaths = WizardTest;

TEST_F(WizardPaths, DialInRingEachCatchToTel2) {
    Start();
    // Drops the commands sent while the dialog starts, so later checks see only what the wizard
    // sends.
    TakeCommands();
    std::vector<int> steps;
    std::vector<std::string> nextTexts;
    EXPECT_TRUE(RunWizard([&](CSetupWizard& w) {
        // m_nStep is recorded before each Next, which gives the step of each page on the path.
        steps.push_back(w.m_nStep);
        const platform::Hwnd dialIn = w.m_pageDialIn.Handle();
        ClickItem(dialIn, ids::dial_in::kRows[1]);
        TypeInto(dialIn, ids::dial_in::kNumber1Edit, "0312345678");
        TypeInto(dialIn, ids::dial_in::kNumber2Edit, "0398765432");
        Next(w);
        steps.push_back(w.m_nStep);
        ClickItem(w.m_pageRingStyle.Handle(), ids::ring_style::kRows[0]);
        Next(w);
        steps.push_back(w.m_nStep);
        // Read on the final page before the last Next, where the button must already read 完了.
        nextTexts.push_back(ItemText(w.Handle(), ids::kNextButton));
        ClickItem(w.m_pageCatchDialIn.Handle(), ids::catch_dial_in::kRows[2]);
        Next(w);
    }));
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 7}));
    EXPECT_EQ(nextTexts, (std::vector<std::string>{"完了"}));
    // The four commands must arrive in exactly this order: the two numbers, then one 3* command
    // per port.
    EXPECT_EQ(TakeCommands(), (Commands{"AT\\T1/5**0312345678#", "AT\\T2/5**0398765432#", "AT\\T1/3*1", "AT\\T2/3*5"}));
    // Every record in g_anaSetting must take both numbers, not only the first record.
    for (const CAnaSetting& record : g_anaSetting) {
        EXPECT_STREQ(record.m_anaDialNo, "0312345678");
        EXPECT_STREQ(record.m_anaSubDialNo, "0398765432");
    }
    // The simulated adapter's state confirms that the commands took effect: port 0 holds the first
    // number with a leading * and port 1 holds 5.
    EXPECT_EQ(engine->State().ports[0].values[18], "*0312345678");
    EXPECT_EQ(engine->State().ports[1].values[15], "5");
}

// The first path again from the keyboard alone: Tab into each page, arrows
// in its radio column, typing, and Enter for 次へ and 完了.
TEST_F(WizardPaths, DialInPathFromTheKeyboardAlone) {
    Start();
    TakeCommands();
    std::vector<int> steps;
    EXPECT_TRUE(RunWizard([&](CSetupWizard& w) {
        steps.push_back(w.m_nStep);
        const platform::Hwnd dialIn = w.m_pageDialIn.Handle();
        // TabTo brings focus into the radio column and ArrowTo selects the row with arrow keys;
        // both must succeed or the path stops here.
        ASSERT_TRUE(TabTo(dialIn, ids::dial_in::kRows[1]));
        ASSERT_TRUE(ArrowTo(dialIn, ids::dial_in::kRows[1]));
        ASSERT_TRUE(TabTo(dialIn, ids::dial_in::kNumber1Edit));
        platform::headless::TypeText("0312345678");
        ASSERT_TRUE(TabTo(dialIn, ids::dial_in::kNumber2Edit));
        platform::headless::TypeText("0398765432");
        Press(platform::VK_RETURN);
        steps.push_back(w.m_nStep);
        ASSERT_TRUE(TabTo(w.m_pageRingStyle.Handle(), ids::ring_style::kRows[0]));
        // Row 0 may already be checked when the page opens, and then no arrow move selects it, so
        // either outcome passes.
        ASSERT_TRUE(ArrowTo(w.m_pageRingStyle.Handle(), ids::ring_style::kRows[0]) ||
                    Checked(w.m_pageRingStyle.Handle(), ids::ring_style::kRows[0]));
        Press(platform::VK_RETURN);
        steps.push_back(w.m_nStep);
        ASSERT_TRUE(TabTo(w.m_pageCatchDialIn.Handle(), ids::catch_dial_in::kRows[2]));
        ASSERT_TRUE(ArrowTo(w.m_pageCatchDialIn.Handle(), ids::catch_dial_in::kRows[2]));
        Press(platform::VK_RETURN);
    }));
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 7}));
    // The keyboard path must send the same commands, in the same order, as the clicked path.
    EXPECT_EQ(TakeCommands(), (Commands{"AT\\T1/5**0312345678#", "AT\\T2/5**0398765432#", "AT\\T1/3*1", "AT\\T2/3*5"}));
}

// Escape from inside any page cancels the wizard; nothing is sent.
TEST_F(WizardPaths, EscapeFromInsideAPageCancels) {
    Start();
    TakeCommands();
    EXPECT_TRUE(RunWizard([&](CSetupWizard& w) {
        // Focus goes to the first number edit or, failing that, the first row, so Escape is
        // pressed from a control inside the page.
        ASSERT_TRUE(TabTo(w.m_pageDialIn.Handle(), ids::dial_in::kNumber1Edit) ||
                    TabTo(w.m_pageDialIn.Handle(), ids::dial_in::kRows[0]));
        Press(platform::VK_ESCAPE);
    }));
    EXPECT_TRUE(TakeCommands().empty());
}

TEST_F(WizardPaths, BothPortsTel2LaterWithoutCatch) {
    // Set before Start, so the adapter already holds this value when the wizard begins.
    SetAdapterSetting(2, 16, "0");
    Start();
    TakeCommands();
    std::vector<int> steps;
    EXPECT_TRUE(RunWizard([&](CSetupWizard& w) {
        steps.push_back(w.m_nStep);
        ClickItem(w.m_pageDialIn.Handle(), ids::dial_in::kRows[0]);
        Next(w);
        steps.push_back(w.m_nStep);
        ClickItem(w.m_pagePorts.Handle(), ids::ports::kRows[2]);
        Next(w);
        steps.push_back(w.m_nStep);
        ClickItem(w.m_pageBothIdle.Handle(), ids::both_idle::kRows[2]);
        // The slider is moved to 3, the value checked below in g_anaSetting[1].m_anaTuikaYobidasi.
        SlideTo(w.m_pageBothIdle.Handle(), ids::both_idle::kDelayTrack, 3);
        Next(w);
        steps.push_back(w.m_nStep);
        ClickItem(w.m_pageCatchBoth.Handle(), ids::catch_both::kRows[0]);
        Next(w);
    }));
    // Dial-in row 0 skips step 2, and ports row 2 leads through steps 4 and 5.
    EXPECT_EQ(steps, (std::vector<int>{1, 3, 4, 5}));
    // No numbers were typed, so both 5* commands carry none; this path sends a fifth command, for
    // port 2.
    EXPECT_EQ(TakeCommands(), (Commands{"AT\\T1/5*#", "AT\\T2/5*#", "AT\\T1/3*1", "AT\\T2/3*3", "AT\\T2/9*13"}));
    EXPECT_EQ(g_anaSetting[1].m_anaTuikaYobidasi, 3);
}

TEST_F(WizardPaths, OnePortTel2WithCatch) {
    Start();
    TakeCommands();
    std::vector<int> steps;
    EXPECT_TRUE(RunWizard([&](CSetupWizard& w) {
        steps.push_back(w.m_nStep);
        ClickItem(w.m_pageDialIn.Handle(), ids::dial_in::kRows[0]);
        Next(w);
        steps.push_back(w.m_nStep);
        ClickItem(w.m_pagePorts.Handle(), ids::ports::kRows[1]);
        Next(w);
        steps.push_back(w.m_nStep);
        ClickItem(w.m_pageCatchOne.Handle(), ids::catch_one::kRows[1]);
        Next(w);
    }));
    // Ports row 1 goes from step 3 straight to step 6.
    EXPECT_EQ(steps, (std::vector<int>{1, 3, 6}));
    EXPECT_EQ(TakeCommands(), (Commands{"AT\\T1/5*#", "AT\\T2/5*#", "AT\\T1/3*0", "AT\\T2/3*5"}));
    // Record 0 ends with an empty m_anaGenteiTyakusinn and m_anaTyakusinn 0, while record 1 takes
    // 5, the value in the AT\T2/3* command.
    EXPECT_STREQ(g_anaSetting[0].m_anaGenteiTyakusinn, "");
    EXPECT_EQ(g_anaSetting[0].m_anaTyakusinn, 0);
    EXPECT_EQ(g_anaSetting[1].m_anaTyakusinn, 5);
}

// The buttons under the pages at each step of the longest path, and back.
TEST_F(WizardPaths, ButtonsFollowTheStep) {
    Start();
    TakeCommands();
    // One snapshot of the step, the Next button text, whether Back is shown and enabled, and how
    // many pages are visible.
    struct Seen {
        int step;
        std::string next;
        bool backShown, backEnabled;
        int shownPages;
    };
    std::vector<Seen> seen;
    EXPECT_TRUE(RunWizard([&](CSetupWizard& w) {
        auto look = [&] {
            int shown = 0;
            // Counts the visible pages over every step; exactly one may show at each look.
            for (int step = 1; step <= CSetupWizard::kStepCount; ++step) shown += Visible(w.PageOfStep(step).Handle());
            const platform::Hwnd back = platform::GetDlgItem(w.Handle(), ids::kBackButton);
            seen.push_back({w.m_nStep, ItemText(w.Handle(), ids::kNextButton), platform::IsWindowVisible(back),
                            platform::IsWindowEnabled(back), shown});
        };
        look();
        ClickItem(w.m_pageDialIn.Handle(), ids::dial_in::kRows[0]);
        Next(w);
        look();
        ClickItem(w.m_pagePorts.Handle(), ids::ports::kRows[2]);
        Next(w);
        look();
        // No click on this page: its preset choice leads on to step 5.
        Next(w);
        look();
        // The three Backs return through 4 and 3 to 1, skipping step 2 as the forward path did.
        for (int i = 0; i < 3; ++i) {
            Back(w);
            look();
        }
        // Cancel ends the wizard, so the final check can demand that no command was sent.
        Cancel(w);
    }));
    // Back is hidden and disabled only on step 1, and Next reads 完了 only on step 5, the last page
    // of this path.
    const std::vector<std::tuple<int, std::string, bool, bool, int>> want = {
        {1, "次へ", false, false, 1}, {3, "次へ", true, true, 1}, {4, "次へ", true, true, 1},
        {5, "完了", true, true, 1},   {4, "次へ", true, true, 1}, {3, "次へ", true, true, 1},
        {1, "次へ", false, false, 1},
    };
    ASSERT_EQ(seen.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(std::tie(seen[i].step, seen[i].next, seen[i].backShown, seen[i].backEnabled, seen[i].shownPages),
                  want[i])
            << "look " << i;
    }
    EXPECT_TRUE(TakeCommands().empty());
}

}  // namespace
