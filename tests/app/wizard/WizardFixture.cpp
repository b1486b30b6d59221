/*
 * Drives the wizard the way a user would for WizardTest. RunWizard registers its script with
 * headless::WhenShown before it clicks or keys the はじめの設定 spot, so the script runs inside the
 * wizard's modal loop and has to close the wizard there. The key and slide helpers press keys and
 * then run the headless loop until idle, so each later check sees settled focus and state. The
 * remaining helpers only read controls through the window API.
 */
#include "tests/app/wizard/WizardFixture.h"

#include <algorithm>

#include "platform/controls/ControlMessages.h"
#include "platform/dialog/Dialog.h"
#include "platform/dialog/HeadlessDriver.h"
#include "platform/text/Cp932.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/headless/Headless.h"
#include "res/dialogs/WizardControlIds.h"

using namespace platform;

bool WizardTest::RunWizard(const std::function<void(CSetupWizard&)>& script, bool byKey) {
    if (byKey) {
        SetFocus(main);
        // Presses Tab at most 20 times until the main window's key spot is the setup spot. Enter
        // is pressed below even if the spot was never reached.
        for (int i = 0; i < 20 && Wnd().KeySpot() != SPOT_INITIAL_SETUP; ++i) Key(VK_TAB);
    }
    Hwnd opened;
    headless::WhenShown(main, [&] {
        auto* wizard = headless::TopLevelOf<CSetupWizard>();
        // With no wizard on top, opened stays empty and RunWizard returns false.
        if (!wizard) return;
        opened = wizard->Handle();
        script(*wizard);
    });
    if (byKey) {
        Key(VK_RETURN);
    } else {
        ClickSpot(SPOT_INITIAL_SETUP);
    }
    // A wizard the script left open ends with its loop running dry, which
    // the headless backend reports as the end of the program.
    return opened && !IsWindow(opened) && !headless::QuitSeen();
}

void WizardTest::Next(CSetupWizard& wizard) { ClickDialogItem(wizard.Handle(), res::wizard_ids::kNextButton); }

void WizardTest::Back(CSetupWizard& wizard) { ClickDialogItem(wizard.Handle(), res::wizard_ids::kBackButton); }

void WizardTest::Cancel(CSetupWizard& wizard) { ClickDialogItem(wizard.Handle(), IDCANCEL); }

// Running until idle lets the key's messages settle before the caller looks at focus or checks.
void WizardTest::Press(int vk) {
    headless::PressKey(vk);
    headless::RunUntilIdle();
}

bool WizardTest::TabTo(Hwnd page, int id) {
    const Hwnd target = GetDlgItem(page, id);
    for (int i = 0; i < 40; ++i) {
        const Hwnd focus = GetFocus();
        if (focus == target) return true;
        // Tab enters a radio group only at one of its buttons. So for a radio target, landing
        // anywhere in its group counts as reached, and ArrowTo then moves inside the group.
        if (GetParent(focus) == page && IsRadioButton(focus) && IsRadioButton(target)) {
            // The group of the focused button, from the start of its group.
            const std::vector<Hwnd> children = GetChildren(page);
            auto first = std::find(children.begin(), children.end(), focus);
            while (first != children.begin() && !(GetWindowStyle(*first) & WS_GROUP)) --first;
            const std::vector<Hwnd> group = RadioGroup(*first);
            if (std::count(group.begin(), group.end(), target) > 0) return true;
        }
        Press(VK_TAB);
    }
    return false;
}

bool WizardTest::ArrowTo(Hwnd page, int id) {
    const Hwnd target = GetDlgItem(page, id);
    // Presses Down at most 10 times. Success also needs the target to be checked, not only
    // focused.
    for (int i = 0; i < 10 && GetFocus() != target; ++i) Press(VK_DOWN);
    return GetFocus() == target && SendMessage(target, BM_GETCHECK) == BST_CHECKED;
}

void WizardTest::SlideTo(Hwnd page, int id, int position) {
    const Hwnd track = GetDlgItem(page, id);
    SetFocus(track);
    // Home comes first, so the position counts from the trackbar's start whatever it held before.
    headless::PressKey(VK_HOME);
    for (int i = 0; i < position; ++i) headless::PressKey(VK_RIGHT);
    headless::RunUntilIdle();
}

bool WizardTest::Checked(Hwnd page, int id) { return SendMessage(GetDlgItem(page, id), BM_GETCHECK) == BST_CHECKED; }

bool WizardTest::Enabled(Hwnd page, int id) { return IsWindowEnabled(GetDlgItem(page, id)); }

bool WizardTest::Visible(Hwnd page) { return IsWindowVisible(page); }

// The text is converted from CP932 so tests can compare it with UTF-8 literals such as 次へ.
std::string WizardTest::ItemText(Hwnd parent, int id) { return Cp932ToUtf8(GetWindowText(GetDlgItem(parent, id))); }
