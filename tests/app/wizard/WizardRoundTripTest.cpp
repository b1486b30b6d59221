// Every combination of answers, finished and opened again, shows the same
// answers; the one exception is "ＴＥＬ２を遅れて鳴らす" with a delay of 0,
// which comes back as "ＴＥＬ１、ＴＥＬ２を同時に鳴らす".
#include <sstream>

#include "res/dialogs/WizardControlIds.h"
#include "tests/app/wizard/WizardFixture.h"

namespace {

namespace ids = res::wizard_ids;

// One run through the wizard. Each int is a row index into that page's kRows, except global, which
// is the checkbox as 0 or 1, and delay, which is the trackbar position. Fields off the path that
// dialIn and ports choose stay 0 or empty, so they compare equal with what Shown leaves unset.
struct Answers {
    int dialIn = 0;
    int global = 0;
    int style = 0;
    std::string number1, number2;
    int ports = 0;
    int mode = 0;
    int delay = 0;
    int catchChoice = 0;

    std::string Describe() const {
        std::ostringstream out;
        out << "dial-in " << dialIn << " global " << global << " style " << style << " ports " << ports << " mode "
            << mode << " delay " << delay << " catch " << catchChoice;
        return out.str();
    }
};

// Three groups of combinations. The dial-in path gives 2 global × 2 style × 4 catch rows = 16. The
// single-port path gives 2 ports × 2 catch rows = 4. The both-ports path tries catch rows 0–5 for
// each of modes 0–2, skipping rows 2 and 3 under WIZ_RING_TEL1.
std::vector<Answers> AllCombinations() {
    std::vector<Answers> all;
    for (int global = 0; global < 2; ++global) {
        for (int style = 0; style < 2; ++style) {
            for (int c = 0; c < 4; ++c) all.push_back({1, global, style, "0311112222", "0333334444", 0, 0, 0, c});
        }
    }
    for (int ports = 0; ports < 2; ++ports) {
        for (int c = 0; c < 2; ++c) all.push_back({0, 0, 0, "", "", ports, 0, 0, c});
    }
    for (int mode = 0; mode < 3; ++mode) {
        for (int c = 0; c < 6; ++c) {
            if (mode == WIZ_RING_TEL1 && (c == 2 || c == 3)) continue;  // not offered
            // Only WIZ_RING_TEL2_LATER gets a delay, and it is 1 + c, so it is never 0 here: c=0
            // gives 1 and c=5 gives 6. The zero-delay case is added on its own below.
            all.push_back({0, 0, 0, "", "", 2, mode, mode == WIZ_RING_TEL2_LATER ? 1 + c : 0, c});
        }
    }
    all.push_back({0, 0, 0, "", "", 2, WIZ_RING_TEL2_LATER, 0, 1});  // the exception
    return all;
}

// Fills the pages in the order the wizard moves through them, pressing Next between pages. The
// last Next, after the final catch page, finishes the wizard.
void Give(CSetupWizard& w, const Answers& a) {
    const platform::Hwnd dialIn = w.m_pageDialIn.Handle();
    ClickDialogItem(dialIn, ids::dial_in::kRows[a.dialIn]);
    if (a.dialIn == 1) {
        // Clicking the checkbox toggles it, so it is clicked only when its state differs from the
        // wanted one. An unconditional click would flip a value the page already shows.
        if (WizardTest::Checked(dialIn, ids::dial_in::kGlobalCheck) != (a.global == 1)) {
            ClickDialogItem(dialIn, ids::dial_in::kGlobalCheck);
        }
        TypeInto(platform::GetDlgItem(dialIn, ids::dial_in::kNumber1Edit), a.number1);
        TypeInto(platform::GetDlgItem(dialIn, ids::dial_in::kNumber2Edit), a.number2);
        WizardTest::Next(w);
        ClickDialogItem(w.m_pageRingStyle.Handle(), ids::ring_style::kRows[a.style]);
        WizardTest::Next(w);
        ClickDialogItem(w.m_pageCatchDialIn.Handle(), ids::catch_dial_in::kRows[a.catchChoice]);
    } else {
        WizardTest::Next(w);
        ClickDialogItem(w.m_pagePorts.Handle(), ids::ports::kRows[a.ports]);
        WizardTest::Next(w);
        if (a.ports == WIZ_BOTH_PORTS) {
            const platform::Hwnd idle = w.m_pageBothIdle.Handle();
            ClickDialogItem(idle, ids::both_idle::kRows[a.mode]);
            // The slider is moved only for the delayed mode. Other modes leave the track where the
            // page put it.
            if (a.mode == WIZ_RING_TEL2_LATER) WizardTest::SlideTo(idle, ids::both_idle::kDelayTrack, a.delay);
            WizardTest::Next(w);
            ClickDialogItem(w.m_pageCatchBoth.Handle(), ids::catch_both::kRows[a.catchChoice]);
        } else {
            ClickDialogItem(w.m_pageCatchOne.Handle(), ids::catch_one::kRows[a.catchChoice]);
        }
    }
    WizardTest::Next(w);
}

// What the pages show when the wizard opens, for the answers that matter
// on the path the given answers take.
Answers Shown(CSetupWizard& w, const Answers& given) {
    Answers shown;
    shown.dialIn = WizardTest::CheckedRow(w.m_pageDialIn.Handle(), ids::dial_in::kRows);
    if (given.dialIn == 1) {
        shown.global = WizardTest::Checked(w.m_pageDialIn.Handle(), ids::dial_in::kGlobalCheck) ? 1 : 0;
        shown.number1 = WizardTest::ItemText(w.m_pageDialIn.Handle(), ids::dial_in::kNumber1Edit);
        shown.number2 = WizardTest::ItemText(w.m_pageDialIn.Handle(), ids::dial_in::kNumber2Edit);
        shown.style = WizardTest::CheckedRow(w.m_pageRingStyle.Handle(), ids::ring_style::kRows);
        shown.catchChoice = WizardTest::CheckedRow(w.m_pageCatchDialIn.Handle(), ids::catch_dial_in::kRows);
        return shown;
    }
    shown.ports = WizardTest::CheckedRow(w.m_pagePorts.Handle(), ids::ports::kRows);
    if (given.ports != WIZ_BOTH_PORTS) {
        shown.catchChoice = WizardTest::CheckedRow(w.m_pageCatchOne.Handle(), ids::catch_one::kRows);
        return shown;
    }
    shown.mode = WizardTest::CheckedRow(w.m_pageBothIdle.Handle(), ids::both_idle::kRows);
    shown.delay = w.m_pageBothIdle.m_trackDelay.GetPos();
    shown.catchChoice = WizardTest::CheckedRow(w.m_pageCatchBoth.Handle(), ids::catch_both::kRows);
    return shown;
}

using WizardRoundTrip = WizardTest;

// Each combination runs the wizard twice. The first run gives the answers and finishes, which must
// send adapter commands. The second run reads what the pages show and cancels, which must send
// none.
TEST_F(WizardRoundTrip, EveryCombinationComesBack) {
    Start();
    for (const Answers& given : AllCombinations()) {
        SCOPED_TRACE(given.Describe());
        // Drains commands left from start-up or from the previous combination, so the check after
        // the finish sees only this finish's commands.
        TakeCommands();
        ASSERT_TRUE(RunWizard([&](CSetupWizard& w) { Give(w, given); }));
        EXPECT_FALSE(TakeCommands().empty());
        Answers shown;
        ASSERT_TRUE(RunWizard([&](CSetupWizard& w) {
            shown = Shown(w, given);
            Cancel(w);
        }));
        EXPECT_TRUE(TakeCommands().empty());
        Answers want = given;
        // The exception: a delayed TEL2 with delay 0 reopens as WIZ_RING_BOTH. Delay stays 0 in
        // the expectation.
        if (want.mode == WIZ_RING_TEL2_LATER && want.delay == 0) want.mode = WIZ_RING_BOTH;
        EXPECT_EQ(shown.dialIn, want.dialIn);
        EXPECT_EQ(shown.global, want.global);
        EXPECT_EQ(shown.style, want.style);
        EXPECT_EQ(shown.number1, want.number1);
        EXPECT_EQ(shown.number2, want.number2);
        EXPECT_EQ(shown.ports, want.ports);
        EXPECT_EQ(shown.mode, want.mode);
        EXPECT_EQ(shown.delay, want.delay);
        EXPECT_EQ(shown.catchChoice, want.catchChoice);
    }
}

}  // namespace
