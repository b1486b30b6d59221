#pragma once
// The pointer and keyboard events of X11 as the window system's input
// events: buttons and motion in program pixels, keys as virtual keys and
// the characters they type. Private to the X11 backend.
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/WindowSystem.h"
#include "platform/ui/x11/X11Scale.h"

#include <X11/Xlib.h>

namespace platform {

// The virtual key of a key symbol; 0 for a key the program does not use.
int VirtualKeyOf(KeySym sym);

// A button press or release (left, middle, right), a motion or the pointer
// leaving, seen in the top-level window `top`; none for other buttons (the
// wheel) and events.
std::optional<InputEvent> MouseInputOf(const XEvent& e, const X11Scale& scale, Hwnd top);

// A key and the UTF-8 text it types: a key with one character is one event;
// text of several characters (an input method's commit) follows the key as
// characters of their own.
std::vector<InputEvent> KeyInputsOf(KeySym sym, const std::string& utf8, bool down);

}  // namespace platform
