#include "platform/dialog/HeadlessDriver.h"

#include <memory>

#include "platform/dialog/ControlRefs.h"
#include "platform/ui/Messages.h"

namespace platform::headless {

void QueueClick(Hwnd control) {
    if (!control) return;
    const Rect r = GetClientRect(control);
    Click(control, {r.Width() / 2, r.Height() / 2});
}

void ClickControl(Hwnd control) {
    QueueClick(control);
    RunUntilIdle();
}

void ClickDialogItem(Hwnd dialog, int id) { ClickControl(GetDlgItem(dialog, id)); }

void TypeInto(Hwnd edit, std::string_view text) {
    ClickControl(edit);
    EditRef ref;
    ref.Attach(edit);
    ref.SetSel(0, -1);
    if (text.empty()) PressKey(VK_DELETE);
    else TypeText(text);
    RunUntilIdle();
}

void WhenShown(Hwnd wake, std::function<void()> steps) {
    WhenIdle([wake, steps = std::move(steps)] {
        steps();
        PostMessage(wake, WM_NULL);
    });
}

namespace {

void RunStepFrom(std::shared_ptr<std::vector<std::function<void()>>> steps, size_t first) {
    if (first >= steps->size()) return;
    WhenIdle([steps, first] {
        (*steps)[first]();
        RunStepFrom(steps, first + 1);
    });
}

}  // namespace

void RunSteps(std::vector<std::function<void()>> steps) {
    RunStepFrom(std::make_shared<std::vector<std::function<void()>>>(std::move(steps)), 0);
}

}  // namespace platform::headless
