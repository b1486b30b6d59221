#pragma once
// The program against the simulated adapter with the wizard opened from
// the main screen's はじめの設定 spot. A test gives what the user does
// inside the wizard as a script that runs in the wizard's modal loop.
#include <array>
#include <functional>
#include <string>

#include "platform/dialog/HeadlessDriver.h"
#include "platform/ui/Hwnd.h"
#include "tests/support/MainWindowFixture.h"
#include "app/wizard/SetupWizard.h"

using platform::headless::ClickDialogItem;
using platform::headless::TypeInto;

class WizardTest : public MainWindowTest {
protected:
    // Opens the wizard (with a click on its spot, or byKey with Tab and
    // Enter) and runs script in it; the script must close it. Returns
    // whether the wizard came up and the script closed it.
    bool RunWizard(const std::function<void(CSetupWizard&)>& script, bool byKey = false);

public:
    // What the user does besides the driver's clicks and typing: the
    // wizard's buttons, the keyboard.
    static void Next(CSetupWizard& wizard);
    static void Back(CSetupWizard& wizard);
    static void Cancel(CSetupWizard& wizard);
    // The keyboard alone: Tab until the focus is on a control of a page (a
    // radio button stands for its group), arrows down to a radio button of
    // that group; false when the focus never gets there.
    static bool TabTo(platform::Hwnd page, int id);
    static bool ArrowTo(platform::Hwnd page, int id);
    static void Press(int vk);
    // The trackbar moved with the arrow keys to a position.
    static void SlideTo(platform::Hwnd page, int id, int position);

    static bool Checked(platform::Hwnd page, int id);
    static bool Enabled(platform::Hwnd page, int id);
    static bool Visible(platform::Hwnd page);
    static std::string ItemText(platform::Hwnd parent, int id);
    // The index of the checked button of a radio column, -1 for none.
    template <size_t N>
    static int CheckedRow(platform::Hwnd page, const std::array<int, N>& rows) {
        for (size_t i = 0; i < N; ++i) {
            if (Checked(page, rows[i])) return static_cast<int>(i);
        }
        return -1;
    }
};
