/*
 * Provides the drawing toolkit the art is made from: colour helpers, signed-distance shapes built
 * as closures and combined by union, intersection, inset and shift, and a Canvas that paints them
 * onto a platform Surface with antialiased edges. A shape returns a distance that is negative
 * inside and positive outside; Fill turns the pixel-wide band around zero into coverage, and Blend
 * mixes the paint into the pixel by that amount. Shadow, Outline and Bevel use the same distance
 * in other ways, and text goes through a platform Dc after converting UTF-8 to CP932. Fonts are
 * cached by height, weight and pitch for the whole run.
 */
#include "tools/artgen/Canvas.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>

#include "platform/gfx/Dc.h"
#include "platform/text/Cp932.h"

namespace artgen {

using platform::Rect;

Rgbf ToRgbf(platform::Color c) {
    return {float(platform::RedOf(c)), float(platform::GreenOf(c)), float(platform::BlueOf(c))};
}

Rgbf Mix(Rgbf a, Rgbf b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgbf Scale(Rgbf c, float k) { return {c.r * k, c.g * k, c.b * k}; }

Sdf RoundRectSdf(float left, float top, float right, float bottom, float radius) {
    float cx = (left + right) / 2, cy = (top + bottom) / 2;
    // Half-extents of the rectangle shrunk by the radius; the radius is taken off again at the
    // end, which rounds the corners.
    float hx = (right - left) / 2 - radius, hy = (bottom - top) / 2 - radius;
    return [=](float x, float y) {
        float qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
        float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
        // Distance to the corner region outside, plus the negative distance to the nearest side
        // inside.
        return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
    };
}

Sdf EllipseSdf(float cx, float cy, float rx, float ry) {
    return [=](float x, float y) {
        float px = (x - cx) / rx, py = (y - cy) / ry;
        float f = px * px + py * py - 1.0f;
        float gx = 2 * px / rx, gy = 2 * py / ry;
        float grad = std::sqrt(gx * gx + gy * gy);
        // The implicit value divided by its gradient length: exact on the boundary, approximate
        // away from it; at the centre the gradient vanishes and minus the smaller radius is
        // returned.
        return grad > 1e-6f ? f / grad : -std::min(rx, ry);
    };
}

Sdf CapsuleSdf(float x1, float y1, float x2, float y2, float radius) {
    return [=](float x, float y) {
        float px = x - x1, py = y - y1, dx = x2 - x1, dy = y2 - y1;
        float len2 = dx * dx + dy * dy;
        // Projection onto the segment, clamped to its ends; a zero-length segment acts as a circle
        // around the first point.
        float t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f) : 0.0f;
        float ex = px - dx * t, ey = py - dy * t;
        return std::sqrt(ex * ex + ey * ey) - radius;
    };
}

Sdf Union(Sdf a, Sdf b) {
    return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}

Sdf Intersection(Sdf a, Sdf b) {
    return [=](float x, float y) { return std::max(a(x, y), b(x, y)); };
}

Sdf Inset(Sdf shape, float by) {
    // A positive amount shrinks the shape, a negative one grows it.
    return [=](float x, float y) { return shape(x, y) + by; };
}

Sdf Shifted(Sdf shape, float dx, float dy) {
    // Sampling at (x - dx, y - dy) moves the shape by (dx, dy).
    return [=](float x, float y) { return shape(x - dx, y - dy); };
}

Rgbf Canvas::At(int x, int y) const { return ToRgbf(platform::ColorOf(m_surface.PixelAt(x, y))); }

void Canvas::Blend(int x, int y, Rgbf c, float alpha) {
    // Points off the surface and non-positive alpha change nothing; alpha of 1 or more replaces
    // the pixel.
    if (x < 0 || y < 0 || x >= m_surface.Width() || y >= m_surface.Height() || alpha <= 0) return;
    Rgbf out = alpha >= 1 ? c : Mix(At(x, y), c, alpha);
    auto channel = [](float v) { return std::clamp(int(std::lround(v)), 0, 255); };
    m_surface.SetPixelAt(x, y, platform::PixelOf(platform::Rgb(channel(out.r), channel(out.g), channel(out.b))));
}

void Canvas::Fill(const Rect& box, const Sdf& shape, const Paint& paint, float alpha) {
    Rect r = box.Intersect(m_surface.Bounds());
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            float d = shape(x + 0.5f, y + 0.5f);
            // Linear over one pixel: distance -0.5 gives full cover, 0 gives half, 0.5 gives none.
            float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (cover > 0) Blend(x, y, paint(x + 0.5f, y + 0.5f), cover * alpha);
        }
    }
}

void Canvas::Fill(const Rect& box, const Sdf& shape, Rgbf colour, float alpha) {
    Fill(box, shape, [colour](float, float) { return colour; }, alpha);
}

void Canvas::Shadow(const Rect& box, const Sdf& shape, float blur, float alpha) {
    Rect r = box.Intersect(m_surface.Bounds());
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            // The edge ramp spreads over blur pixels and is eased with a smoothstep: with blur 2,
            // a pixel on the edge gets t = 0.5 and half the alpha. Alphas under 0.004 are skipped.
            float t = std::clamp(0.5f - shape(x + 0.5f, y + 0.5f) / blur, 0.0f, 1.0f);
            float a = t * t * (3 - 2 * t) * alpha;
            if (a > 0.004f) Blend(x, y, {20, 10, 0}, a);
        }
    }
}

void Canvas::Outline(const Rect& box, const Sdf& shape, float width, Rgbf colour, float alpha) {
    // A band of the given width centred on the shape's edge.
    Fill(box, [shape, width](float x, float y) { return std::fabs(shape(x, y)) - width / 2; }, colour, alpha);
}

void Canvas::Bevel(const Rect& box, const Sdf& shape, float width, float light, float dark) {
    // Compare the shape with itself moved: where moving it down-right leaves
    // the inside, the edge faces the light.
    Rect r = box.Intersect(m_surface.Bounds());
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            float fx = x + 0.5f, fy = y + 0.5f;
            float d = shape(fx, fy);
            // Only pixels from half a pixel outside to width inside are touched.
            if (d > 0.5f || d < -width) continue;
            float inside = std::clamp(0.5f - d, 0.0f, 1.0f);
            // Full strength at the edge, fading to nothing at width inside.
            float depth = std::clamp(1.0f + d / width, 0.0f, 1.0f);
            float up = shape(fx + 1.5f, fy + 1.5f) - d;    // > 0 near the lower right
            float down = shape(fx - 1.5f, fy - 1.5f) - d;  // > 0 near the upper left
            if (down > 0.3f) Blend(x, y, {255, 255, 255}, light * depth * inside * std::min(down / 2, 1.0f));
            if (up > 0.3f) Blend(x, y, {0, 0, 0}, dark * depth * inside * std::min(up / 2, 1.0f));
        }
    }
}

void Canvas::Text(int x, int y, std::string_view utf8, const platform::Font& font, platform::Color colour,
                  const Rect* clip) {
    platform::Dc dc(&m_surface);
    // The clip, if given, narrows the Dc's drawing area.
    if (clip) dc.IntersectClipRect(*clip);
    dc.SelectFont(&font);
    // Only glyphs are drawn, leaving the background between them.
    dc.SetBkMode(platform::TRANSPARENT);
    dc.SetTextColor(colour);
    dc.TextOut(x, y, platform::Utf8ToCp932(utf8));
}

platform::Size Canvas::TextSize(std::string_view utf8, const platform::Font& font) {
    platform::Dc dc(&m_surface);
    dc.SelectFont(&font);
    return dc.GetTextExtentPoint(platform::Utf8ToCp932(utf8));
}

void Canvas::CentredText(const Rect& box, std::string_view utf8, const platform::Font& font, platform::Color colour,
                         platform::Color under, bool withUnder) {
    platform::Size size = TextSize(utf8, font);
    int x = box.left + (box.Width() - size.cx) / 2;
    int y = box.top + (box.Height() - size.cy) / 2;
    // The under copy is drawn one pixel lower first, so the main text sits on top of it.
    if (withUnder) Text(x, y + 1, utf8, font, under);
    Text(x, y, utf8, font, colour);
}

const platform::Font& GothicFont(int height, bool bold, bool fixedPitch) {
    // Entries are created on first request and never removed, so the returned references stay
    // valid.
    static std::map<std::tuple<int, bool, bool>, std::unique_ptr<platform::Font>> fonts;
    auto& slot = fonts[{height, bold, fixedPitch}];
    if (!slot) {
        slot = std::make_unique<platform::Font>();
        // A fixed-pitch face or a proportional one, converted to CP932 like the text.
        const char* face = fixedPitch ? "ＭＳ ゴシック" : "ＭＳ Ｐゴシック";
        slot->Create(height, bold ? platform::FW_BOLD : platform::FW_NORMAL, platform::Utf8ToCp932(face));
    }
    return *slot;
}

const platform::Font& FittingFont(std::string_view utf8, int width, int maxHeight, bool bold) {
    // A one-pixel surface only gives the Dc something to measure with.
    platform::Surface scratch(1, 1);
    Canvas canvas(scratch);
    // Tries heights from maxHeight down to 10 and takes the first that fits; if none fits, or
    // maxHeight is under 10, height 10 is used.
    for (int h = maxHeight; h > 9; --h) {
        if (canvas.TextSize(utf8, GothicFont(h, bold)).cx <= width) return GothicFont(h, bold);
    }
    return GothicFont(10, bold);
}

}  // namespace artgen
