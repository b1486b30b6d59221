#pragma once
// Driving dialogs on the headless display as a user would, for tests and the
// screenshot tour: click a control, type into an edit, find a top-level
// window by its class, run steps inside the modal loops they meet, answer
// message boxes.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Hwnd.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/headless/Headless.h"

namespace platform::headless {

// Clicks control in its middle; the loop in charge takes the click when it
// next runs (a step that opens a modal window leaves it to that window's loop).
void QueueClick(Hwnd control);
// Clicks the tab of a tab control in its middle, as QueueClick does; false,
// with nothing done, when tabs is no tab control.
bool QueueTabClick(Hwnd tabs, int index);
// Clicks control in its middle and runs the loop until it is idle.
void ClickControl(Hwnd control);
// The same for the control id of dialog (nothing when there is none).
void ClickDialogItem(Hwnd dialog, int id);

// Replaces the text of an edit by typing: a click, select all, then the
// text typed (or Delete for an empty text), and runs the loop.
void TypeInto(Hwnd edit, std::string_view text);

// The topmost visible top-level window whose object is a T, or nullptr.
template <typename T>
T* TopLevelOf() {
    for (Hwnd top : VisibleTopLevels()) {
        if (auto* w = dynamic_cast<T*>(WindowFromHandle(top))) return w;
    }
    return nullptr;
}

// Runs steps the next time a loop waits for the user (a modal dialog just
// opened), then wakes the loop with a message to wake, so that a modal loop
// whose dialog the steps ended sees it and returns.
void WhenShown(Hwnd wake, std::function<void()> steps);

// Runs the steps one after the other, each once the loop in charge (a
// modal dialog's, or a message box's inside it) has nothing left to do;
// a step's own idle actions run before the next step.
void RunSteps(std::vector<std::function<void()>> steps);

// What a message box shows, in UTF-8.
struct ShownMessageBox {
    std::string caption;
    std::string text;
};
ShownMessageBox ReadMessageBox(Hwnd box);

// The button that Enter presses.
inline constexpr int kDefaultButton = 0;

// Answers a message box as a user does: a click on the button with this id
// (IDOK, IDCANCEL, IDYES or IDNO), or Enter for kDefaultButton; the box's
// loop takes the answer when it next runs. False, with nothing done, when
// the box has no such button.
bool AnswerMessageBox(Hwnd box, int button = kDefaultButton);

// While it lives, every message box shown is first handed to onShown (to
// note what it says or take its picture: it is painted by then), then
// answered with button where the box has it and with Enter where not. The
// answers it replaced apply again once it is gone; nested ones end in the
// reverse order of their start.
class MessageBoxAnswers {
public:
    explicit MessageBoxAnswers(std::function<void(Hwnd box)> onShown = {}, int button = kDefaultButton);
    ~MessageBoxAnswers();
    MessageBoxAnswers(const MessageBoxAnswers&) = delete;
    MessageBoxAnswers& operator=(const MessageBoxAnswers&) = delete;

private:
    static void Shown(Hwnd box);

    std::function<void(Hwnd box)> m_onShown;
    int m_button;
    MessageBoxAnswers* m_outer;
    static MessageBoxAnswers* s_current;
};

}  // namespace platform::headless
