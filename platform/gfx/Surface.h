#pragma once
// A 32-bit pixel buffer (0x00RRGGBB per pixel, rows top-down, no padding).
#include <cstdint>
#include <vector>

#include "platform/gfx/Color.h"
#include "platform/gfx/Geometry.h"

namespace platform {

class Surface {
public:
    Surface() = default;
    Surface(int width, int height, uint32_t fill = 0);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Rect Bounds() const { return {0, 0, m_width, m_height}; }
    bool IsEmpty() const { return m_width == 0 || m_height == 0; }

    // Keeps the pixels that still fit; new ones get fill.
    void Resize(int width, int height, uint32_t fill = 0);

    uint32_t* Row(int y) { return m_pixels.data() + static_cast<size_t>(y) * m_width; }
    const uint32_t* Row(int y) const { return m_pixels.data() + static_cast<size_t>(y) * m_width; }
    uint32_t* Data() { return m_pixels.data(); }
    const uint32_t* Data() const { return m_pixels.data(); }

    // Bounds-checked single pixel access; outside reads 0 and writes nothing.
    uint32_t PixelAt(int x, int y) const;
    void SetPixelAt(int x, int y, uint32_t pixel);
    Color ColorAt(int x, int y) const { return ColorOf(PixelAt(x, y)); }

    // Fills r clipped to the surface.
    void Fill(const Rect& r, uint32_t pixel);
    // Copies the rectangle src of from to (x, y), clipped on both sides.
    void CopyFrom(const Surface& from, const Rect& src, int x, int y);

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<uint32_t> m_pixels;
};

}  // namespace platform
