#include "app/shell/app/ScreenshotTour.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <functional>
#include <iostream>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "platform/dialog/FileDialog.h"
#include "platform/dialog/HeadlessDriver.h"
#include "app/forwarding/ConfirmDlg.h"
#include "app/forwarding/ForwardingDlg.h"
#include "platform/controls/TabControl.h"
#include "platform/dialog/MessageBox.h"
#include "platform/system/LocalTime.h"
#include "platform/text/Cp932.h"
#include "platform/gfx/Png.h"
#include "platform/ui/Platform.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/headless/Headless.h"
#include "platform/dialog/ControlRefs.h"
#include "res/dialogs/PageControlIds.h"
#include "res/dialogs/SpeedDialControlIds.h"
#include "app/shell/app/QuilmoApp.h"
#include "res/dialogs/ClockControlIds.h"
#include "res/dialogs/SettingsListControlIds.h"
#include "res/dialogs/WizardControlIds.h"
#include "model/AnaSetting.h"
#include "res/dialogs/ForwardingControlIds.h"
#include "app/shell/main/MainWnd.h"
#include "app/wizard/SetupWizard.h"

using namespace platform;
namespace fs = std::filesystem;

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
        auto phases = [&](const char* stem) {
            for (int phase = 1; phase <= 3; ++phase) {
                headless::AdvanceClock(100);
                Shot((std::string(stem) + "-" + std::to_string(phase) + ".png").c_str());
            }
        };
        headless::ClickDialogItem(wizard->m_pageDialIn.Handle(), ids::dial_in::kRows[0]);
        Shot("wizard-1.png");
        headless::ClickDialogItem(wizard->m_pageDialIn.Handle(), ids::dial_in::kRows[1]);
        Shot("wizard-1-dialin.png");
        next();
        headless::ClickDialogItem(wizard->m_pageRingStyle.Handle(), ids::ring_style::kRows[0]);
        Shot("wizard-2.png");
        headless::ClickDialogItem(wizard->m_pageRingStyle.Handle(), ids::ring_style::kRows[1]);
        Shot("wizard-2-both.png");
        next();
        headless::ClickDialogItem(wizard->m_pageCatchDialIn.Handle(), ids::catch_dial_in::kRows[3]);
        Shot("wizard-7.png");
        phases("wizard-7-phase");
        back();
        back();
        headless::ClickDialogItem(wizard->m_pageDialIn.Handle(), ids::dial_in::kRows[0]);
        next();
        for (int choice = 0; choice < 3; ++choice) {
            headless::ClickDialogItem(wizard->m_pagePorts.Handle(), ids::ports::kRows[choice]);
            Shot(("wizard-3-" + std::to_string(choice) + ".png").c_str());
        }
        next();
        headless::ClickDialogItem(wizard->m_pageBothIdle.Handle(), ids::both_idle::kRows[1]);
        Shot("wizard-4-tel1.png");
        headless::ClickDialogItem(wizard->m_pageBothIdle.Handle(), ids::both_idle::kRows[2]);
        Shot("wizard-4.png");
        next();
        headless::ClickDialogItem(wizard->m_pageCatchBoth.Handle(), ids::catch_both::kRows[4]);
        Shot("wizard-5.png");
        phases("wizard-5-phase");
        back();
        back();
        headless::ClickDialogItem(wizard->m_pagePorts.Handle(), ids::ports::kRows[1]);
        next();
        Shot("wizard-6.png");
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
            WhenWizardOpen(std::move(steps), triesLeft - 1);
        } else {
            std::fprintf(stderr, "quilmo: the wizard did not open\n");
            ++m_failures;
        }
    });
}
