#pragma once
// The speed-dial dialogs run modally over the page host, against the
// simulated adapter in-process. A test gives the steps the user takes while
// the dialog is open; the adapter's log shows what the dialog sent.
#include <functional>
#include <string>
#include <vector>

#include "platform/dialog/HeadlessDriver.h"
#include "platform/ui/Messages.h"
#include "tests/app/pages/PageFixture.h"

using platform::headless::ClickControl;
using platform::headless::TypeInto;
using platform::headless::WhenShown;

class SpeedDialTest : public PageTest {
protected:
    using Commands = std::vector<std::string>;

    // Runs the dialog modally over the host; steps run once it waits for
    // the user. Returns what the adapter received meanwhile.
    template <class Dlg>
    Commands RunModal(Dlg& dialog, std::function<void()> steps) {
        received.clear();
        bool ran = false;
        WhenShown(Host(), [&] {
            ran = true;
            steps();
        });
        dialog.DoModal();
        EXPECT_TRUE(ran);
        return received;
    }

    static std::string TextOf(platform::Hwnd control) { return platform::Cp932ToUtf8(platform::GetWindowText(control)); }
};
