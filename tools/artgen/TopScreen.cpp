/*
 * Paints the main screen, up or pressed, onto a full-screen surface. The background goes down
 * first: desk, title, panel, grooves, lamp boxes and the engraved brand. Then come the three big
 * buttons, the three bar buttons with their knobs, the lamps, the speed-dial button, the disabled
 * buttons when pressed, and the bottom row of wooden keys and exit button. One flag drives every
 * control, so the pressed surface sinks every button, lights every lamp and switches balloon help
 * ON.
 */
#include "tools/artgen/TopScreen.h"

#include "tools/artgen/ScreenBackground.h"
#include "tools/artgen/Widgets.h"

namespace artgen {

using platform::Rect;
using platform::Rgb;

namespace {

// One button's place, label and base colour; the same type also holds the bar, speed-dial and
// disabled buttons.
struct BigButton {
    Rect spot;
    const char* label;
    Rgbf colour;
};

const BigButton kBigButtons[] = {
    {{41, 54, 248, 139}, "はじめの設定", {214, 50, 42}},
    {{41, 143, 229, 225}, "もっと設定", {44, 158, 66}},
    {{41, 227, 212, 300}, "さらに設定", {40, 96, 204}},
};

const BigButton kBarButtons[] = {
    {{268, 50, 474, 93}, "着信転送／フリー転送", {248, 204, 48}},
    {{268, 98, 474, 140}, "PHSから携帯電話へ中継", {248, 204, 48}},
    {{268, 147, 474, 189}, "コールバック", {248, 204, 48}},
};

const Rect kKnobs[] = {{475, 56, 503, 86}, {475, 104, 503, 135}, {475, 153, 503, 183}};

// One row of lamps: the TEL1 and TEL2 rectangles and the colour both light in. DrawLampBox takes
// the box height from TEL1, so the two rectangles of a row share a top and bottom.
struct LampRow {
    Rect tel1, tel2;
    Rgbf lit;
};

const LampRow kLampRows[] = {
    {{514, 64, 542, 80}, {545, 64, 574, 80}, {255, 52, 40}},
    {{514, 114, 542, 129}, {545, 114, 574, 129}, {60, 240, 80}},
    {{514, 161, 542, 177}, {545, 161, 574, 177}, {60, 240, 80}},
};

// Spots 9 to 12: speed dial, and the three disabled ones, which only the
// pressed picture shows.
const BigButton kSpeedDial{{269, 220, 367, 298}, "短縮番号\n登録", {132, 72, 186}};
const BigButton kDisabled[] = {
    {{369, 220, 466, 298}, "通信履歴\n表示", {132, 72, 186}},
    {{472, 220, 586, 259}, "日付と時間", {40, 150, 160}},
    {{472, 259, 586, 297}, "目覚し時計", {40, 150, 160}},
};

const Rect kBalloonSpot{41, 340, 172, 416};
const Rect kListSpot{182, 340, 312, 416};
const Rect kExitSpot{455, 357, 588, 416};

void DrawBackground(Canvas& canvas) {
    DrawDesk(canvas);
    DrawTitle(canvas, "TEL1・TEL2 アナログポート設定");
    DrawMainPanel(canvas, {18, 26, 612, 318});
    DrawGroove(canvas, {257, 48}, {257, 300});
    DrawGroove(canvas, {266, 205}, {592, 205});
    for (const LampRow& row : kLampRows) DrawLampBox(canvas, row.tel1, row.tel2);
    const platform::Font& brand = GothicFont(18, true);
    // The smaller caption starts six pixels after the brand text's measured width, whatever width
    // the font gives it.
    int brandWidth = canvas.TextSize("Quilmo", brand).cx;
    EngravedText(canvas, 470, 330, "Quilmo", brand);
    EngravedText(canvas, 470 + brandWidth + 6, 336, "TA Setup", GothicFont(11, false));
}

void DrawBalloonKey(Canvas& canvas, bool on) {
    // The wooden key returns its lower area, already shifted when on. The switch display is
    // painted there as a dark plate that darkens downwards.
    Rect plate = DrawWoodenKey(canvas, kBalloonSpot, "バルーンヘルプ", on);
    Sdf shape = RoundRectSdf(plate.left, plate.top, plate.right, plate.bottom, 4);
    canvas.Fill(plate, shape, [&](float, float y) {
        return Mix(Rgbf{40, 30, 24}, Rgbf{24, 18, 14}, (y - plate.top) / plate.Height());
    });
    canvas.Outline(plate, shape, 1.0f, {250, 220, 170}, 0.35f);
    const platform::Font& font = GothicFont(17, true);
    if (on) {
        // dx runs from -0.5 at the plate's left edge to 0.5 at its right. dx*dx*5 reaches 1 at
        // about 0.45, so the green is brightest in the middle and fully dark near both sides. At
        // dx 0.2 the mix is 0.2.
        canvas.Fill(plate, Inset(shape, 2), [&](float x, float) {
            float dx = (x - (plate.left + plate.right) / 2.0f) / plate.Width();
            return Mix(Rgbf{40, 120, 40}, Rgbf{24, 40, 20}, std::min(1.0f, dx * dx * 5));
        });
        canvas.CentredText(plate, "ON", font, Rgb(110, 255, 100), Rgb(0, 40, 0), true);
    } else {
        canvas.CentredText(plate, "OFF", font, Rgb(232, 40, 32), Rgb(0, 0, 0), true);
    }
}

void DrawListKey(Canvas& canvas, bool pressed) {
    Rect area = DrawWoodenKey(canvas, kListSpot, "設定の一覧表示", pressed);
    // A small sheet with lines: the list the button opens.
    int cx = (area.left + area.right) / 2;
    // The sheet is 26 pixels wide about the area's centre and stands two pixels past its top and
    // bottom.
    Rect sheet{cx - 13, area.top - 2, cx + 13, area.bottom + 2};
    Sdf paper = RoundRectSdf(sheet.left, sheet.top, sheet.right, sheet.bottom, 2);
    canvas.Shadow(sheet.Inflate(3, 3), Shifted(paper, 1, 1.5f), 2.0f, 0.4f);
    canvas.Fill(sheet, paper, {252, 250, 244});
    canvas.Outline(sheet, paper, 1.0f, {110, 80, 50});
    // A distance of -1 everywhere makes each fill cover its whole rectangle. Each ruled line is a
    // three-pixel green mark and a grey bar, repeated every five pixels while more than three
    // pixels of paper remain below.
    for (int y = sheet.top + 5; y < sheet.bottom - 3; y += 5) {
        canvas.Fill({sheet.left + 4, y, sheet.left + 7, y + 2}, [](float, float) { return -1.0f; }, {44, 158, 66});
        canvas.Fill({sheet.left + 9, y, sheet.right - 4, y + 2}, [](float, float) { return -1.0f; }, {120, 120, 130});
    }
}

}  // namespace

platform::Surface DrawTopView(bool pressed) {
    platform::Surface surface(kScreenWidth, kScreenHeight);
    Canvas canvas(surface);
    DrawBackground(canvas);

    ButtonStyle big;
    big.radius = 18;
    big.textHeight = 22;
    big.inset = 3;
    for (const BigButton& b : kBigButtons) {
        big.colour = b.colour;
        // The text underlay is the button colour at 40 percent. Red {214, 50, 42} gives Rgb(85,
        // 20, 16), since int() truncates.
        big.textUnder = Rgb(int(b.colour.r * 0.4f), int(b.colour.g * 0.4f), int(b.colour.b * 0.4f));
        DrawButton(canvas, b.spot, big, b.label, pressed);
    }

    ButtonStyle bar;
    bar.radius = 9;
    bar.textHeight = 15;
    bar.text = Rgb(84, 46, 6);
    bar.textUnder = Rgb(255, 244, 190);
    for (const BigButton& b : kBarButtons) {
        bar.colour = b.colour;
        DrawButton(canvas, b.spot, bar, b.label, pressed);
    }
    // The knobs and lamps take the same pressed flag as the buttons, so the pressed picture has
    // every lamp lit.
    for (const Rect& knob : kKnobs) DrawKnob(canvas, knob, {150, 88, 40}, pressed);

    for (const LampRow& row : kLampRows) {
        DrawLamp(canvas, row.tel1, "TEL1", pressed, row.lit);
        DrawLamp(canvas, row.tel2, "TEL2", pressed, row.lit);
    }

    ButtonStyle square;
    square.radius = 12;
    square.textHeight = 16;
    square.colour = kSpeedDial.colour;
    square.textUnder = Rgb(50, 20, 70);
    DrawButton(canvas, kSpeedDial.spot, square, kSpeedDial.label, pressed);
    // The disabled spots are drawn only in the pressed picture, and always in the pressed look.
    // The style keeps the speed-dial settings except what the loop overwrites.
    if (pressed) {
        for (const BigButton& b : kDisabled) {
            square.colour = b.colour;
            // The tall spot (78 pixels) keeps text height 16 and radius 12. The two half-height
            // ones (39 and 38 pixels) get 14 and 9.
            square.textHeight = b.spot.Height() > 50 ? 16 : 14;
            square.radius = b.spot.Height() > 50 ? 12 : 9;
            square.textUnder = Rgb(int(b.colour.r * 0.35f), int(b.colour.g * 0.35f), int(b.colour.b * 0.35f));
            DrawButton(canvas, b.spot, square, b.label, true);
        }
    }

    DrawBalloonKey(canvas, pressed);
    DrawListKey(canvas, pressed);
    DrawOvalButton(canvas, kExitSpot, "終了", pressed);
    return surface;
}

}  // namespace artgen
