/*
 * Implements the device context: drawing calls turn logical coordinates into surface coordinates
 * by adding the origin, then write only inside each rectangle of the clip list. Attach and
 * IntersectClipRect keep that list inside the surface. Most shapes, lines and edges reduce to
 * FillRect. Text is converted from CP932 to code points, each glyph is blended by coverage at the
 * baseline, and an underline or strike-out is added after. Setters return the previous value for
 * save-and-restore. MemoryDc aims the context at the selected bitmap's surface, falling back to
 * its own 1 x 1 bitmap.
 */
#include "platform/gfx/Dc.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/text/Cp932.h"

namespace platform {

Dc::Dc(Surface* target) {
    // A new context clips to the whole surface; with a null target it stays detached and draws
    // nothing.
    if (target) Attach(target, {0, 0}, {target->Bounds()});
}

void Dc::Attach(Surface* target, Point origin, std::vector<Rect> clip) {
    m_target = target;
    m_origin = origin;
    m_clip.clear();
    if (!target) return;
    // Each clip rectangle is cut to the surface and empty ones are dropped; an empty list blocks
    // all drawing.
    for (const Rect& r : clip) {
        Rect c = r.Intersect(target->Bounds());
        if (!c.IsEmpty()) m_clip.push_back(c);
    }
}

Point Dc::SetOrigin(Point origin) {
    Point old = m_origin;
    m_origin = origin;
    return old;
}

void Dc::IntersectClipRect(const Rect& r) {
    // r is logical while the clip is in surface coordinates, hence the conversion; pieces that no
    // longer overlap are removed, so clipping only shrinks.
    Rect s = ToSurface(r);
    std::vector<Rect> next;
    for (const Rect& c : m_clip) {
        Rect i = c.Intersect(s);
        if (!i.IsEmpty()) next.push_back(i);
    }
    m_clip = std::move(next);
}

Rect Dc::ClipBox() const {
    Rect box;
    for (const Rect& c : m_clip) box = box.Union(c);
    // The union is built in surface coordinates and moved back by the origin to report logical
    // ones.
    return box.Offset(-m_origin.x, -m_origin.y);
}

Color Dc::SetTextColor(Color c) { return std::exchange(m_textColor, c); }
Color Dc::SetBkColor(Color c) { return std::exchange(m_bkColor, c); }
int Dc::SetBkMode(int mode) { return std::exchange(m_bkMode, mode); }
Color Dc::SetPenColor(Color c) { return std::exchange(m_penColor, c); }
const Font* Dc::SelectFont(const Font* font) { return std::exchange(m_font, font); }

const Palette* Dc::SelectPalette(const Palette* palette, bool) { return std::exchange(m_palette, palette); }

void Dc::FillSurfaceRect(const Rect& r, uint32_t pixel) {
    // The caller passes r already in surface coordinates; it is filled once per clip rectangle.
    for (const Rect& c : m_clip) m_target->Fill(r.Intersect(c), pixel);
}

void Dc::FillRect(const Rect& r, Color c) {
    if (m_target) FillSurfaceRect(ToSurface(r), PixelOf(c));
}

void Dc::FrameRect(const Rect& r, Color c) {
    if (r.IsEmpty()) return;
    FillRect({r.left, r.top, r.right, r.top + 1}, c);
    FillRect({r.left, r.bottom - 1, r.right, r.bottom}, c);
    FillRect({r.left, r.top, r.left + 1, r.bottom}, c);
    FillRect({r.right - 1, r.top, r.right, r.bottom}, c);
}

void Dc::Rectangle(const Rect& r, Color fill) {
    // The fill is inset one pixel so the frame drawn next in the pen colour covers the border
    // exactly.
    FillRect(r.Inflate(-1, -1), fill);
    FrameRect(r, m_penColor);
}

void Dc::SetPixel(int x, int y, Color c) { FillRect({x, y, x + 1, y + 1}, c); }

Color Dc::GetPixel(int x, int y) const {
    if (!m_target) return 0;
    return m_target->ColorAt(x + m_origin.x, y + m_origin.y);
}

void Dc::LineTo(int x, int y) {
    // The pen moves to the end point even without a surface, so the next LineTo continues from
    // here.
    int x0 = m_pen.x, y0 = m_pen.y;
    m_pen = {x, y};
    if (!m_target) return;
    if (y0 == y) {  // the common cases as one fill
        // One fill that includes the start and excludes the end in either direction: from x0 = 2
        // to x = 5 the span is [2, 5); from 5 to 2 it is [3, 6), pixels 5 down to 3. Equal points
        // draw nothing.
        if (x0 != x) FillRect({std::min(x0, x + 1), y, std::max(x0 + 1, x), y + 1}, m_penColor);
        return;
    }
    if (x0 == x) {
        FillRect({x, std::min(y0, y + 1), x + 1, std::max(y0 + 1, y)}, m_penColor);
        return;
    }
    // Otherwise an integer Bresenham walk: err carries both axes' error, each step moves x, y or
    // both, and the loop stops on reaching (x, y) before plotting it.
    int dx = std::abs(x - x0), sx = x0 < x ? 1 : -1;
    int dy = -std::abs(y - y0), sy = y0 < y ? 1 : -1;
    int err = dx + dy;
    while (!(x0 == x && y0 == y)) {
        SetPixel(x0, y0, m_penColor);
        int e2 = 2 * err;
        if (e2 >= dy) err += dy, x0 += sx;
        if (e2 <= dx) err += dx, y0 += sy;
    }
}

void Dc::Draw3dRect(const Rect& r, Color topLeft, Color bottomRight) {
    if (r.IsEmpty()) return;
    // The top and left edges stop one pixel short, so the bottom-right colour owns the top-right
    // and bottom-left corners.
    FillRect({r.left, r.top, r.right - 1, r.top + 1}, topLeft);
    FillRect({r.left, r.top, r.left + 1, r.bottom - 1}, topLeft);
    FillRect({r.right - 1, r.top, r.right, r.bottom}, bottomRight);
    FillRect({r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
}

void Dc::DrawEdge(Rect* rect, unsigned edge, unsigned flags) {
    Rect r = *rect;
    // Paints one edge kind on the sides in flags, top and left in tl, bottom and right in br; mono
    // uses window text for both, flat the shadow colour.
    auto side = [&](unsigned bdr, Color tl, Color br) {
        if (!(edge & bdr)) return false;
        if (flags & BF_MONO) tl = br = GetSysColor(SysColor::WindowText);
        else if (flags & BF_FLAT) tl = br = GetSysColor(SysColor::Shadow);
        if (flags & BF_TOP) FillRect({r.left, r.top, r.right, r.top + 1}, tl);
        if (flags & BF_LEFT) FillRect({r.left, r.top, r.left + 1, r.bottom}, tl);
        if (flags & BF_BOTTOM) FillRect({r.left, r.bottom - 1, r.right, r.bottom}, br);
        if (flags & BF_RIGHT) FillRect({r.right - 1, r.top, r.right, r.bottom}, br);
        return true;
    };
    // Moves r in one pixel on each flagged side so the inner ring lands just inside the outer one.
    auto shrink = [&] {
        if (flags & BF_LEFT) ++r.left;
        if (flags & BF_TOP) ++r.top;
        if (flags & BF_RIGHT) --r.right;
        if (flags & BF_BOTTOM) --r.bottom;
    };
    Color light = GetSysColor(SysColor::Light), dark = GetSysColor(SysColor::DarkShadow);
    Color hi = GetSysColor(SysColor::Highlight), shadow = GetSysColor(SysColor::Shadow);
    // Both kinds of each edge are drawn when both are asked for.
    const bool raisedOuter = side(BDR_RAISEDOUTER, light, dark);
    // With both outer kinds set, the sunken pass paints over the raised one's pixels; the ring
    // still shrinks only once.
    const bool sunkenOuter = side(BDR_SUNKENOUTER, shadow, hi);
    if (raisedOuter || sunkenOuter) shrink();
    const bool raisedInner = side(BDR_RAISEDINNER, hi, shadow);
    const bool sunkenInner = side(BDR_SUNKENINNER, dark, light);
    if (raisedInner || sunkenInner) shrink();
    // The middle is filled inside whatever r has shrunk to, in the window background for mono and
    // the face colour otherwise.
    if (flags & BF_MIDDLE) FillRect(r, GetSysColor((flags & BF_MONO) ? SysColor::WindowBg : SysColor::Face));
    if (flags & BF_ADJUST) *rect = r;
}

void Dc::DrawFocusRect(const Rect& r) {
    if (!m_target || r.IsEmpty()) return;
    auto invert = [&](int x, int y) {
        // The pixel bits are flipped directly in surface format; a pixel outside every clip
        // rectangle is left alone.
        Point p{x + m_origin.x, y + m_origin.y};
        for (const Rect& c : m_clip) {
            if (c.Contains(p)) {
                m_target->Row(p.y)[p.x] ^= 0x00FFFFFF;
                return;
            }
        }
    };
    // Each outline pixel once, a checkerboard along the edges.
    auto dot = [&](int x, int y) {
        // Parity is counted from the rectangle's top-left, so the pattern does not depend on where
        // r is placed.
        if (((x - r.left) + (y - r.top)) % 2 == 0) invert(x, y);
    };
    for (int x = r.left; x < r.right; ++x) {
        dot(x, r.top);
        // The checks keep a one-pixel-high or one-pixel-wide rectangle from inverting the same
        // pixels twice, which would cancel them.
        if (r.bottom - 1 > r.top) dot(x, r.bottom - 1);
    }
    for (int y = r.top + 1; y < r.bottom - 1; ++y) {
        dot(r.left, y);
        if (r.right - 1 > r.left) dot(r.right - 1, y);
    }
}

bool Dc::BitBlt(int x, int y, int w, int h, const Dc& src, int sx, int sy) {
    if (!m_target || !src.m_target || w <= 0 || h <= 0) return false;
    // Only pixels inside the source surface move; the rest stay untouched.
    Rect from = Rect::FromSize(sx + src.m_origin.x, sy + src.m_origin.y, w, h);
    // The source rectangle is cut to the source surface; dx and dy map source surface coordinates
    // to destination surface coordinates.
    Rect valid = from.Intersect(src.m_target->Bounds());
    int dx = x + m_origin.x - from.left, dy = y + m_origin.y - from.top;
    Rect dest = valid.Offset(dx, dy);
    if (m_target == src.m_target) {
        // On a shared surface the pixels are copied first so overlapping areas read original
        // pixels, not ones already moved.
        Surface copy = *src.m_target;
        for (const Rect& c : m_clip) {
            Rect d = dest.Intersect(c);
            m_target->CopyFrom(copy, d.Offset(-dx, -dy), d.left, d.top);
        }
        return true;
    }
    for (const Rect& c : m_clip) {
        Rect d = dest.Intersect(c);
        if (!d.IsEmpty()) m_target->CopyFrom(*src.m_target, d.Offset(-dx, -dy), d.left, d.top);
    }
    return true;
}

int Dc::StretchDIBits(int xDst, int yDst, int wDst, int hDst, int xSrc, int ySrc, int wSrc, int hSrc,
                      const PackedDib& dib) {
    if (!dib.IsValid() || wDst != wSrc || hDst != hSrc || wDst <= 0 || hDst <= 0) return 0;
    // Converts ySrc to a row from the top: a bottom-up DIB of height 100 with ySrc 10 and hSrc 20
    // starts at row 100 - 10 - 20 = 70.
    int top = dib.IsTopDown() ? ySrc : dib.Height() - ySrc - hSrc;
    Rect src = Rect::FromSize(xSrc, top, wSrc, hSrc);
    if (m_target) {
        for (const Rect& c : m_clip) dib.Draw(*m_target, xDst + m_origin.x, yDst + m_origin.y, src, c);
    }
    // Counts the source rows inside the DIB, whether or not a surface or clip let any be drawn.
    return src.Intersect({0, 0, dib.Width(), dib.Height()}).Height();
}

FontFace* Dc::Face() const {
    const Font* font = m_font ? m_font : &DefaultGuiFont();
    return font->Face();
}

void Dc::DrawGlyph(const Glyph& g, int penX, int baseline, uint32_t pixel) {
    Rect box = Rect::FromSize(penX + g.left, baseline - g.top, g.width, g.height);
    const uint32_t sr = (pixel >> 16) & 0xFF, sg = (pixel >> 8) & 0xFF, sb = pixel & 0xFF;
    for (const Rect& c : m_clip) {
        Rect d = box.Intersect(c);
        for (int y = d.top; y < d.bottom; ++y) {
            // cov is offset so that cov[x] is coverage[(y - box.top) * width + (x - box.left)],
            // indexed directly by surface x.
            const uint8_t* cov = g.coverage.data() + static_cast<size_t>(y - box.top) * g.width - box.left;
            uint32_t* out = m_target->Row(y);
            for (int x = d.left; x < d.right; ++x) {
                uint32_t a = cov[x];
                if (a == 0) continue;
                if (a == 255) {
                    out[x] = pixel;
                    continue;
                }
                uint32_t p = out[x];
                uint32_t r = ((p >> 16) & 0xFF) * (255 - a) + sr * a;
                uint32_t gr = ((p >> 8) & 0xFF) * (255 - a) + sg * a;
                uint32_t b = (p & 0xFF) * (255 - a) + sb * a;
                // Adding 127 before dividing by 255 rounds to nearest: a = 128 of white over black
                // gives (255 * 128 + 127) / 255 = 128.
                out[x] = ((r + 127) / 255 << 16) | ((gr + 127) / 255 << 8) | ((b + 127) / 255);
            }
        }
    }
}

bool Dc::TextOut(int x, int y, std::string_view text) {
    FontFace* face = Face();
    if (!face || !m_target) return false;
    std::u32string chars = Cp932ToUtf32(text);
    const FontMetrics& m = face->Metrics();
    int penX = x + m_origin.x;
    int top = y + m_origin.y;
    // The background box (text extent by font height) is filled first so the glyphs blend over the
    // background colour.
    if (m_bkMode == OPAQUE) {
        Size extent = GetTextExtentPoint(text);
        FillSurfaceRect(Rect::FromSize(penX, top, extent.cx, extent.cy), PixelOf(m_bkColor));
    }
    uint32_t pixel = PixelOf(m_textColor);
    int startX = penX;
    for (char32_t ch : chars) {
        const Glyph& g = face->GlyphFor(ch);
        DrawGlyph(g, penX, top + m.ascent, pixel);
        penX += g.advance;
    }
    const Font* font = m_font ? m_font : &DefaultGuiFont();
    // Both lines span from the start to the final pen position: underline one pixel below the
    // baseline, strike-out a third of the ascent above it, top + 8 for ascent 12.
    if (font->Log().underline) FillSurfaceRect({startX, top + m.ascent + 1, penX, top + m.ascent + 2}, pixel);
    if (font->Log().strikeOut) {
        int mid = top + m.ascent - m.ascent / 3;
        FillSurfaceRect({startX, mid, penX, mid + 1}, pixel);
    }
    return true;
}

Size Dc::GetTextExtentPoint(std::string_view text) const {
    FontFace* face = Face();
    if (!face) return {};
    int width = 0;
    // Width sums glyph advances, matching how TextOut moves the pen; height is the font height.
    for (char32_t ch : Cp932ToUtf32(text)) width += face->GlyphFor(ch).advance;
    return {width, face->Metrics().height};
}

TextMetrics Dc::GetTextMetrics() const {
    TextMetrics tm;
    tm.digitizedAspectX = tm.digitizedAspectY = m_dpi;
    const Font* font = m_font ? m_font : &DefaultGuiFont();
    FontFace* face = font->Face();
    if (!face) return tm;
    const FontMetrics& m = face->Metrics();
    tm.height = m.height;
    tm.ascent = m.ascent;
    tm.descent = m.descent;
    tm.internalLeading = m.internalLeading;
    tm.externalLeading = m.externalLeading;
    tm.aveCharWidth = m.aveCharWidth;
    tm.maxCharWidth = m.maxCharWidth;
    // Weights from 600 up report as bold, all others as normal.
    tm.weight = font->Log().weight >= 600 ? FW_BOLD : FW_NORMAL;
    tm.fixedPitch = m.fixedPitch;
    return tm;
}

// Starts on its own 1 x 1 bitmap so drawing before any selection has a target.
MemoryDc::MemoryDc() { Attach(&m_initial.Pixels(), {0, 0}, {m_initial.Pixels().Bounds()}); }

Bitmap* MemoryDc::SelectBitmap(Bitmap* bitmap) {
    Bitmap* previous = m_bitmap;
    m_bitmap = bitmap;
    Surface* target = bitmap ? &bitmap->Pixels() : &m_initial.Pixels();
    // The origin is kept while the clip resets to the whole new surface; a null bitmap returns to
    // the initial one.
    Attach(target, Origin(), {target->Bounds()});
    return previous;
}

}  // namespace platform
