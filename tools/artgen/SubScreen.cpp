/*
 * Draws either sub-screen, normal or pressed, onto a full-screen surface. The shared desk, title
 * and main panel go down first, then the framed grey page area, then the chosen screen's pills,
 * then the back button. A pill's place depends only on its index in its label table, so both
 * tables share one layout of two columns of six. One pressed flag sinks every drawn button at
 * once.
 */
#include "tools/artgen/SubScreen.h"

#include "tools/artgen/ScreenBackground.h"
#include "tools/artgen/Widgets.h"

namespace artgen {

using platform::Rect;
using platform::Rgb;

namespace {

// One spot's label and whether the normal picture shows it; a disabled pill appears only in the
// pressed picture.
struct Pill {
    const char* label;
    bool enabled;
};

// Labels in spot order; an empty label leaves the place plain.
const Pill kMottoPills[12] = {
    {"サブアドレス", true}, {"内線呼出音", true},   {"FAX無鳴動", true},  {"番号通知", true},
    {"電話履歴", true},     {"ダイヤル完了", true}, {"PB/DP電話機", true}, {"プライベートコール", true},
    {"識別着信", true},     {"擬似なりわけ", true}, {"αＬＣＲ設定", false}, {"表示窓明るさ", false},
};
const Pill kSaraniPills[6] = {
    {"HLC", true}, {"フッキング制御", true}, {"通話ボリューム", true}, {"ローカル切断音", true}, {"ベル周波数", true},
    {"", false},
};

const Rect kBackSpot{455, 357, 586, 417};

// Spots fill the first column top to bottom, then the second. For example, i 7 gives column 1, row
// 1, so the spot is {170, 98, 300, 136}, 130 by 38 pixels.
Rect PillSpot(int i) {
    int column = i / 6, row = i % 6;
    return {41 + 129 * column, 56 + 42 * row, 171 + 129 * column, 94 + 42 * row};
}

void DrawPageFrame(Canvas& canvas) {
    // A raised wooden frame, then a sunken grey edge, then the flat area.
    Rect frame = kPageArea.Inflate(11, 11);
    Sdf shape = RoundRectSdf(frame.left, frame.top, frame.right, frame.bottom, 6);
    canvas.Shadow(frame.Inflate(4, 4), Shifted(shape, 1.0f, 2.0f), 3.0f, 0.4f);
    WoodTone tone{{150, 92, 46}, {92, 50, 20}, 0};
    canvas.Fill(frame, shape, [&tone](float x, float y) { return WoodAt(tone, x, y * 1.3f, 93); });
    canvas.Bevel(frame, shape, 3.0f, 0.45f, 0.4f);
    canvas.Outline(frame, shape, 1.0f, {50, 24, 6}, 0.9f);
    // Each pair of fills leaves the first colour as a one-pixel line on the right and bottom and
    // the second on the top and left. The outer pair is white under grey, the inner light grey
    // under dark grey, and the last fill covers both interiors with the flat page colour, so this
    // order must hold.
    Rect edge = kPageArea.Inflate(2, 2);
    canvas.Surface().Fill(edge, platform::PixelOf(Rgb(255, 255, 255)));
    canvas.Surface().Fill({edge.left, edge.top, edge.right - 1, edge.bottom - 1}, platform::PixelOf(Rgb(128, 128, 128)));
    Rect inner = kPageArea.Inflate(1, 1);
    canvas.Surface().Fill(inner, platform::PixelOf(Rgb(223, 223, 223)));
    canvas.Surface().Fill({inner.left, inner.top, inner.right - 1, inner.bottom - 1}, platform::PixelOf(Rgb(64, 64, 64)));
    canvas.Surface().Fill(kPageArea, platform::PixelOf(Rgb(192, 192, 192)));
}

}  // namespace

platform::Surface DrawSubScreen(SubScreenKind kind, bool pressed) {
    platform::Surface surface(kScreenWidth, kScreenHeight);
    Canvas canvas(surface);
    bool motto = kind == SubScreenKind::Motto;
    DrawDesk(canvas);
    DrawTitle(canvas, motto ? "もっと設定" : "さらに設定");
    DrawMainPanel(canvas, {18, 26, 612, 328});
    canvas.Text(44, 40, motto ? "その他の豊富な機能の設定" : "専門的な機能の設定", GothicFont(12, true), Rgb(120, 80, 40));
    DrawPageFrame(canvas);

    ButtonStyle pill;
    pill.shape = ButtonShape::Pill;
    pill.colour = motto ? Rgbf{44, 158, 66} : Rgbf{40, 96, 204};
    pill.textUnder = motto ? Rgb(10, 60, 20) : Rgb(10, 30, 80);
    pill.inset = 3;
    const Pill* pills = motto ? kMottoPills : kSaraniPills;
    int count = motto ? 12 : 6;
    for (int i = 0; i < count; ++i) {
        // Sarani's sixth entry is empty, so at most five of its pills are drawn; Motto's last two
        // appear only in the pressed picture.
        if (pills[i].label[0] == 0 || (!pills[i].enabled && !pressed)) continue;
        Rect spot = PillSpot(i);
        // The label's width budget is the spot less 26 pixels, which is 104 for every spot. The
        // height of the font FittingFont returns for it, with 15 as its size argument, becomes the
        // style's text height.
        pill.textHeight = FittingFont(pills[i].label, spot.Width() - 26, 15, true).Log().height;
        DrawButton(canvas, spot, pill, pills[i].label, pressed);
    }
    DrawOvalButton(canvas, kBackSpot, "戻る", pressed);
    return surface;
}

}  // namespace artgen
