#pragma once
// The window functions the program calls, addressed by handle. A handle that
// names no window (never did, or was destroyed) makes them do nothing and
// return 0, false or an empty value.
#include <string>
#include <string_view>

#include "platform/ui/Messages.h"
#include "platform/ui/Window.h"

namespace platform {

// Synchronous: runs the window's handler and returns its result.
LResult SendMessage(Hwnd hwnd, uint32_t message, WParam wParam = 0, LParam lParam = 0);
// Queued after every message posted before it. Posting to kNoWindow queues a
// message for the loop itself. WM_CLOSE may go to another program's window
// found by FindWindow.
bool PostMessage(Hwnd hwnd, uint32_t message, WParam wParam = 0, LParam lParam = 0);

bool IsWindow(Hwnd hwnd);
Window* WindowFromHandle(Hwnd hwnd);
bool DestroyWindow(Hwnd hwnd);

// Returns whether the window was visible before.
bool ShowWindow(Hwnd hwnd, int command);
// True when the window and all its ancestors are visible.
bool IsWindowVisible(Hwnd hwnd);
// Returns whether the window was disabled before.
bool EnableWindow(Hwnd hwnd, bool enable);
bool IsWindowEnabled(Hwnd hwnd);
bool SetWindowPos(Hwnd hwnd, Hwnd insertAfter, int x, int y, int cx, int cy, uint32_t flags);
bool MoveWindow(Hwnd hwnd, int x, int y, int width, int height, bool repaint);

Hwnd GetParent(Hwnd hwnd);
Hwnd GetOwner(Hwnd hwnd);
// The top-level window that contains hwnd (hwnd itself for a top-level).
Hwnd GetTopLevel(Hwnd hwnd);
// The top of the chain of owners above hwnd's top-level window (that window
// itself when nothing owns it).
Hwnd GetRootOwner(Hwnd hwnd);
bool IsChild(Hwnd parent, Hwnd hwnd);
// Children in z-order, topmost first.
std::vector<Hwnd> GetChildren(Hwnd hwnd);
int GetDlgCtrlID(Hwnd hwnd);
Hwnd GetDlgItem(Hwnd parent, int id);
uint32_t GetWindowStyle(Hwnd hwnd);
uint32_t GetWindowExStyle(Hwnd hwnd);
// Changes style bits; visibility and enabling go through their functions.
void SetWindowStyle(Hwnd hwnd, uint32_t style);
const WindowClass* GetWindowClass(Hwnd hwnd);

// Texts are CP932. Both go through WM_SETTEXT / WM_GETTEXT.
bool SetWindowText(Hwnd hwnd, std::string_view text);
std::string GetWindowText(Hwnd hwnd);

// Screen coordinates.
Rect GetWindowRect(Hwnd hwnd);
// Client coordinates: (0, 0, width, height).
Rect GetClientRect(Hwnd hwnd);
Point ClientToScreen(Hwnd hwnd, Point p);
Point ScreenToClient(Hwnd hwnd, Point p);
// From the client coordinates of one window to another's; kNoWindow means
// the screen.
Point MapWindowPoint(Hwnd from, Hwnd to, Point p);
Rect MapWindowRect(Hwnd from, Hwnd to, const Rect& r);
// The window rectangle a window of these styles needs around client.
Rect AdjustWindowRect(const Rect& client, uint32_t style, uint32_t exStyle);
// What creates a top-level window of these styles whose client area is
// client (screen coordinates), owned by owner.
CreateParams TopLevelParams(const WindowClass& windowClass, uint32_t style, uint32_t exStyle, std::string title,
                            const Rect& client, Hwnd owner = kNoWindow);
// Thickness of the frame on each side (left, top, right, bottom).
Rect FrameInsets(uint32_t style, uint32_t exStyle);
int GetSystemMetrics(int index);
// The display's logical dots per inch (96 before the window system starts).
int GetDisplayDpi();
uint32_t GetDoubleClickTime();

// Painting: rect in client coordinates, null for the whole client area.
bool InvalidateRect(Hwnd hwnd, const Rect* rect, bool erase);
// Sends WM_PAINT at once if the window has something to paint.
bool UpdateWindow(Hwnd hwnd);

// Focus, activation and capture.
Hwnd SetFocus(Hwnd hwnd);
Hwnd GetFocus();
Hwnd SetActiveWindow(Hwnd hwnd);
Hwnd GetActiveWindow();
Hwnd SetCapture(Hwnd hwnd);
bool ReleaseCapture();
Hwnd GetCapture();
// The deepest enabled visible window under a screen point.
Hwnd WindowFromPoint(Point screen);

// Timers deliver WM_TIMER with the id in wParam; setting an id again
// restarts it. Returns id, or 0 when the window does not exist.
uintptr_t SetTimer(Hwnd hwnd, uintptr_t id, uint32_t elapseMs);
bool KillTimer(Hwnd hwnd, uintptr_t id);

// High bit set while the key is down, low bit the toggle state.
int16_t GetKeyState(int virtualKey);

// The warning sound that tells the user an input was refused. Every type
// sounds the display's bell; false when no window system runs.
bool MessageBeep(uint32_t type = 0);

// The desktop's text selections: the clipboard of copy and paste, and the
// primary selection that selecting text sets and a middle click pastes.
enum class Selection { Clipboard = 0, Primary = 1 };
// A selection's text in UTF-8; false when it holds no text. Without a
// display the texts stay inside the process.
void SetSelectionText(Selection which, const std::string& utf8);
bool GetSelectionText(Selection which, std::string* utf8);

// Where an input method shows the text being composed for the focused
// control: the caret's top in the control's client area and its height.
void SetTextInputSpot(Hwnd control, Point client, int lineHeight);

// A top-level window whose caption is exactly title (CP932): one of ours
// first, else another program's (X11 only).
Hwnd FindWindow(std::string_view title);

}  // namespace platform
