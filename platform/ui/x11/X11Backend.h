#pragma once
// The X11 backend: one X window per top-level window, the X window being the
// client area; the window manager draws caption and border. Xlib stays in
// X11Backend.cpp.
#include <memory>
#include <string>

#include "platform/ui/Backend.h"

namespace platform {

struct X11Options {
    std::string instanceName = "app";  // WM_CLASS, as given by the program
    std::string className = "App";
    // Driven by a script: a virtual clock, and the pointer and keyboard of
    // the display ignored.
    bool scripted = false;
};

class X11Backend : public Backend {
public:
    // Null with *error set when no display can be opened.
    static std::unique_ptr<Backend> Open(const X11Options& options, std::string* error);
};

}  // namespace platform
