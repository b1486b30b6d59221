/*
 * Draws two small pictures: a cartoon figure for the credits, in one of three poses on a pale
 * yellow ground, and a PC's serial link to a terminal adapter and two telephones, on the dialog
 * face colour. Both build every part from distance-function shapes filled and outlined through a
 * Canvas over the whole surface. The order of the calls is the stacking order, so later parts
 * cover earlier ones.
 */
#include "tools/artgen/SmallPictures.h"

#include <cmath>

#include "platform/gfx/Color.h"
#include "tools/artgen/Canvas.h"

namespace artgen {

using platform::Rect;
using platform::Rgb;

namespace {

const Rgbf kSkin{255, 214, 170};
const Rgbf kHair{90, 52, 24};
const Rgbf kShirt{220, 52, 44};
const Rgbf kTrousers{44, 80, 170};
const Rgbf kShoe{60, 40, 30};
const Rgbf kInk{60, 30, 20};

struct Limb {
    float x1, y1, x2, y2;
};

// Every part of the figure uses the full figure surface as its box. The outline is drawn at 80%
// alpha so it reads softer than the fill.
void DrawLimb(Canvas& canvas, const Limb& limb, float radius, Rgbf colour) {
    Sdf shape = CapsuleSdf(limb.x1, limb.y1, limb.x2, limb.y2, radius);
    canvas.Fill({0, 0, kFigureWidth, kFigureHeight}, shape, colour);
    canvas.Outline({0, 0, kFigureWidth, kFigureHeight}, shape, 1.0f, kInk, 0.8f);
}

void DrawHead(Canvas& canvas, float cx, float cy) {
    Rect all{0, 0, kFigureWidth, kFigureHeight};
    Sdf head = EllipseSdf(cx, cy, 10, 10.5f);
    canvas.Fill(all, head, kSkin);
    // Hair: the upper part of the head with a fringe.
    Sdf hair = Intersection(EllipseSdf(cx, cy - 2, 11, 10), [=](float x, float y) { return y - (cy - 3 + 1.5f * std::abs(x - cx) / 10); });
    // The hair is an ellipse a little larger and higher than the head, cut by a shallow V. The V's
    // edge is at cy - 3 in the middle and cy - 1.5 ten pixels to either side, so the hair comes
    // lower at the sides.
    canvas.Fill(all, hair, kHair);
    // The head outline is drawn after the hair, so it also edges the hair along the head's rim.
    canvas.Outline(all, head, 1.0f, kInk, 0.8f);
    canvas.Fill(all, EllipseSdf(cx - 3.5f, cy + 2, 1.3f, 1.8f), kInk);
    canvas.Fill(all, EllipseSdf(cx + 3.5f, cy + 2, 1.3f, 1.8f), kInk);
    // Blush spots are drawn at 70% alpha.
    canvas.Fill(all, EllipseSdf(cx - 6.5f, cy + 5.5f, 2.2f, 1.4f), {255, 150, 140}, 0.7f);
    canvas.Fill(all, EllipseSdf(cx + 6.5f, cy + 5.5f, 2.2f, 1.4f), {255, 150, 140}, 0.7f);
    // The mouth outlines the part of a small ellipse below y = cy + 5.5, where (cy + 5.5) - y is
    // negative.
    canvas.Outline(all, Intersection(EllipseSdf(cx, cy + 5, 3, 2.4f), [=](float, float y) { return (cy + 5.5f) - y; }), 1.0f,
                   kInk, 0.9f);
}

void DrawBody(Canvas& canvas, float top, float bottom) {
    Rect all{0, 0, kFigureWidth, kFigureHeight};
    Sdf body = RoundRectSdf(16, top, 34, bottom, 6);
    // The shirt darkens from left to right over its 18-px width, reaching 75% at x = 34.
    canvas.Fill(all, body, [=](float x, float) { return Mix(kShirt, Scale(kShirt, 0.75f), (x - 16) / 18); });
    canvas.Outline(all, body, 1.0f, kInk, 0.8f);
    canvas.Fill(all, EllipseSdf(25, top + 6, 3, 3), {255, 230, 90});  // a star-like badge
}

}  // namespace

platform::Surface DrawCreditsFigure(FigurePose pose) {
    platform::Surface surface(kFigureWidth, kFigureHeight, platform::PixelOf(Rgb(255, 255, 192)));
    Canvas canvas(surface);
    Rect all{0, 0, kFigureWidth, kFigureHeight};
    // Jumping lifts the figure 14 px and narrows the ground shadow's half-width from 15 to 9,
    // while the shadow stays at y = 94.
    float lift = pose == FigurePose::Jumping ? 14 : 0;
    float shadowWidth = pose == FigurePose::Jumping ? 9 : 15;
    canvas.Fill(all, EllipseSdf(25, 94, shadowWidth, 3), {200, 190, 120}, 0.8f);
    // Crouching has its own layout and returns before the shared code. The legs bend in two
    // segments each, the body runs from 50 to 74 and the head sits at 39.
    if (pose == FigurePose::Crouching) {
        DrawLimb(canvas, {21, 70, 13, 80}, 3.5f, kTrousers);
        DrawLimb(canvas, {13, 80, 18, 90}, 3.5f, kTrousers);
        DrawLimb(canvas, {29, 70, 37, 80}, 3.5f, kTrousers);
        DrawLimb(canvas, {37, 80, 32, 90}, 3.5f, kTrousers);
        canvas.Fill(all, EllipseSdf(17, 91.5f, 5, 2.6f), kShoe);
        canvas.Fill(all, EllipseSdf(33, 91.5f, 5, 2.6f), kShoe);
        DrawBody(canvas, 50, 74);
        DrawLimb(canvas, {18, 54, 12, 70}, 3, kShirt);
        DrawLimb(canvas, {32, 54, 38, 70}, 3, kShirt);
        canvas.Fill(all, EllipseSdf(12, 72, 3, 3), kSkin);
        canvas.Fill(all, EllipseSdf(38, 72, 3, 3), kSkin);
        DrawHead(canvas, 25, 39);
        return surface;
    }
    // For the standing pose lift is 0, so y0 changes nothing; the standing branches below use
    // fixed coordinates anyway.
    float y0 = -lift;
    if (pose == FigurePose::Jumping) {
        DrawLimb(canvas, {21, 66 + y0, 14, 80 + y0}, 3.5f, kTrousers);
        DrawLimb(canvas, {29, 66 + y0, 36, 80 + y0}, 3.5f, kTrousers);
        canvas.Fill(all, EllipseSdf(12, 83 + y0, 4.5f, 2.6f), kShoe);
        canvas.Fill(all, EllipseSdf(38, 83 + y0, 4.5f, 2.6f), kShoe);
    } else {
        DrawLimb(canvas, {21, 64, 20, 88}, 3.5f, kTrousers);
        DrawLimb(canvas, {29, 64, 30, 88}, 3.5f, kTrousers);
        canvas.Fill(all, EllipseSdf(18, 91.5f, 5, 2.6f), kShoe);
        canvas.Fill(all, EllipseSdf(32, 91.5f, 5, 2.6f), kShoe);
    }
    DrawBody(canvas, 38 + y0, 68 + y0);
    if (pose == FigurePose::Jumping) {
        // The raised arms end at hands 10 px from the top (24 - 14).
        DrawLimb(canvas, {18, 42 + y0, 9, 27 + y0}, 3, kShirt);
        DrawLimb(canvas, {32, 42 + y0, 41, 27 + y0}, 3, kShirt);
        canvas.Fill(all, EllipseSdf(8, 24 + y0, 3, 3), kSkin);
        canvas.Fill(all, EllipseSdf(42, 24 + y0, 3, 3), kSkin);
    } else {
        DrawLimb(canvas, {18, 42, 13, 60}, 3, kShirt);
        DrawLimb(canvas, {32, 42, 37, 60}, 3, kShirt);
        canvas.Fill(all, EllipseSdf(13, 62, 3, 3), kSkin);
        canvas.Fill(all, EllipseSdf(37, 62, 3, 3), kSkin);
    }
    // The head goes last, so it covers the top of the body.
    DrawHead(canvas, 25, 26 + y0);
    return surface;
}

namespace {

void DrawTelephone(Canvas& canvas, float cx, float top, const char* label) {
    Rect all{0, 0, kAtLogWidth, kAtLogHeight};
    // Taking top as the top of the handset: the handset runs from top + 2 to top + 11, and the
    // base from top + 10 to top + 36 is drawn first. The keys form two rows 7 px apart and three
    // columns 8 px apart, and the label goes in a 60 x 14 box from top + 40.
    Sdf base = RoundRectSdf(cx - 22, top + 10, cx + 22, top + 36, 6);
    canvas.Shadow(all, Shifted(base, 1.5f, 2.0f), 3.0f, 0.4f);
    canvas.Fill(all, base, [=](float, float y) { return Mix(Rgbf{250, 246, 236}, Rgbf{206, 198, 184}, (y - top - 10) / 26); });
    canvas.Outline(all, base, 1.0f, {90, 80, 70});
    Sdf handset = RoundRectSdf(cx - 25, top + 2, cx + 25, top + 11, 4.5f);
    canvas.Fill(all, handset, [=](float, float y) { return Mix(Rgbf{236, 230, 218}, Rgbf{190, 180, 164}, (y - top - 2) / 9); });
    canvas.Outline(all, handset, 1.0f, {90, 80, 70});
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 3; ++col) {
            canvas.Fill(all, EllipseSdf(cx - 8 + col * 8, top + 19 + row * 7, 2.2f, 2.0f), {110, 104, 96});
        }
    }
    const platform::Font& font = GothicFont(12, true);
    // White under the dark label gives it a highlight line.
    canvas.CentredText({int(cx) - 30, int(top) + 40, int(cx) + 30, int(top) + 54}, label, font, Rgb(40, 40, 48),
                       Rgb(255, 255, 255), true);
}

}  // namespace

platform::Surface DrawAtLogPicture() {
    platform::Color face = platform::GetSysColor(platform::SysColor::Face);
    platform::Surface surface(kAtLogWidth, kAtLogHeight, platform::PixelOf(face));
    Canvas canvas(surface);
    Rect all{0, 0, kAtLogWidth, kAtLogHeight};
    // A framed card behind the drawing.
    Sdf card = RoundRectSdf(2, 2, kAtLogWidth - 3, kAtLogHeight - 3, 8);
    // The card is inset 2 px at the top left and 3 px at the bottom right, and its gradient runs
    // from y = 0 to the surface height.
    canvas.Fill(all, card, [](float, float y) { return Mix(Rgbf{250, 248, 240}, Rgbf{222, 230, 238}, y / kAtLogHeight); });
    canvas.Outline(all, card, 1.0f, {128, 128, 128});

    // The PC's monitor with the log on it.
    Sdf monitor = RoundRectSdf(18, 14, 117, 84, 6);
    canvas.Shadow(all, Shifted(monitor, 2, 3), 4, 0.4f);
    canvas.Fill(all, monitor, [](float, float y) { return Mix(Rgbf{236, 232, 222}, Rgbf{190, 184, 170}, (y - 14) / 70); });
    canvas.Outline(all, monitor, 1.0f, {90, 86, 80});
    Sdf screen = RoundRectSdf(25, 20, 110, 74, 3);
    canvas.Fill(all, screen, [](float, float y) { return Mix(Rgbf{20, 40, 90}, Rgbf{8, 16, 44}, (y - 20) / 54); });
    const platform::Font& mono = GothicFont(11, false, true);
    // Four lines of monospaced text 12 px apart; the doubled backslash in the literal prints as
    // one.
    canvas.Text(29, 23, "AT\\T", mono, Rgb(120, 255, 140));
    canvas.Text(29, 35, "TEL1 TEL2", mono, Rgb(120, 255, 140));
    canvas.Text(29, 47, "01   01", mono, Rgb(120, 255, 140));
    canvas.Text(29, 59, "OK", mono, Rgb(255, 240, 120));
    // The neck and the foot of the monitor's stand, below the monitor's bottom at y = 84.
    canvas.Fill(all, RoundRectSdf(56, 84, 80, 92, 1), {170, 164, 150});
    canvas.Fill(all, RoundRectSdf(40, 92, 96, 98, 3), {200, 194, 180});
    canvas.Outline(all, RoundRectSdf(40, 92, 96, 98, 3), 1.0f, {110, 104, 96});

    // Serial cable down to the adapter.
    canvas.Fill(all, CapsuleSdf(67.5f, 98, 67.5f, 124, 1.6f), {60, 60, 70});
    // The cable runs at x = 67.5, the middle of the monitor (18 to 117), from the stand's foot at
    // 98 to the adapter's top at 124.
    const platform::Font& small = GothicFont(11, true);
    canvas.Text(74, 104, "COM", small, Rgb(80, 80, 96));

    // The terminal adapter with its lamps.
    Sdf box = RoundRectSdf(16, 124, 119, 158, 6);
    canvas.Shadow(all, Shifted(box, 2, 3), 4, 0.45f);
    canvas.Fill(all, box, [](float, float y) { return Mix(Rgbf{90, 96, 110}, Rgbf{46, 50, 60}, (y - 124) / 34); });
    canvas.Outline(all, box, 1.0f, {20, 22, 28});
    canvas.Text(24, 131, "ISDN TA", small, Rgb(236, 240, 250));
    const Rgbf lamps[] = {{80, 240, 90}, {80, 240, 90}, {255, 190, 40}, {90, 100, 110}};
    for (int i = 0; i < 4; ++i) {
        // Four lamps sit 11 px apart at x = 28, 39, 50 and 61: two green, one amber and one unlit.
        canvas.Fill(all, EllipseSdf(28 + i * 11, 149, 2.6f, 2.6f), lamps[i]);
    }
    canvas.Text(80, 144, "AT", GothicFont(13, true), Rgb(255, 220, 120));

    // Lines to the two telephones.
    canvas.Fill(all, CapsuleSdf(45, 158, 45, 186, 1.4f), {60, 60, 70});
    // The lines are drawn before the telephones, so each telephone covers the lower end of its
    // line. The second line ends at y = 232, inside that telephone's base (222 to 248).
    canvas.Fill(all, CapsuleSdf(90, 158, 90, 232, 1.4f), {60, 60, 70});
    DrawTelephone(canvas, 40, 186, "TEL1");
    DrawTelephone(canvas, 95, 212, "TEL2");
    return surface;
}

}  // namespace artgen
