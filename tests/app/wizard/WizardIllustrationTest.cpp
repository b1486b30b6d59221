// The illustrated pages show the picture of the current choice in their
// frame, inside its one-pixel border, after each choice and after a repaint.
#include "platform/ui/WindowApi.h"
#include "platform/ui/headless/Headless.h"
#include "res/dialogs/WizardControlIds.h"
#include "tests/app/wizard/WizardFixture.h"

namespace {

namespace ids = res::wizard_ids;
using platform::Hwnd;
using platform::Surface;

// Inside the border the frame shows the picture 1:1; the border is black.
std::string FrameProblem(const Surface& frame, const char* picture) {
    // Returns a message for the first pixel that differs, or an empty string. Border pixels must
    // match the top-left pixel, so the border is one even colour. Inner pixels must match the
    // picture at the same x,y.
    for (int y = 0; y < frame.Height(); ++y) {
        for (int x = 0; x < frame.Width(); ++x) {
            const bool border = x == 0 || y == 0 || x == frame.Width() - 1 || y == frame.Height() - 1;
            const uint32_t want = border ? frame.PixelAt(0, 0) : Picture(picture).Pixels().PixelAt(x, y);
            if (frame.PixelAt(x, y) != want) {
                return std::string(picture) + " differs at " + std::to_string(x) + "," + std::to_string(y);
            }
        }
    }
    return {};
}

std::string FrameOf(Hwnd page, const char* picture) {
    // Reads the frame control's client area as the headless backend drew it.
    return FrameProblem(platform::headless::ClientImage(platform::GetDlgItem(page, ids::kIllustrationFrame)), picture);
}

// After the page is painted again from scratch.
std::string FrameAfterRepaint(Hwnd page, const char* picture) {
    // Invalidates the whole page with erase and runs the loop, so the frame is redrawn from
    // scratch before it is read.
    platform::InvalidateRect(page, nullptr, true);
    platform::headless::RunUntilIdle();
    return FrameOf(page, picture);
}

using WizardIllustrations = WizardTest;

TEST_F(WizardIllustrations, EachChoiceShowsItsPicture) {
    SetAdapterSetting(1, 15, "1");
    SetAdapterSetting(2, 15, "3");
    Start();
    std::vector<std::string> problems;
    ASSERT_TRUE(RunWizard([&](CSetupWizard& w) {
        // Each choice is checked twice: as drawn right after the click, and again after a full
        // repaint. A picture that shows on only one of the two paths fails.
        auto check = [&](Hwnd page, int row, const char* picture) {
            ClickDialogItem(page, row);
            problems.push_back(FrameOf(page, picture));
            problems.push_back(FrameAfterRepaint(page, picture));
        };
        ClickDialogItem(w.m_pageDialIn.Handle(), ids::dial_in::kRows[1]);
        Next(w);
        const Hwnd ringStyle = w.m_pageRingStyle.Handle();
        check(ringStyle, ids::ring_style::kRows[1], "#180");
        check(ringStyle, ids::ring_style::kRows[0], "#179");
        Back(w);
        // With row 0 on the dial-in page, the next page is the ports page instead of the ring
        // style page.
        ClickDialogItem(w.m_pageDialIn.Handle(), ids::dial_in::kRows[0]);
        Next(w);
        const Hwnd ports = w.m_pagePorts.Handle();
        check(ports, ids::ports::kRows[0], "#183");
        check(ports, ids::ports::kRows[1], "#182");
        check(ports, ids::ports::kRows[2], "#181");
        Next(w);
        const Hwnd idle = w.m_pageBothIdle.Handle();
        check(idle, ids::both_idle::kRows[1], "#185");
        check(idle, ids::both_idle::kRows[0], "#184");
        // Rows 0 and 2 share one picture. Row 2 is clicked after row 0, so the frame must stay
        // right even though the picture does not change.
        check(idle, ids::both_idle::kRows[2], "#184");
        Cancel(w);
    }));
    // Checked after RunWizard returns, since the script runs inside the wizard's loop. An empty
    // entry means that frame matched.
    for (const std::string& problem : problems) EXPECT_EQ(problem, "");
}

}  // namespace
