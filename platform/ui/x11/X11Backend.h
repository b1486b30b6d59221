#pragma once
// The X11 backend: one X window per top-level window, the X window being the
// client area; the window manager draws caption and border. Xlib stays in
// X11Backend.cpp.
#include <memory>
#include <string>

#include "platform/ui/Backend.h"

namespace platform {

class X11Backend : public Backend {
public:
    // Null with *error set when no display can be opened.
    static std::unique_ptr<Backend> Open(std::string* error);
};

}  // namespace platform
