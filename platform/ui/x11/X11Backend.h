#pragma once
// The X11 backend: one X window per top-level window, the X window being the
// client area; the window manager draws caption and border. Xlib stays in
// this folder: X11Backend.cpp keeps the windows and the event loop, and
// hands each other role to a file of its own (atoms, scaling, window-manager
// hints, input events, the pictures behind the windows, other clients'
// windows, selections, text input).
#include <memory>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/Backend.h"

namespace platform {

struct X11Options {
    std::string instanceName = "app";  // WM_CLASS, as given by the program
    std::string className = "App";
    // _NET_WM_ICON of every window: width, height and 0xAARRGGBB pixels of
    // each image; empty for none.
    std::vector<uint32_t> icon;
    // Display pixels per program pixel, each way; 0: by the display's
    // resolution (WindowScaleForDpi).
    int scale = 0;
    // Driven by a script: a virtual clock, and the pointer and keyboard of
    // the display ignored.
    bool scripted = false;
};

// 1 below 144 dpi; above, the nearest whole number to dpi / 96 (2 at 144 and
// 192 dpi, 3 at 288).
int WindowScaleForDpi(int dpi);

class X11Backend : public Backend {
public:
    // Null with *error set when no display can be opened.
    static std::unique_ptr<Backend> Open(const X11Options& options, std::string* error);
};

}  // namespace platform
