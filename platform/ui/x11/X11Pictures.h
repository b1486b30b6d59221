#pragma once
// The picture behind each window: a pixmap of the window's size that holds
// what the program last presented and is the window's background, so that
// the display repaints an exposed window by itself. Private to the X11
// backend.
#include "platform/gfx/Surface.h"
#include "platform/ui/x11/X11Scale.h"
#include "platform/ui/x11/X11Window.h"

#include <X11/Xlib.h>

namespace platform {

class X11Pictures {
public:
    X11Pictures(Display* display, ::Window root, Visual* visual, int depth, const X11Scale& scale)
        : m_dpy(display), m_root(root), m_visual(visual), m_depth(depth), m_scale(scale) {}

    // An empty picture of the size, in program pixels.
    Pixmap Create(Size size) const;
    // Fills the window's whole picture with its GC's colour.
    void Clear(const X11Window& n) const;
    // A picture of the new size that keeps what fits of the old one.
    void Resize(X11Window& n, Size size) const;
    // The rectangle of the surface into the picture and onto the window.
    void Present(X11Window& n, const Surface& surface, const Rect& rect) const;

private:
    // Pixels (0x00RRGGBB rows) from (srcX, srcY) into the window's picture at target.
    void PutPixels(X11Window& n, const uint32_t* pixels, int width, int height, int srcX, int srcY,
                   const Rect& target) const;

    Display* m_dpy;
    ::Window m_root;
    Visual* m_visual;
    int m_depth;
    const X11Scale& m_scale;
};

}  // namespace platform
