/*
 * Acts on the headless display as a user would. Clicks are queued at a control's centre, and
 * typing replaces an edit's contents. Step lists run one at a time from the idle callbacks of
 * whichever message loop is running. MessageBoxAnswers keeps a stack of answerers through
 * s_current and m_outer, and installs the shown hook while any answerer lives, so each box is
 * answered by the innermost one.
 */
#include "platform/dialog/HeadlessDriver.h"

#include <memory>

#include "platform/controls/TabControl.h"
#include "platform/dialog/ControlRefs.h"
#include "platform/dialog/MessageBox.h"
#include "platform/text/Cp932.h"
#include "platform/ui/Messages.h"

namespace platform::headless {

void QueueClick(Hwnd control) {
    if (!control) return;
    const Rect r = GetClientRect(control);
    Click(control, {r.Width() / 2, r.Height() / 2});
}

bool QueueTabClick(Hwnd tabs, int index) {
    const auto* control = dynamic_cast<const TabControl*>(WindowFromHandle(tabs));
    if (!control) return false;
    const Rect r = control->ItemRect(index);
    // Clicks the centre of the tab's own item rectangle, not the centre of the whole control.
    Click(tabs, {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    return true;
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
    // Typing nothing would leave the selection standing; Delete clears it.
    if (text.empty()) PressKey(VK_DELETE);
    else TypeText(text);
    RunUntilIdle();
}

void WhenShown(Hwnd wake, std::function<void()> steps) {
    WhenIdle([wake, steps = std::move(steps)] {
        steps();
        // WM_NULL does nothing but wake the loop, so a loop whose dialog the steps ended can
        // notice and return.
        PostMessage(wake, WM_NULL);
    });
}

namespace {

// Each step schedules the next one from its own idle callback, so steps after one that opens a
// modal loop run inside that loop; the shared vector keeps the steps alive across callbacks.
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

ShownMessageBox ReadMessageBox(Hwnd box) {
    return {Cp932ToUtf8(GetWindowText(box)), Cp932ToUtf8(GetWindowText(GetDlgItem(box, kMessageBoxTextId)))};
}

bool AnswerMessageBox(Hwnd box, int button) {
    if (button == kDefaultButton) {
        PressKey(VK_RETURN);
        return true;
    }
    const Hwnd control = GetDlgItem(box, button);
    if (!control) return false;
    QueueClick(control);
    return true;
}

MessageBoxAnswers* MessageBoxAnswers::s_current = nullptr;

MessageBoxAnswers::MessageBoxAnswers(std::function<void(Hwnd box)> onShown, int button)
    : m_onShown(std::move(onShown)), m_button(button), m_outer(s_current) {
    s_current = this;
    SetMessageBoxShownHook(Shown);
}

MessageBoxAnswers::~MessageBoxAnswers() {
    s_current = m_outer;
    // Only the outermost answerer removes the hook on leaving.
    if (!s_current) SetMessageBoxShownHook(nullptr);
}

void MessageBoxAnswers::Shown(Hwnd box) {
    if (!s_current) return;
    if (s_current->m_onShown) s_current->m_onShown(box);
    // Falls back to Enter when the box lacks the chosen button, so the box still gets an answer.
    if (!AnswerMessageBox(box, s_current->m_button)) AnswerMessageBox(box);
}

}  // namespace platform::headless
