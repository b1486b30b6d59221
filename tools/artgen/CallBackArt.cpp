/*
 * Draws the nine frames of the callback film from Canvas shapes at fixed pixel positions: two
 * people, two telephones, the adapter, and for each frame ringing marks, an arrow, a word, a sign
 * or a speech bubble. A Scene records what a frame shows; DrawCallBackFrame fills one in for the
 * frame number, and Draw paints the parts in a fixed order over a background with a floor.
 * AddCallBackFrames encodes each frame as a 16-colour uncompressed DIB with the background kept
 * exact, as bitmaps 186 to 194.
 */
#include "tools/artgen/CallBackArt.h"

#include <cmath>

#include "platform/gfx/Color.h"
#include "platform/gfx/PackedDib.h"
#include "tools/artgen/Canvas.h"

namespace artgen {

using platform::Rect;
using platform::Rgb;

namespace {

// The film's control (123 dialog units, 215 pixels in the dialog's font)
// shows the picture inside its one-pixel frame.
constexpr float kShownWidth = 214;
constexpr float kLeftX = 26;                    // the caller
// 190 pixels from the left.
constexpr float kRightX = kShownWidth - 24;     // the called party and the adapter's telephone
// 156 pixels from the left.
constexpr float kAdapterX = kShownWidth - 58;   // the adapter box

const platform::Color kBackground = Rgb(236, 246, 255);
const Rgbf kFloor{206, 222, 236};
const Rgbf kSkin{255, 214, 170};
const Rgbf kHair{90, 52, 24};
const Rgbf kCallerShirt{60, 150, 70};
const Rgbf kCalledShirt{230, 120, 40};
const Rgbf kPhone{232, 228, 214};
const Rgbf kHandset{70, 70, 80};
const Rgbf kInk{50, 40, 40};
const Rgbf kRing{230, 40, 40};
const Rgbf kArrow{40, 90, 210};
const Rgbf kWhite{255, 255, 255};

// Every shape is clipped to the whole picture.
const Rect kAll{0, 0, kCallBackArtWidth, kCallBackArtHeight};

// DrawCallBackFrame fills this by position, so the field order is part of its meaning.
struct Scene {
    bool callerHolds = false;   // the caller's handset at the ear
    bool calledHolds = false;
    bool callerRings = false;
    bool calledRings = false;
    enum class Middle { None, CallArrow, CallBack, Talk, Start } middle = Middle::None;
    bool callBackWord = false;
    int bubble = 0;  // 0 none, -1 left, 1 right
};

void Person(Canvas& canvas, float cx, Rgbf shirt) {
    // Body from y 30 to 62, below a head centred at y 19.
    Sdf body = RoundRectSdf(cx - 11, 30, cx + 11, 62, 7);
    canvas.Fill(kAll, body, shirt);
    canvas.Outline(kAll, body, 1.0f, kInk, 0.8f);
    Sdf head = EllipseSdf(cx, 19, 8, 8.5f);
    canvas.Fill(kAll, head, kSkin);
    // The hair is the part of a slightly larger ellipse above y 16, where the half-plane's
    // distance is negative.
    canvas.Fill(kAll, Intersection(EllipseSdf(cx, 17, 9, 8), [=](float, float y) { return y - 16; }), kHair);
    // Outlined after the hair, so the hair does not cover the head's line.
    canvas.Outline(kAll, head, 1.0f, kInk, 0.8f);
    canvas.Fill(kAll, EllipseSdf(cx - 3, 20, 1.1f, 1.5f), kInk);
    canvas.Fill(kAll, EllipseSdf(cx + 3, 20, 1.1f, 1.5f), kInk);
}

// A handset: a bar with a thicker earpiece and mouthpiece.
void Handset(Canvas& canvas, float x1, float y1, float x2, float y2) {
    Sdf shape = Union(CapsuleSdf(x1, y1, x2, y2, 2.2f), Union(EllipseSdf(x1, y1, 3.6f, 3.6f), EllipseSdf(x2, y2, 3.6f, 3.6f)));
    canvas.Fill(kAll, shape, kHandset);
}

// The telephone on the floor line; its handset on the cradle unless held,
// then held at the ear of the person at holderX.
void Telephone(Canvas& canvas, float cx, bool held, float holderX) {
    Sdf body = RoundRectSdf(cx - 13, 58, cx + 13, 73, 4);
    canvas.Fill(kAll, body, kPhone);
    canvas.Outline(kAll, body, 1.0f, kInk, 0.8f);
    // The dial is the body's colour at 70% brightness.
    canvas.Fill(kAll, EllipseSdf(cx, 66, 4, 4), Scale(kPhone, 0.7f));
    if (!held) {
        Handset(canvas, cx - 11, 56, cx + 11, 56);
        return;
    }
    // A holder on the left gets +1 and one on the right -1: the caller at 26 holds the earpiece at
    // 35, the called party at 190 holds it at 181.
    const float side = holderX < kShownWidth / 2 ? 1.0f : -1.0f;  // the side of the head facing the middle
    const float ex = holderX + side * 9, mx = holderX + side * 8;
    Handset(canvas, ex, 15, mx, 32);
    // The cord from the handset down to the telephone.
    canvas.Outline(kAll, CapsuleSdf(mx, 34, cx + side * 6, 58, 0.1f), 1.0f, kHandset, 0.8f);
}

// Ringing marks: two short arcs on each side of a telephone.
void Rings(Canvas& canvas, float cx) {
    for (float r : {17.0f, 22.0f}) {
        const Sdf ellipse = EllipseSdf(cx, 64, r, r * 0.75f);
        // A band 1.8 pixels wide along each ellipse.
        const Sdf arc = [=](float x, float y) { return std::fabs(ellipse(x, y)) - 0.9f; };
        // Keeps only the wedges where |y - 64| is under 0.55 |x - cx|, cutting away the top and
        // bottom of each ring and leaving arcs to the left and right.
        const Sdf sides = [=](float x, float y) { return std::fabs(y - 64) - 0.55f * std::fabs(x - cx); };
        canvas.Fill(kAll, Intersection(arc, sides), kRing);
    }
}

// An arrow along y from x1 to x2; with both, a head at each end.
void Arrow(Canvas& canvas, float x1, float x2, float y, bool both) {
    const float dir = x2 > x1 ? 1.0f : -1.0f;
    // The shaft stops 4 pixels short of the tip, so it ends inside the head.
    canvas.Fill(kAll, CapsuleSdf(x1, y, x2 - dir * 4, y, 1.6f), kArrow);
    auto head = [&](float tip, float d) {
        Sdf triangle = [=](float x, float yy) {
            const float back = (tip - x) * d;  // distance behind the tip
            // Inside where the point is behind the tip and no further from the line than 0.65
            // times its distance behind it, a wedge widening backwards.
            return std::max(-back, std::fabs(yy - y) - back * 0.65f);
        };
        // Cut 8 pixels behind the tip, making each head 8 long and at most 5.2 pixels wide on each
        // side.
        canvas.Fill(kAll, Intersection(triangle, [=](float x, float) { return (tip - x) * d - 8; }), kArrow);
    };
    head(x2, dir);
    if (both) head(x1, -dir);
}

void Bubble(Canvas& canvas, float cx) {
    // The tail leans away from the middle, toward the person speaking.
    Sdf bubble = Union(EllipseSdf(cx, 10, 13, 7.5f), CapsuleSdf(cx, 14, cx + (cx < kShownWidth / 2 ? -5.0f : 5.0f), 21, 1.5f));
    canvas.Fill(kAll, bubble, kWhite);
    canvas.Outline(kAll, bubble, 1.0f, kInk, 0.9f);
    for (float dx : {-5.0f, 0.0f, 5.0f}) canvas.Fill(kAll, EllipseSdf(cx + dx, 10, 1.4f, 1.4f), kInk);
}

void Adapter(Canvas& canvas) {
    Sdf box = RoundRectSdf(kAdapterX - 11, 60, kAdapterX + 11, 73, 2);
    canvas.Fill(kAll, box, Rgbf{120, 130, 150});
    canvas.Outline(kAll, box, 1.0f, kInk, 0.8f);
    canvas.Fill(kAll, EllipseSdf(kAdapterX - 6, 66, 1.6f, 1.6f), Rgbf{80, 220, 90});
    // The cable runs from the box's right edge to the right-hand telephone at y 68.
    canvas.Outline(kAll, CapsuleSdf(kAdapterX + 11, 68, kRightX - 13, 68, 0.1f), 1.0f, kHandset, 0.8f);
}

void Sign(Canvas& canvas, const char* utf8, Rgbf fill, float top) {
    const platform::Font& font = GothicFont(14, true);
    const platform::Size size = canvas.TextSize(utf8, font);
    const float cx = kShownWidth / 2;
    // The plate reaches 6 pixels past the text on each side and is 4 pixels taller than it.
    const float half = size.cx / 2.0f + 6;
    Sdf plate = RoundRectSdf(cx - half, top, cx + half, top + size.cy + 4, 4);
    canvas.Fill(kAll, plate, fill);
    canvas.Outline(kAll, plate, 1.0f, Scale(fill, 0.6f));
    // Centred on the middle of the shown width, 2 pixels below the plate's top.
    canvas.Text(static_cast<int>(cx - size.cx / 2.0f), static_cast<int>(top + 2), utf8, font, Rgb(255, 255, 255));
}

void Word(Canvas& canvas, const char* utf8, platform::Color colour, float top) {
    const platform::Font& font = GothicFont(14, true);
    const platform::Size size = canvas.TextSize(utf8, font);
    canvas.Text(static_cast<int>(kShownWidth / 2 - size.cx / 2.0f), static_cast<int>(top), utf8, font, colour);
}

platform::Surface Draw(const Scene& scene) {
    platform::Surface surface(kCallBackArtWidth, kCallBackArtHeight, platform::PixelOf(kBackground));
    Canvas canvas(surface);
    // The half-plane below y 70.5: row 70 gets half coverage, rows 71 onward full.
    canvas.Fill(kAll, [](float, float y) { return 70.5f - y; }, kFloor);
    // People come before the telephones, so a handset held at the ear lies over the head.
    Person(canvas, kLeftX, kCallerShirt);
    Person(canvas, kRightX, kCalledShirt);
    Adapter(canvas);
    Telephone(canvas, kLeftX + 16, scene.callerHolds, kLeftX);
    Telephone(canvas, kRightX - 2, scene.calledHolds, kRightX);
    if (scene.callerRings) Rings(canvas, kLeftX + 16);
    if (scene.calledRings) Rings(canvas, kRightX - 2);
    switch (scene.middle) {
        // From the caller's telephone toward the adapter.
        case Scene::Middle::CallArrow: Arrow(canvas, kLeftX + 22, kAdapterX - 6, 40, false); break;
        case Scene::Middle::CallBack:
            Word(canvas, "CALLBACK", Rgb(30, 70, 200), 6);
            // The reverse of CallArrow, from the adapter back to the caller.
            Arrow(canvas, kAdapterX - 6, kLeftX + 22, 40, false);
            break;
        case Scene::Middle::Talk: Arrow(canvas, kLeftX + 22, kRightX - 22, 40, true); break;
        case Scene::Middle::Start: Sign(canvas, "START!", {220, 30, 40}, 24); break;
        case Scene::Middle::None: break;
    }
    // Left bubble at 52, right at 164, beside each person's head.
    if (scene.bubble != 0) Bubble(canvas, scene.bubble < 0 ? kLeftX + 26 : kRightX - 26);
    return surface;
}

}  // namespace

platform::Surface DrawCallBackFrame(int nFrame) {
    using Middle = Scene::Middle;
    Scene scene;
    switch (nFrame) {
        // Fields in order: caller holds, called holds, caller rings, called rings, middle, word,
        // bubble; in frame 1 the caller holds the handset while the called telephone rings and an
        // arrow points to the adapter.
        case 1: scene = {true, false, false, true, Middle::CallArrow}; break;
        case 2: scene = {false, false, false, true, Middle::None}; break;
        case 3: scene = {false, false, true, false, Middle::CallBack}; break;
        case 4: scene = {true, true, false, false, Middle::Talk, false, 1}; break;
        case 5: scene = {true, true, false, false, Middle::Talk, false, -1}; break;
        case 7: scene = {true, false, false, false, Middle::CallArrow}; break;
        case 8: scene = {false, false, false, false, Middle::Start}; break;
        case 9: scene = {false, false, false, false, Middle::CallBack}; break;
        // Frame 6, or any number outside 1 to 9, keeps the default scene with both telephones idle
        // and nothing in the middle.
        default: break;  // 6: both idle
    }
    return Draw(scene);
}

void AddCallBackFrames(std::vector<ArtResource>& out) {
    for (int frame = 1; frame <= 9; ++frame) {
        // Frames 1 to 9 become ids 186 to 194, with the background kept exact.
        out.push_back({"", 185 + frame, EncodeAlone(DrawCallBackFrame(frame), 4, platform::BI_RGB, kBackground)});
    }
}

}  // namespace artgen
