#pragma once
// What tests do with the headless backend: start it, put input into windows
// at client coordinates, run the loop until nothing is left, let virtual time
// pass, and take pictures of windows. Input, running and time work the same
// in a scripted session on a display (UiOptions::scripted).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/Surface.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowSystem.h"

namespace platform::headless {

// Starts the window system on the headless backend with a fresh virtual
// clock (installed as the process clock). False if already started with
// another backend or the Japanese fonts are missing.
bool Start(Size screen = {1024, 768}, std::string* error = nullptr);
void Stop();
void SetScreenSize(Size screen);
// The display resolution in dots per inch (96 at start; 120 is a large-font
// display).
void SetDpi(int dpi);

// Mouse input at client coordinates of hwnd, queued as the pointer would
// produce it: the message goes to the window that is really there (a popup
// on top, the capture window). Run the loop to deliver it.
void MouseMove(Hwnd hwnd, Point client);
void MouseDown(Hwnd hwnd, Point client, MouseButton button = MouseButton::Left);
void MouseUp(Hwnd hwnd, Point client, MouseButton button = MouseButton::Left);
// The pointer leaves the top-level window top in one jump (no move outside
// it is seen), as a display reports it.
void MouseLeave(Hwnd top);
// Move, down and up.
void Click(Hwnd hwnd, Point client, MouseButton button = MouseButton::Left);

// The close box in the caption of a top-level window (WM_SYSCOMMAND
// SC_CLOSE, whose default processing closes the window). Ignored while the
// window is disabled, as a real close box is.
void ClickCloseBox(Hwnd top);

// Keys go to the focus window. ch 0 derives the character from the key.
void KeyDown(int vk, char32_t ch = 0);
void KeyUp(int vk);
void PressKey(int vk);
// Types printable ASCII (with Shift where needed).
void TypeText(std::string_view text);

// Dispatches until no message, input, paint or due timer is left, running
// queued idle actions when it runs dry. WM_QUIT is noted, not passed on.
void RunUntilIdle();
// On a display: runs the loop until the display has been quiet for quietMs
// of real time (windows mapped by a window manager, exposures answered), at
// most a few seconds. Without a display the same as RunUntilIdle.
void WaitForDisplay(int quietMs = 300);
// Lets ms of virtual time pass, firing every timer when it falls due.
void AdvanceClock(uint64_t ms);
uint64_t Now();
// Runs action the next time a loop has nothing to do, e.g. to answer a
// modal dialog that a click opens.
void WhenIdle(std::function<void()> action);
bool QuitSeen();
int ExitCode();

// Pictures: a top-level window with its classic frame and caption, the
// client area of any window, or the whole screen with every visible window.
Surface WindowImage(Hwnd top);
Surface ClientImage(Hwnd hwnd);
Surface ScreenImage();
// The visible top-level windows, topmost first.
std::vector<Hwnd> VisibleTopLevels();
bool SaveWindowPng(Hwnd top, const std::string& path, std::string* error = nullptr);
bool SaveScreenPng(const std::string& path, std::string* error = nullptr);

// How often the warning sound has been given since the start.
int BeepCount();

// Stand-ins for other programs' top-level windows, for FindWindow.
uint64_t AddForeignWindow(std::string_view titleCp932);
int ForeignCloseCount(uint64_t id);

}  // namespace platform::headless
