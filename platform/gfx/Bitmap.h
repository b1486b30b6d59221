#pragma once
// A bitmap object that a memory device context can select: a surface of its
// own. Compatible bitmaps and bitmaps loaded from packed DIBs are both this.
#include "platform/gfx/PackedDib.h"
#include "platform/gfx/Surface.h"

namespace platform {

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Color fill = 0) : m_surface(width, height, PixelOf(fill)) {}

    // Decodes a packed DIB; pixels the data leaves undefined are black.
    // Returns an empty bitmap for an invalid or too large DIB.
    static Bitmap FromDib(const PackedDib& dib);

    int Width() const { return m_surface.Width(); }
    int Height() const { return m_surface.Height(); }
    bool IsEmpty() const { return m_surface.IsEmpty(); }
    Surface& Pixels() { return m_surface; }
    const Surface& Pixels() const { return m_surface; }

private:
    Surface m_surface;
};

}  // namespace platform
