/*
 * Walks the setup wizard for the tour: once the wizard is found open, every step is driven in one
 * go. The steps click rows and the Next and Back buttons, shoot pages and animation phases, and
 * finally cancel the wizard. WhenWizardOpen looks for the wizard at each idle time and counts a
 * failure when it is still missing after 101 looks.
 */
#include "app/shell/app/ScreenshotTour.h"

#include <cstdio>
#include <functional>
#include <string>

#include "app/shell/main/MainWnd.h"
#include "app/wizard/SetupWizard.h"
#include "platform/dialog/HeadlessDriver.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/headless/Headless.h"
#include "res/dialogs/WizardControlIds.h"

using namespace platform;

// Every step of the initial setup wizard, the illustrations of each choice
// and the first phases of both animations; then the wizard is cancelled.
void ScreenshotTour::ShootWizard() {
    namespace ids = res::wizard_ids;
    WhenWizardOpen([this](CSetupWizard* wizard) {
        // The pointer rests on the wizard away from the main screen's spots.
        headless::MouseMove(wizard->Handle(), {470, 250});
        headless::RunUntilIdle();
        auto next = [&] { headless::ClickDialogItem(wizard->Handle(), ids::kNextButton); };
        auto back = [&] { headless::ClickDialogItem(wizard->Handle(), ids::kBackButton); };
        // Picks a row of a page, then takes the picture of it when named.
        auto pick = [&](const Dialog& page, int row, const char* shot = nullptr) {
            headless::ClickDialogItem(page.Handle(), row);
            if (shot) Shot(shot);
        };
        auto phases = [&](const char* stem) {
            for (int phase = 1; phase <= 3; ++phase) {
                // Three pictures 100 ms apart: stem-1.png to stem-3.png.
                headless::AdvanceClock(100);
                Shot((std::string(stem) + "-" + std::to_string(phase) + ".png").c_str());
            }
        };
        pick(wizard->m_pageDialIn, ids::dial_in::kRows[0], "wizard-1.png");
        pick(wizard->m_pageDialIn, ids::dial_in::kRows[1], "wizard-1-dialin.png");
        next();
        pick(wizard->m_pageRingStyle, ids::ring_style::kRows[0], "wizard-2.png");
        pick(wizard->m_pageRingStyle, ids::ring_style::kRows[1], "wizard-2-both.png");
        next();
        pick(wizard->m_pageCatchDialIn, ids::catch_dial_in::kRows[3], "wizard-7.png");
        phases("wizard-7-phase");
        // Two Backs return to the dial-in page, where row 0 makes Next lead to the ports page
        // instead.
        back();
        back();
        pick(wizard->m_pageDialIn, ids::dial_in::kRows[0]);
        next();
        // Each of the three port choices is picked and shot.
        for (int choice = 0; choice < 3; ++choice) {
            pick(wizard->m_pagePorts, ids::ports::kRows[choice], ("wizard-3-" + std::to_string(choice) + ".png").c_str());
        }
        next();
        pick(wizard->m_pageBothIdle, ids::both_idle::kRows[1], "wizard-4-tel1.png");
        pick(wizard->m_pageBothIdle, ids::both_idle::kRows[2], "wizard-4.png");
        next();
        pick(wizard->m_pageCatchBoth, ids::catch_both::kRows[4], "wizard-5.png");
        phases("wizard-5-phase");
        // Two Backs return to the ports page; choice 1 then makes Next lead to the page shot as
        // wizard-6.
        back();
        back();
        pick(wizard->m_pagePorts, ids::ports::kRows[1]);
        next();
        Shot("wizard-6.png");
        // The handle is kept because the wizard may already be destroyed once Cancel is handled.
        const Hwnd closed = wizard->Handle();
        headless::ClickDialogItem(closed, IDCANCEL);
        // Wakes the wizard's loop, which notices that it has ended.
        if (IsWindow(closed)) PostMessage(closed, WM_NULL);
    });
    Click(Centre(SPOT_INITIAL_SETUP));
}

void ScreenshotTour::WhenWizardOpen(std::function<void(CSetupWizard*)> steps, int triesLeft) {
    headless::WhenIdle([this, steps = std::move(steps), triesLeft]() mutable {
        if (CSetupWizard* wizard = headless::TopLevelOf<CSetupWizard>()) {
            steps(wizard);
        } else if (triesLeft > 0) {
            // Rescheduled with one try fewer; starting from 100 that makes 101 looks in all.
            WhenWizardOpen(std::move(steps), triesLeft - 1);
        } else {
            std::fprintf(stderr, "quilmo: the wizard did not open\n");
            ++m_failures;
        }
    });
}
