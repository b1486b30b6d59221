/*
 * Draws the forwarding dialog's illustrations onto surfaces filled with the system face colour.
 * Each picture is built from a few local helpers (telephone, ringing arcs, arrows, cross, label,
 * adapter box, speech balloon) that paint through a Canvas with shape distance functions over the
 * whole surface. The three public drawers place these helpers at fixed pixel positions sized for
 * their surfaces, and later calls paint over earlier ones, so the order of calls is the stacking
 * order. ConfirmSceneOf turns a bitmap number into the flags that DrawConfirmArt reads to decide
 * which telephones, arrows and labels appear.
 */
#include "tools/artgen/ForwardingArt.h"

#include <algorithm>
#include <cmath>

#include "platform/gfx/Color.h"
#include "tools/artgen/Canvas.h"

namespace artgen {

using platform::Rect;
using platform::Rgb;

namespace {

const Rgbf kInk{60, 56, 52};
const Rgbf kLine{40, 90, 190};
const Rgbf kRing{230, 120, 20};
const Rgbf kCross{210, 30, 30};
const Rgbf kBox{70, 110, 90};
const Rgbf kWhite{255, 255, 255};

// Every picture starts as the dialog face colour, so pixels left unpainted match the dialog behind
// the control.
platform::Surface FaceSurface(int w, int h) {
    return platform::Surface(w, h, platform::PixelOf(platform::GetSysColor(platform::SysColor::Face)));
}

// Each helper paints over the whole surface, and only the shape's distance function limits what
// changes.
Rect All(const platform::Surface& s) { return {0, 0, s.Width(), s.Height()}; }

// A desk telephone of width 2 * half centred at cx with its top at top.
void DrawPhone(Canvas& c, float cx, float top, float half, Rgbf body, float alpha = 1.0f) {
    const Rect all = All(c.Surface());
    // With half = 20, h is 24. The base spans top + 7.2 to top + 24 with corner radius 5, the
    // handset is 44.8 wide and 7.2 high, and the six keys sit in rows at top + 12 and top + 17.28,
    // 7.6 px apart.
    const float h = half * 1.2f;
    Sdf base = RoundRectSdf(cx - half, top + h * 0.3f, cx + half, top + h, half * 0.25f);
    // The factor (y - top) / h runs from 0.3 at the base's top to 1 at its bottom, darkening the
    // base towards 78% of the body colour.
    c.Fill(all, base, [=](float, float y) { return Mix(body, Scale(body, 0.78f), (y - top) / h); }, alpha);
    c.Outline(all, base, 1.0f, kInk, alpha);
    Sdf handset = RoundRectSdf(cx - half * 1.12f, top, cx + half * 1.12f, top + h * 0.3f, h * 0.14f);
    c.Fill(all, handset, Scale(body, 0.9f), alpha);
    c.Outline(all, handset, 1.0f, kInk, alpha);
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Keys are drawn at 80% of alpha, so on a faded telephone the keys fade with it.
            c.Fill(all, EllipseSdf(cx + (col - 1) * half * 0.38f, top + h * (0.5f + row * 0.22f), half * 0.1f, half * 0.09f),
                   kInk, alpha * 0.8f);
        }
    }
}

// Arcs beside a telephone that say it rings: two short curved strokes on
// each side, within 35 degrees of the horizontal.
void DrawRinging(Canvas& c, float cx, float cy, float r) {
    const Rect all = All(c.Surface());
    for (int side : {-1, 1}) {
        for (int k = 0; k < 2; ++k) {
            // Each side gets two arcs with radii r and r + 5, for example 18 and 23 around the
            // ringing telephone of the destination picture.
            const float radius = r + 5.0f * k;
            // This is the intersection of a 2.2-px band around the circle with a wedge opening
            // towards side. The wedge is negative where side * dx exceeds 1.43 * |dy|, about 35
            // degrees either side of horizontal. Halving its distance spreads the anti-aliasing at
            // the arc ends over about twice the width.
            Sdf arc = [=](float x, float y) {
                const float ring = std::abs(std::hypot(x - cx, y - cy) - radius) - 1.1f;
                const float sector = std::abs(y - cy) * 1.43f - side * (x - cx);
                return std::max(ring, sector * 0.5f);
            };
            c.Fill(all, arc, kRing);
        }
    }
}

// A half-plane distance: negative on the left of the line from a to b.
Sdf HalfPlane(float ax, float ay, float bx, float by) {
    // Dividing the cross product by the edge length makes the value a distance in pixels rather
    // than a scaled one.
    const float len = std::hypot(bx - ax, by - ay);
    return [=](float x, float y) { return ((x - ax) * (by - ay) - (y - ay) * (bx - ax)) / len; };
}

void DrawArrow(Canvas& c, float x1, float y1, float x2, float y2, Rgbf colour, bool dashed = false) {
    const Rect all = All(c.Surface());
    // u is the unit direction. The shaft stops 8 px short of the tip, at (ex, ey), where the
    // head's base begins.
    const float len = std::hypot(x2 - x1, y2 - y1);
    const float ux = (x2 - x1) / len, uy = (y2 - y1) / len;
    const float head = 8.0f;
    const float ex = x2 - ux * head, ey = y2 - uy * head;
    if (dashed) {
        // Dashes 4 px long start every 7 px, each clipped to the head's base. For example, a 40-px
        // shaft gets dashes starting at 0, 7, 14, 21, 28 and 35, the last running to 39.
        for (float t = 0; t < len - head; t += 7.0f) {
            const float t2 = std::min(t + 4.0f, len - head);
            c.Fill(all, CapsuleSdf(x1 + ux * t, y1 + uy * t, x1 + ux * t2, y1 + uy * t2, 1.3f), colour);
        }
    } else {
        c.Fill(all, CapsuleSdf(x1, y1, ex, ey, 1.5f), colour);
    }
    // The head: a triangle from its three edges.
    const float px = -uy * head * 0.55f, py = ux * head * 0.55f;
    const float ax = ex + px, ay = ey + py, bx = ex - px, by = ey - py;
    Sdf tri = Intersection(Intersection(HalfPlane(x2, y2, ax, ay), HalfPlane(ax, ay, bx, by)), HalfPlane(bx, by, x2, y2));
    // The sign of this cross product gives the vertices' winding. The three half-planes are all
    // negative inside only when the edges follow one winding, so for the other winding the edges
    // are taken in reverse.
    const bool clockwise = (ax - x2) * (by - y2) - (ay - y2) * (bx - x2) > 0;
    if (!clockwise) {
        tri = Intersection(Intersection(HalfPlane(ax, ay, x2, y2), HalfPlane(bx, by, ax, ay)), HalfPlane(x2, y2, bx, by));
    }
    c.Fill(all, tri, colour);
}

// Two strokes 4.4 px thick run along the diagonals of the square of half-side r around the centre.
void DrawCrossOut(Canvas& c, float cx, float cy, float r) {
    const Rect all = All(c.Surface());
    c.Fill(all, CapsuleSdf(cx - r, cy - r, cx + r, cy + r, 2.2f), kCross);
    c.Fill(all, CapsuleSdf(cx - r, cy + r, cx + r, cy - r, 2.2f), kCross);
}

void DrawLabel(Canvas& c, float cx, float top, const char* utf8, int height = 12) {
    const platform::Font& font = GothicFont(height, true);
    const platform::Size size = c.TextSize(utf8, font);
    // The text is centred by subtracting half its measured width. top is the top of the text cell,
    // and both coordinates are truncated to whole pixels.
    c.Text(int(cx - size.cx / 2.0f), int(top), utf8, font, Rgb(30, 30, 40));
}

// The terminal adapter: a small box with its initials.
void DrawAdapter(Canvas& c, float cx, float cy) {
    const Rect all = All(c.Surface());
    // The box is 34 x 22, centred on (cx, cy). Its shadow is the same box shifted 1.5 right and 2
    // down, drawn first so the box covers most of it.
    Sdf box = RoundRectSdf(cx - 17, cy - 11, cx + 17, cy + 11, 4);
    c.Shadow(all, Shifted(box, 1.5f, 2), 2.5f, 0.35f);
    // (y - cy + 11) / 22 runs from 0 at the box's top to 1 at its bottom, fading from 1.25 times
    // the box colour to the box colour.
    c.Fill(all, box, [=](float, float y) { return Mix(Scale(kBox, 1.25f), kBox, (y - cy + 11) / 22); });
    c.Outline(all, box, 1.0f, kInk);
    c.Fill(all, EllipseSdf(cx + 11, cy + 6, 1.8f, 1.8f), {120, 255, 120});
    const platform::Font& font = GothicFont(12, true);
    // The text box is 30 x 17 inside the 34 x 22 box, with a dark line under the white text.
    c.CentredText({int(cx) - 15, int(cy) - 9, int(cx) + 15, int(cy) + 8}, "ＴＡ", font, Rgb(255, 255, 255), Rgb(20, 40, 30),
                  true);
}

// A speech balloon with a note: the announcement heard on that side.
void DrawAnnouncement(Canvas& c, float cx, float cy, bool silenced) {
    const Rect all = All(c.Surface());
    // The balloon is an ellipse united with a thick stroke running down to the lower left as its
    // tail, so one fill and one outline treat both as a single shape.
    Sdf balloon = Union(EllipseSdf(cx, cy, 22, 14), CapsuleSdf(cx - 6, cy + 8, cx - 14, cy + 20, 2.5f));
    c.Fill(all, balloon, kWhite);
    c.Outline(all, balloon, 1.2f, kInk);
    // Two note heads with upright stems, joined by a slanted beam from (cx - 2.5, cy - 9) to (cx +
    // 11.5, cy - 11).
    c.Fill(all, EllipseSdf(cx - 6, cy + 5, 4, 3), kLine);
    c.Fill(all, CapsuleSdf(cx - 2.5f, cy + 5, cx - 2.5f, cy - 9, 1.1f), kLine);
    c.Fill(all, EllipseSdf(cx + 8, cy + 3, 4, 3), kLine);
    c.Fill(all, CapsuleSdf(cx + 11.5f, cy + 3, cx + 11.5f, cy - 11, 1.1f), kLine);
    c.Fill(all, CapsuleSdf(cx - 2.5f, cy - 9, cx + 11.5f, cy - 11, 1.3f), kLine);
    // The cross is drawn last so it lies over the notes; r = 12 keeps it within the ellipse's
    // radii of 22 and 14.
    if (silenced) DrawCrossOut(c, cx, cy, 12);
}

}  // namespace

platform::Surface DrawDestinationArt() {
    platform::Surface s = FaceSurface(kDestinationArtWidth, kDestinationArtHeight);
    Canvas c(s);
    const Rect all = All(s);
    // The card and its outline use the same rectangle, 1 px in from each side with radius 8, so
    // the outline is centred on the card's edge.
    c.Fill(all, RoundRectSdf(1, 1, kDestinationArtWidth - 1, kDestinationArtHeight - 1, 8), Rgbf{236, 240, 246});
    c.Outline(all, RoundRectSdf(1, 1, kDestinationArtWidth - 1, kDestinationArtHeight - 1, 8), 1.0f, {150, 150, 160});
    // From left to right: the caller at x 38, the adapter at 140 with the port's own ringing
    // telephone below it, and two destinations at x 272, the lower one reached by a dashed arrow.
    DrawPhone(c, 38, 22, 20, {250, 246, 236});
    DrawLabel(c, 38, 56, "発信者");
    DrawArrow(c, 62, 40, 118, 40, kLine);
    DrawAdapter(c, 140, 40);
    DrawArrow(c, 140, 54, 140, 74, kRing);
    DrawPhone(c, 140, 76, 15, {250, 236, 210});
    DrawRinging(c, 140, 88, 18);
    DrawLabel(c, 140, 104, "呼出後転送", 11);
    DrawArrow(c, 160, 36, 240, 26, kLine);
    DrawPhone(c, 272, 8, 18, {226, 244, 226});
    DrawLabel(c, 272, 38, "転送先番号", 11);
    DrawArrow(c, 160, 46, 240, 78, kLine, true);
    DrawPhone(c, 272, 64, 18, {226, 236, 250});
    DrawLabel(c, 272, 94, "追っかけ", 11);
    DrawLabel(c, 272, 107, "転送先番号", 11);
    return s;
}

// The caller on the left and the destination on the right, each with the
// announcement beside it; the adapter between them. The silenced picture
// differs only inside the two parts that are copied over the other one.
platform::Surface DrawTalkieArt(bool silenced) {
    // There is no background card here, unlike the other two pictures. The announcements at x 76
    // and 152 are the only parts that change with silenced.
    platform::Surface s = FaceSurface(kTalkieArtWidth, kTalkieArtHeight);
    Canvas c(s);
    DrawPhone(c, 26, 24, 16, {250, 246, 236});
    DrawLabel(c, 26, 46, "発信者", 11);
    DrawAnnouncement(c, 76, 22, silenced);
    DrawAdapter(c, 116, 64);
    DrawArrow(c, 26, 64, 96, 64, kLine);
    DrawArrow(c, 136, 64, 192, 64, kLine);
    DrawAnnouncement(c, 152, 22, silenced);
    DrawPhone(c, 192, 24, 16, {226, 244, 226});
    DrawLabel(c, 192, 46, "転送先", 11);
    return s;
}

// Across 206 and 208 to 214, the three flags other than notForwarded take all eight combinations.
// 207 and every other number fall to the default, a scene with nothing forwarded.
ConfirmScene ConfirmSceneOf(int nBitmap) {
    switch (nBitmap) {
    // The fields are given in order: ringsFirst, followOn, failureRings, notForwarded.
    case 206: return {true, true, true, false};
    case 208: return {false, false, false, false};
    case 209: return {false, false, true, false};
    case 210: return {false, true, false, false};
    case 211: return {false, true, true, false};
    case 212: return {true, false, false, false};
    case 213: return {true, false, true, false};
    case 214: return {true, true, false, false};
    default: return {false, false, false, true};
    }
}

// From the caller through the adapter to the destinations on the right;
// the port's own telephone under the adapter rings first, on failure, or
// (nothing forwarded) is where every call goes.
platform::Surface DrawConfirmArt(const ConfirmScene& scene) {
    platform::Surface s = FaceSurface(kConfirmArtWidth, kConfirmArtHeight);
    Canvas c(s);
    const Rect all = All(s);
    // Here the card covers the surface with half-pixel insets and has no outline.
    c.Fill(all, RoundRectSdf(0.5f, 0.5f, kConfirmArtWidth - 0.5f, kConfirmArtHeight - 0.5f, 6), Rgbf{240, 244, 250});
    DrawPhone(c, 30, 26, 18, {250, 246, 236});
    DrawLabel(c, 30, 56, "発信者", 11);
    DrawArrow(c, 52, 40, 94, 40, kLine);
    DrawAdapter(c, 116, 40);
    // The port's telephone appears whenever it rings at all. For example, 209 (failure only) gets
    // it with a dashed arrow, while 206 and 212 get a solid one.
    const bool ownRings = scene.ringsFirst || scene.failureRings || scene.notForwarded;
    if (ownRings) {
        // The arrow is dashed only when the telephone rings just on failure, neither first nor as
        // the sole destination.
        DrawArrow(c, 116, 54, 116, 76, kRing, !scene.ringsFirst && !scene.notForwarded);
        DrawPhone(c, 116, 80, 14, {250, 236, 210});
        DrawRinging(c, 116, 91, 19);
        if (scene.ringsFirst) DrawLabel(c, 62, 84, "呼出後", 11);
        if (scene.failureRings) DrawLabel(c, 170, 106, "失敗したら", 11);
    }
    // With nothing forwarded, the destination is drawn at 35% alpha and crossed out, and the early
    // return skips every forwarding arrow. ownRings is always true in this case, so the port's
    // telephone has already been drawn.
    if (scene.notForwarded) {
        DrawPhone(c, 232, 14, 18, {226, 244, 226}, 0.35f);
        DrawCrossOut(c, 232, 26, 13);
        DrawLabel(c, 232, 48, "転送しない", 11);
        return s;
    }
    // Otherwise the first destination is always drawn, and the follow-on below it only when
    // followOn is set, with a dashed arrow.
    DrawArrow(c, 138, 34, 204, 24, kLine);
    DrawPhone(c, 236, 8, 18, {226, 244, 226});
    DrawLabel(c, 236, 38, "転送先", 11);
    if (scene.followOn) {
        DrawArrow(c, 138, 48, 204, 66, kLine, true);
        DrawPhone(c, 236, 56, 18, {226, 236, 250});
        DrawLabel(c, 236, 86, "追っかけ", 11);
    }
    return s;
}

}  // namespace artgen
