#pragma once
// Anti-aliased painting on a surface for the generated artwork: shapes are
// given as signed distance functions (negative inside), paints as functions
// of the pixel position, so one routine covers every button, lamp and frame.
#include <functional>
#include <string_view>
#include "platform/gfx/Color.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Surface.h"

namespace artgen {

struct Rgbf {
    float r = 0, g = 0, b = 0;
};
Rgbf ToRgbf(platform::Color c);
Rgbf Mix(Rgbf a, Rgbf b, float t);
Rgbf Scale(Rgbf c, float k);

using Sdf = std::function<float(float x, float y)>;
using Paint = std::function<Rgbf(float x, float y)>;

// Distance functions of the shapes the artwork uses (pixel centres at +0.5).
Sdf RoundRectSdf(float left, float top, float right, float bottom, float radius);
Sdf EllipseSdf(float cx, float cy, float rx, float ry);
Sdf CapsuleSdf(float x1, float y1, float x2, float y2, float radius);
Sdf Union(Sdf a, Sdf b);
Sdf Intersection(Sdf a, Sdf b);
Sdf Inset(Sdf shape, float by);
Sdf Shifted(Sdf shape, float dx, float dy);

class Canvas {
public:
    explicit Canvas(platform::Surface& surface) : m_surface(surface) {}
    platform::Surface& Surface() { return m_surface; }

    Rgbf At(int x, int y) const;
    void Blend(int x, int y, Rgbf c, float alpha);
    // Fills the shape inside the box with the paint, edges anti-aliased.
    void Fill(const platform::Rect& box, const Sdf& shape, const Paint& paint, float alpha = 1.0f);
    void Fill(const platform::Rect& box, const Sdf& shape, Rgbf colour, float alpha = 1.0f);
    // A soft shadow of the shape: full alpha inside, fading over blur pixels.
    void Shadow(const platform::Rect& box, const Sdf& shape, float blur, float alpha);
    // A line of the given width along the shape's outline (centred on it).
    void Outline(const platform::Rect& box, const Sdf& shape, float width, Rgbf colour, float alpha = 1.0f);
    // Light from the top left: a bright band just inside the upper edge, a
    // dark one inside the lower edge.
    void Bevel(const platform::Rect& box, const Sdf& shape, float width, float light, float dark);

    // Text in UTF-8 with the desktop Gothic faces; the reference point is
    // the top-left of the text cell.
    // With a clip rectangle, nothing is drawn outside it.
    void Text(int x, int y, std::string_view utf8, const platform::Font& font, platform::Color colour,
              const platform::Rect* clip = nullptr);
    platform::Size TextSize(std::string_view utf8, const platform::Font& font);
    // Centres the text in the box, with an optional one-pixel shadow or
    // highlight below it.
    void CentredText(const platform::Rect& box, std::string_view utf8, const platform::Font& font,
                     platform::Color colour, platform::Color under, bool withUnder);

private:
    platform::Surface& m_surface;
};

// A Gothic font of the given pixel height; proportional unless fixed.
const platform::Font& GothicFont(int height, bool bold, bool fixedPitch = false);
// The largest font up to maxHeight whose text fits in width.
const platform::Font& FittingFont(std::string_view utf8, int width, int maxHeight, bool bold);

}  // namespace artgen
