/*
 * Draws the shared controls as layers painted through the Canvas in a fixed order: shadow, body
 * fill, bevel or inner shade, gloss, outline, then text. Shapes are distance functions combined
 * with Intersection, Inset and Shifted, and are treated as negative inside, as the constant -1
 * shapes and the negated shifted copies rely on. Each Fill or Outline gets the rectangle it may
 * touch and the shape within it. The pressed look moves the body by a fixed offset, darkens the
 * fill and swaps the raised bevel for a shade along the upper and left edges.
 */
#include "tools/artgen/Widgets.h"

#include <algorithm>
#include <string>
#include <vector>

namespace artgen {

using platform::Rect;
using platform::Rgb;

namespace {

// Pill takes half the body height as its corner radius, so its ends are fully round. Rounded, and
// any value not listed, uses the style's radius.
Sdf BodyShape(const ButtonStyle& style, float l, float t, float r, float b) {
    switch (style.shape) {
    case ButtonShape::Pill:
        return RoundRectSdf(l, t, r, b, (b - t) / 2);
    case ButtonShape::Oval:
        return EllipseSdf((l + r) / 2, (t + b) / 2, (r - l) / 2, (b - t) / 2);
    case ButtonShape::Rounded:
        break;
    }
    return RoundRectSdf(l, t, r, b, style.radius);
}

// Splits at every newline and keeps empty pieces. One newline gives two lines, an empty label
// gives one empty line, and a trailing newline adds an empty last line.
std::vector<std::string> SplitLines(std::string_view label) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t end = label.find('\n', start);
        lines.emplace_back(label.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return lines;
        start = end + 1;
    }
}

// Brightens the pixels under the shape towards white, strongest at the top.
void Gloss(Canvas& canvas, const Rect& box, const Sdf& shape, float top, float bottom, float strength) {
    canvas.Fill(box, shape, [&canvas, top, bottom, strength](float x, float y) {
        // t runs from 0 at top to 1 at bottom, and max keeps the divisor at least 1 when bottom is
        // not below top. The weight strength*(1-t)^2 is full at top, a quarter at the midpoint and
        // zero from bottom down. The fill reads back pixels already on the canvas, so it must
        // follow the body fill.
        float t = std::clamp((y - top) / std::max(bottom - top, 1.0f), 0.0f, 1.0f);
        return Mix(canvas.At(int(x), int(y)), {255, 255, 255}, strength * (1 - t) * (1 - t));
    });
}

}  // namespace

void DrawButton(Canvas& canvas, const Rect& spot, const ButtonStyle& style, std::string_view label, bool pressed) {
    // The body is inset two pixels more on the right and bottom than on the left and top, so the
    // two-pixel pressed shift stays inside the spot. For {41, 54, 248, 139} with inset 3, the body
    // spans x 44..243 and y 56..134 when up, and 46..245 by 58..136 when pressed.
    const int shift = pressed ? 2 : 0;
    float l = spot.left + style.inset + shift, t = spot.top + style.inset - 1 + shift;
    float r = spot.right - style.inset - 2 + shift, b = spot.bottom - style.inset - 2 + shift;
    Sdf body = BodyShape(style, l, t, r, b);
    Rect box = spot;
    if (!pressed) {
        canvas.Shadow(box, Shifted(body, 1.5f, 2.5f), 3.5f, 0.5f);
    } else {
        canvas.Shadow(box, Shifted(body, 0.5f, 0.5f), 1.5f, 0.35f);
    }
    Rgbf top = pressed ? Scale(style.colour, 0.92f) : Mix(style.colour, {255, 255, 255}, 0.22f);
    Rgbf bottom = pressed ? Scale(style.colour, 0.62f) : Scale(style.colour, 0.78f);
    // The gradient is keyed to the body's own top and bottom, so it moves with the press. The
    // pressed colours are darker at both ends.
    canvas.Fill(box, body, [=](float, float y) { return Mix(top, bottom, std::clamp((y - t) / (b - t), 0.0f, 1.0f)); });
    if (pressed) {
        // Sunk: the upper edge in shadow, the lower one catching light.
        canvas.Bevel(box, body, 3.0f, 0.15f, 0.0f);
        // The body minus a copy shifted 1.5 right and 2 down leaves a crescent along the upper and
        // left edges, which is shaded black at 28 percent.
        canvas.Fill(box, Intersection(body, [=](float x, float y) { return -Shifted(body, 1.5f, 2.0f)(x, y); }),
                    {0, 0, 0}, 0.28f);
        // The gloss stays inside the body less a margin (3 pixels pressed, 2.5 up). It fades out
        // by half the body height when pressed and by 55 percent when up, and it is weaker when
        // pressed.
        Gloss(canvas, box, Intersection(body, Inset(body, 3.0f)), t + 3, t + (b - t) * 0.5f, 0.18f);
    } else {
        canvas.Bevel(box, body, 3.0f, 0.45f, 0.3f);
        Gloss(canvas, box, Intersection(body, Inset(body, 2.5f)), t + 2, t + (b - t) * 0.55f, 0.45f);
    }
    canvas.Outline(box, body, 1.0f, Scale(style.colour, 0.45f), 0.8f);

    std::vector<std::string> lines = SplitLines(label);
    const platform::Font& font = GothicFont(style.textHeight, true);
    int lineHeight = style.textHeight + 3;
    // Lines are textHeight + 3 apart, and the block without its last gap is centred on the body's
    // middle, then raised one pixel. With height 16 and two lines on the up speed-dial spot {269,
    // 220, 367, 298}, t is 222 and b is 293, so the middle is 257. blockTop is then 257 - 17 - 1 =
    // 239, and the lines start at 239 and 258.
    int blockTop = int((t + b) / 2) - (lineHeight * int(lines.size()) - 3) / 2 - 1;
    for (size_t i = 0; i < lines.size(); ++i) {
        Rect line{int(l), blockTop + int(i) * lineHeight, int(r), blockTop + int(i) * lineHeight + style.textHeight};
        canvas.CentredText(line, lines[i], font, style.text, style.textUnder, true);
    }
}

Rect DrawWoodenKey(Canvas& canvas, const Rect& spot, std::string_view caption, bool pressed) {
    const int shift = pressed ? 2 : 0;
    // For the balloon spot {41, 340, 172, 416}, the body is {44, 342, 167, 411} when up, and the
    // returned area is {54, 372, 157, 403}. When pressed, both move 2 right and 2 down.
    Rect body{spot.left + 3 + shift, spot.top + 2 + shift, spot.right - 5 + shift, spot.bottom - 5 + shift};
    Sdf shape = RoundRectSdf(body.left, body.top, body.right, body.bottom, 7);
    canvas.Shadow(spot, Shifted(shape, pressed ? 0.5f : 1.5f, pressed ? 0.5f : 2.5f), pressed ? 1.5f : 3.5f, 0.5f);
    WoodTone tone{{234, 196, 140}, {184, 128, 70}, 0};
    canvas.Fill(spot, shape, [&tone, pressed](float x, float y) {
        Rgbf c = WoodAt(tone, x * 1.7f, y * 1.3f, 41);
        return pressed ? Scale(c, 0.86f) : c;
    });
    if (pressed) {
        // A pressed key gets no bevel. Instead, the body minus a copy shifted 2 right and 2 down
        // is shaded dark brown along the upper and left edges, over grain already darkened to 86
        // percent.
        canvas.Fill(spot, Intersection(shape, [=](float x, float y) { return -Shifted(shape, 2.0f, 2.0f)(x, y); }),
                    {40, 20, 0}, 0.3f);
    } else {
        canvas.Bevel(spot, shape, 4.0f, 0.5f, 0.35f);
    }
    canvas.Outline(spot, shape, 1.0f, {90, 52, 20}, 0.9f);
    Rect captionBox{body.left, body.top + 8, body.right, body.top + 24};
    // The caption's width budget is the body less 12, which is 111 for the balloon key. Its box is
    // 16 pixels tall and starts 8 below the body top.
    const platform::Font& font = FittingFont(caption, body.Width() - 12, 14, true);
    canvas.CentredText(captionBox, caption, font, Rgb(70, 38, 10), Rgb(250, 226, 186), true);
    return {body.left + 10, body.top + 30, body.right - 10, body.bottom - 8};
}

void DrawKnob(Canvas& canvas, const Rect& spot, Rgbf colour, bool pressed) {
    // The centre sits a pixel up and left of the spot's centre, and the radius leaves 3.5 pixels
    // of margin. Spot {475, 56, 503, 86} gives centre (488, 70) and radius 10.5; pressing moves
    // the centre 1.5 right and down.
    float cx = (spot.left + spot.right) / 2.0f - 1, cy = (spot.top + spot.bottom) / 2.0f - 1;
    float radius = std::min(spot.Width(), spot.Height()) / 2.0f - 3.5f;
    if (pressed) cx += 1.5f, cy += 1.5f;
    Sdf ring = EllipseSdf(cx, cy, radius, radius);
    canvas.Shadow(spot, Shifted(ring, pressed ? 0.5f : 1.2f, pressed ? 0.5f : 2.0f), pressed ? 1.2f : 2.5f, 0.55f);
    Rgbf top = pressed ? Scale(colour, 0.8f) : Mix(colour, {255, 230, 200}, 0.35f);
    Rgbf bottom = pressed ? Scale(colour, 0.55f) : Scale(colour, 0.7f);
    canvas.Fill(spot, ring, [=](float, float y) {
        return Mix(top, bottom, std::clamp((y - cy + radius) / (2 * radius), 0.0f, 1.0f));
    });
    canvas.Outline(spot, ring, 1.0f, Scale(colour, 0.35f), 0.9f);
    // The cap: a smaller dome, lit from above.
    Sdf cap = EllipseSdf(cx, cy, radius * 0.6f, radius * 0.6f);
    canvas.Fill(spot, cap, [=](float, float y) {
        // k spans the cap's own diameter, 1.2 times the radius. In both looks the cap goes from
        // darker at its top to lighter at its bottom, the reverse of the ring's gradient.
        float k = std::clamp((y - cy + radius * 0.6f) / (1.2f * radius), 0.0f, 1.0f);
        return pressed ? Mix(Scale(colour, 0.55f), Scale(colour, 0.85f), k) : Mix(Scale(colour, 0.75f), Mix(colour, {255, 240, 220}, 0.5f), k);
    });
    // The small highlight, an ellipse up and left of centre, exists only in the up look.
    if (!pressed) canvas.Fill(spot, EllipseSdf(cx - radius * 0.35f, cy - radius * 0.45f, radius * 0.3f, radius * 0.2f),
                              {255, 250, 240}, 0.55f);
}

void DrawLampBox(Canvas& canvas, const Rect& tel1, const Rect& tel2) {
    // The box runs from TEL1's left to TEL2's right with a 4-pixel margin and takes its height
    // from TEL1 alone. The first row gives {510, 60, 578, 84}.
    Rect outer{tel1.left - 4, tel1.top - 4, tel2.right + 4, tel1.bottom + 4};
    Sdf shape = RoundRectSdf(outer.left, outer.top, outer.right, outer.bottom, 4);
    canvas.Shadow(outer.Inflate(3, 3), Shifted(shape, 1.0f, 1.5f), 2.5f, 0.45f);
    canvas.Fill(outer, shape, {16, 14, 12});
    canvas.Bevel(outer, shape, 2.0f, 0.3f, 0.2f);
    canvas.Outline(outer, shape, 1.0f, {0, 0, 0});
}

void DrawLamp(Canvas& canvas, const Rect& lamp, std::string_view label, bool lit, Rgbf colour) {
    // The outermost pixels stay the box colour in both looks, so a lamp
    // copied from either picture joins its box without a seam.
    Rect glass = lamp.Inflate(-1, -1);
    float cx = (glass.left + glass.right) / 2.0f, cy = (glass.top + glass.bottom) / 2.0f;
    Sdf shape = RoundRectSdf(glass.left, glass.top, glass.right, glass.bottom, 2);
    if (lit) {
        Rgbf glow = Scale(colour, 0.35f);
        // Distance from the centre is measured in fractions of the glass width and height. At a
        // corner (0.5, 0.5) the factor is 1.1, clamped to 1, which gives the dark rim colour. At
        // the centre the glow is the lamp colour at 35 percent.
        canvas.Fill(glass, shape, [=](float x, float y) {
            float dx = (x - cx) / glass.Width(), dy = (y - cy) / glass.Height();
            return Mix(glow, {20, 16, 14}, std::clamp((dx * dx + dy * dy) * 2.2f, 0.0f, 1.0f));
        });
    } else {
        canvas.Fill(glass, shape, [=](float, float y) { return Mix(Rgbf{44, 42, 40}, Rgbf{26, 24, 22}, (y - glass.top) / glass.Height()); });
    }
    const platform::Font& font = GothicFont(12, true, true);
    // Lit text uses the full lamp colour, brighter than the glow behind it. The label is centred
    // by its measured size and clipped to the glass.
    platform::Color ink = lit ? Rgb(int(colour.r), int(colour.g), int(colour.b)) : Rgb(74, 70, 64);
    platform::Size size = canvas.TextSize(label, font);
    int x = glass.left + (glass.Width() - size.cx) / 2, y = glass.top + (glass.Height() - size.cy) / 2;
    canvas.Text(x, y, label, font, ink, &glass);
    // A glint on the glass.
    canvas.Fill(glass, RoundRectSdf(glass.left + 1, glass.top + 1, glass.right - 1, glass.top + 4, 1.5f), {255, 255, 255},
                lit ? 0.12f : 0.08f);
}

Rect DrawPanel(Canvas& canvas, const Rect& outer, const WoodTone& frameWood) {
    Sdf frame = RoundRectSdf(outer.left, outer.top, outer.right, outer.bottom, 10);
    canvas.Shadow(outer.Inflate(8, 8), Shifted(frame, 2.0f, 4.0f), 7.0f, 0.55f);
    canvas.Fill(outer, frame, [&frameWood](float x, float y) { return WoodAt(frameWood, x, y * 1.4f, 77); });
    canvas.Bevel(outer, frame, 4.0f, 0.45f, 0.4f);
    canvas.Outline(outer, frame, 1.0f, {50, 24, 6}, 0.9f);
    // The cream face is the outer rectangle less 10 on every side, and it is what the caller gets
    // back to draw on.
    Rect inner = outer.Inflate(-10, -10);
    Sdf face = RoundRectSdf(inner.left, inner.top, inner.right, inner.bottom, 5);
    canvas.Fill(inner, face, [=](float, float y) {
        float k = (y - inner.top) / inner.Height();
        return Mix(Rgbf{250, 245, 232}, Rgbf{232, 222, 200}, k);
    });
    // Sunk into the frame: shade along the upper and left inner edges.
    canvas.Fill(inner, Intersection(face, [=](float x, float y) { return -Shifted(face, 3.0f, 3.0f)(x, y); }), {60, 30, 0},
                0.22f);
    canvas.Outline(inner, face, 1.0f, {90, 56, 24}, 0.8f);
    return inner;
}

void DrawGroove(Canvas& canvas, platform::Point from, platform::Point to) {
    bool horizontal = from.y == to.y;
    // Equal y values pick a horizontal line. Any other pair is drawn vertically from from.x, and
    // to.x is not used. The light line sits one pixel below or to the right: (257, 48) to (257,
    // 300) gives dark {257, 48, 258, 300} and light {258, 48, 259, 300}.
    Rect dark = horizontal ? Rect{from.x, from.y, to.x, from.y + 1} : Rect{from.x, from.y, from.x + 1, to.y};
    Rect light = dark.Offset(horizontal ? 0 : 1, horizontal ? 1 : 0);
    canvas.Fill(dark, [](float, float) { return -1.0f; }, {120, 96, 64}, 0.55f);
    canvas.Fill(light, [](float, float) { return -1.0f; }, {255, 255, 255}, 0.9f);
}

void EngravedText(Canvas& canvas, int x, int y, std::string_view utf8, const platform::Font& font) {
    // The light copy goes first, one pixel down and right, so the dark copy covers all of it
    // except along the lower and right edges.
    canvas.Text(x + 1, y + 1, utf8, font, Rgb(226, 178, 120));
    canvas.Text(x, y, utf8, font, Rgb(66, 34, 10));
}

}  // namespace artgen
