#pragma once
// What the X11 backend keeps of one top-level window: the X window (its
// client area), the picture last presented, and what the window manager
// was told and has done. Private to the X11 backend.
#include <cstdint>

#include "platform/gfx/Geometry.h"
#include "platform/ui/Messages.h"

#include <X11/Xlib.h>

namespace platform {

struct X11Window {
    ::Window xwin = 0;
    ::Window ownerXwin = 0;
    GC gc = nullptr;
    Pixmap picture = 0;  // the last picture presented, also the background
    Size pictureSize;
    Rect client;
    uint32_t style = 0;
    uint32_t exStyle = 0;
    bool placed = false;
    bool owned = false;
    bool shown = false;
    bool modal = false;
    bool iconicReported = false;  // iconified by the window manager, not yet mapped again
    bool mapped = false;          // viewable, as the display last said
    int unmapsExpected = 0;

    // Windows without a caption are drop-down lists and balloons.
    bool HasCaption() const { return (style & WS_CAPTION) == WS_CAPTION; }
};

}  // namespace platform
