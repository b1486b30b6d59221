/*
 * Holds a row-major pixel grid and keeps every access inside it. Single-pixel reads and writes
 * check bounds, while Fill and CopyFrom clip their rectangles first. Resize builds a new surface
 * and copies the old one into it through CopyFrom.
 */
#include "platform/gfx/Surface.h"

#include <algorithm>
#include <cstring>

namespace platform {

Surface::Surface(int width, int height, uint32_t fill)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)),
      m_pixels(static_cast<size_t>(m_width) * m_height, fill) {}

void Surface::Resize(int width, int height, uint32_t fill) {
    Surface next(width, height, fill);
    next.CopyFrom(*this, Bounds(), 0, 0);
    *this = std::move(next);
}

uint32_t Surface::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return 0;
    return Row(y)[x];
}

void Surface::SetPixelAt(int x, int y, uint32_t pixel) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    Row(y)[x] = pixel;
}

void Surface::Fill(const Rect& r, uint32_t pixel) {
    Rect c = r.Intersect(Bounds());
    for (int y = c.top; y < c.bottom; ++y) std::fill_n(Row(y) + c.left, c.Width(), pixel);
}

void Surface::CopyFrom(const Surface& from, const Rect& src, int x, int y) {
    Rect s = src.Intersect(from.Bounds());
    x += s.left - src.left;
    y += s.top - src.top;
    // Shifting the destination by what clipping cut from src keeps the pixels aligned: src left -2
    // clipped to 0, with x = -3, gives x = -1, d.left 0 and sx = 1.
    Rect d = Rect::FromSize(x, y, s.Width(), s.Height()).Intersect(Bounds());
    if (d.IsEmpty()) return;
    int sx = s.left + (d.left - x);
    int sy = s.top + (d.top - y);
    for (int row = 0; row < d.Height(); ++row) {
        std::memmove(Row(d.top + row) + d.left, from.Row(sy + row) + sx, d.Width() * sizeof(uint32_t));
    }
}

}  // namespace platform
