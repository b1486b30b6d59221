#pragma once
// The message loop: posted messages first, then input, then painting, then
// timers. Modal loops nest inside handlers.
#include "platform/ui/Messages.h"

namespace platform {

// Waits for the next message; false when it is WM_QUIT.
bool GetMessage(Message& message);
// Takes the next message if there is one (WM_QUIT included), never waits.
bool PeekMessage(Message& message);
// Key downs that make characters post WM_CHAR.
void TranslateMessage(const Message& message);
LResult DispatchMessage(const Message& message);
// Offers a message to PreTranslateMessage of its window and ancestors.
bool PreTranslateMessage(Message& message);

void PostQuitMessage(int exitCode);
// Destroying the main window ends the message loop.
void SetMainWindow(Hwnd hwnd);
Hwnd GetMainWindow();

// Runs until WM_QUIT and returns its exit code.
int RunMessageLoop();
// Runs a modal loop for window: its owner is disabled meanwhile and enabled
// again at the end. Returns the result given to EndModalLoop, or -1 when the
// window was destroyed or the application quits (WM_QUIT is posted again for
// the outer loop).
int RunModalLoop(Hwnd window);
void EndModalLoop(Hwnd window, int result);
bool IsInModalLoop(Hwnd window);
// The window of the innermost modal loop still running; kNoWindow outside.
Hwnd InnermostModalWindow();

}  // namespace platform
