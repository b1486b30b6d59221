#pragma once
// Program pixels and display pixels: on a display of high resolution each
// program pixel is a square of scale x scale display pixels. Also the
// display's resolution, as the desktop configured it. Private to the X11
// backend.
#include "platform/gfx/Geometry.h"
#include "platform/gfx/Surface.h"

#include <X11/Xlib.h>

namespace platform {

class X11Scale {
public:
    explicit X11Scale(int scale) : m_scale(scale) {}

    int Factor() const { return m_scale; }

    // Program pixels to display pixels and back.
    int Dev(int v) const { return v * m_scale; }
    Rect DevRect(const Rect& r) const { return {Dev(r.left), Dev(r.top), Dev(r.right), Dev(r.bottom)}; }
    int Logical(int v) const { return v >= 0 ? v / m_scale : -((-v + m_scale - 1) / m_scale); }
    Point LogicalPoint(int x, int y) const { return {Logical(x), Logical(y)}; }
    // The program pixels that cover the rectangle: its edges rounded outwards.
    Rect LogicalCover(const Rect& r) const {
        return {Logical(r.left), Logical(r.top), -Logical(-r.right), -Logical(-r.bottom)};
    }

    // Each program pixel of r as a square of scale x scale display pixels.
    Surface Magnified(const Surface& surface, const Rect& r) const;

private:
    int m_scale;
};

// The display's text resolution (Xft.dpi), else its physical one where that
// is plainly not 96; 96 otherwise.
int ReadDisplayDpi(Display* display, int screen);

}  // namespace platform
