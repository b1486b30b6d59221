#pragma once
// Device contexts of windows: the paint context of WM_PAINT and the plain
// window context. Both draw into the top-level window's surface, offset to
// the window's client area and clipped to what of it is visible. What they
// draw reaches the screen when they are released.
#include "platform/gfx/Dc.h"
#include "platform/ui/Hwnd.h"

namespace platform {

// BeginPaint in the constructor, EndPaint in the destructor.
class PaintDc : public Dc {
public:
    explicit PaintDc(Hwnd hwnd);
    ~PaintDc() override;
    // The part being painted, client coordinates.
    const Rect& PaintRect() const { return m_paint; }

private:
    Hwnd m_hwnd;
    Rect m_paint;
};

// GetDC in the constructor, ReleaseDC in the destructor.
class WindowDc : public Dc {
public:
    explicit WindowDc(Hwnd hwnd);
    ~WindowDc() override;

private:
    Hwnd m_hwnd;
};

}  // namespace platform
