#pragma once
// What the window system tells an accessibility layer, when one listens:
// focus and activation as they change, windows shown, hidden and destroyed,
// and every message a window handled (its state may have changed with it).
// Nothing is done while no listener is set. Also what an accessibility
// layer asks of the window system and its display.
#include <vector>

#include "platform/ui/Hwnd.h"
#include "platform/ui/WaitSource.h"

namespace platform {

enum class WindowEvent {
    Focus,           // hwnd took the keyboard focus
    Activate,        // hwnd became the active top-level window
    Deactivate,      // hwnd stopped being the active top-level window
    Shown,
    Hidden,
    Destroyed,
    Handled,         // hwnd handled a message
};

class WindowEventListener {
public:
    virtual ~WindowEventListener() = default;
    virtual void OnWindowEvent(WindowEvent event, Hwnd hwnd) = 0;
};

// One listener; null removes it.
void SetWindowEventListener(WindowEventListener* listener);
bool HasWindowEventListener();
void NotifyWindowEvent(WindowEvent event, Hwnd hwnd);

// The top-level windows, topmost first.
std::vector<Hwnd> TopLevelWindows();
// A source served within the display's wait (null: none); false when the
// window system runs without a display.
bool SetDisplayWaitSource(WaitSource* source);
// Display pixels per program pixel, each way.
int DisplayPixelScale();

}  // namespace platform
