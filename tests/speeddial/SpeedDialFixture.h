#pragma once
// The speed-dial dialogs run modally over the page host, against the
// simulated adapter in-process. A test gives the steps the user takes while
// the dialog is open; the adapter's log shows what the dialog sent.
#include <functional>
#include <string>
#include <vector>

#include "platform/dialog/ControlRefs.h"
#include "platform/ui/Messages.h"
#include "tests/pages/PageFixture.h"

// Runs steps the next time a loop waits for the user (a modal dialog just
// opened), then wakes the loop with a message to wake, so that a modal loop
// whose dialog the steps ended sees it and returns.
inline void WhenShown(platform::Hwnd wake, std::function<void()> steps) {
    platform::headless::WhenIdle([wake, steps = std::move(steps)] {
        steps();
        platform::PostMessage(wake, platform::WM_NULL);
    });
}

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
        return testsupport::WithoutBackupReads(received);
    }

    // Clicks a control in its middle.
    static void ClickItem(platform::Hwnd control) {
        ASSERT_TRUE(control);
        const platform::Rect r = platform::GetClientRect(control);
        platform::headless::Click(control, {r.Width() / 2, r.Height() / 2});
        platform::headless::RunUntilIdle();
    }
    // Replaces the text of an edit by typing: click, select all, type (or
    // delete for an empty text).
    static void TypeInto(platform::Hwnd edit, const std::string& text) {
        ClickItem(edit);
        platform::EditRef ref;
        ref.Attach(edit);
        ref.SetSel(0, -1);
        if (text.empty()) platform::headless::PressKey(platform::VK_DELETE);
        else platform::headless::TypeText(text);
        platform::headless::RunUntilIdle();
    }
    static std::string TextOf(platform::Hwnd control) { return platform::Cp932ToUtf8(platform::GetWindowText(control)); }
};
