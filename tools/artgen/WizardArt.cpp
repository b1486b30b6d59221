/*
 * Draws the wizard pictures from a few parts (phones, ring arcs, call-waiting bubbles, the adapter
 * box) and encodes them as sixteen-colour bitmaps. DrawWizardPicture maps a picture id to one of
 * five drawing functions plus an argument, such as the grid layer or which ports are connected.
 * BuildWizardArt runs it over the id list and encodes each result. All colours come from the Ink
 * palette, and picture sizes and cell edges come from the shared width and grid constants. Every
 * part fills across the whole surface, so only its shape limits which pixels change.
 */
#include "tools/artgen/WizardArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "platform/gfx/DibEncoder.h"
#include "tools/artgen/Canvas.h"
#include "tools/artgen/Quantizer.h"

namespace artgen {

using platform::Color;
using platform::Rect;
using platform::Rgb;
using platform::Surface;

namespace {

// The sixteen colours every wizard picture is drawn in.
enum Ink {
    // Each enumerator is an index into kInks, so the enum and the array must keep the same order.
    WHITE, BLACK, LIGHT_GREY, GREY, RED, DARK_RED, YELLOW, ORANGE,
    GREEN, DARK_GREEN, BLUE, LIGHT_BLUE, NAVY, CREAM, PINK, DARK_GREY,
};
const std::array<Color, 16> kInks = {
    Rgb(255, 255, 255), Rgb(0, 0, 0),     Rgb(200, 200, 200), Rgb(128, 128, 128),
    Rgb(220, 30, 30),   Rgb(140, 0, 0),   Rgb(255, 230, 0),   Rgb(255, 150, 0),
    Rgb(40, 160, 60),   Rgb(0, 100, 40),  Rgb(40, 90, 210),   Rgb(200, 225, 255),
    Rgb(20, 30, 100),   Rgb(255, 248, 215), Rgb(255, 190, 190), Rgb(64, 64, 64),
};

Rgbf InkOf(Ink ink) { return ToRgbf(kInks[ink]); }

// What the frame of each page shows of its picture: the frame's size at the
// wizard font's base units (7 x 12 pixels), less its border.
constexpr int kRingStyleShownWidth = 346;
constexpr int kPortsShownWidth = 201;
constexpr int kCatchBothShownWidth = 131;
constexpr int kCatchDialInShownWidth = 238;

// The cells of the animated grids; the pages copy these rectangles.
constexpr std::array<int, 2> kCatchBothX = {22, 73};
constexpr int kCatchBothW = 50;
// Five row edges bound four rows; the last value is the bottom of the last row.
constexpr std::array<int, 5> kCatchBothY = {13, 47, 89, 132, 173};
constexpr std::array<int, 4> kCatchDialInX = {22, 75, 132, 186};
constexpr int kCatchDialInW = 52;
constexpr std::array<int, 5> kCatchDialInY = {29, 62, 104, 146, 189};

enum class PhoneState { Idle, Busy };

// Both the bubble drawing and the grid's placement use this size, so the bubble is kept inside its
// cell by its true size.
float CatchBubbleSize(bool large) { return large ? 15.0f : 12.0f; }

struct PhoneLook {
    PhoneState state = PhoneState::Idle;
    Ink body = CREAM;
    Ink handset = DARK_GREY;
};

// Builds a band `width` wide centred on the ellipse outline; the absolute value measures distance
// from the outline in both directions.
Sdf RingSdf(float cx, float cy, float rx, float ry, float width) {
    Sdf ellipse = EllipseSdf(cx, cy, rx, ry);
    return [=](float x, float y) { return std::abs(ellipse(x, y)) - width / 2; };
}

// Half-planes for cutting arcs. LeftOf is negative, so inside, to the left of edge; RightOf is
// negative to the right of it.
Sdf LeftOf(float edge) {
    return [=](float x, float) { return x - edge; };
}

Sdf RightOf(float edge) {
    return [=](float x, float) { return edge - x; };
}

// A desk telephone of width s, centred on (cx, cy): the body, the keys,
// and the handset on its cradle or lifted off to the left.
void DrawPhone(Canvas& canvas, float cx, float cy, float s, const PhoneLook& look) {
    const Rect all{0, 0, canvas.Surface().Width(), canvas.Surface().Height()};
    // All sizes scale with s. For s 34 the body is 34 wide and about 18.4 tall, from 4.08 above cy
    // to 14.28 below.
    const Sdf body = RoundRectSdf(cx - s / 2, cy - 0.12f * s, cx + s / 2, cy + 0.42f * s, 0.14f * s);
    canvas.Fill(all, body, InkOf(look.body));
    canvas.Outline(all, body, 1.0f, InkOf(DARK_GREY));
    // Phones narrower than 22 get one dark bar instead of the 3 by 2 keys. The grids use 24 and
    // 18, so the two-column grid's phones have keys and the four-column grid's have bars.
    if (s >= 22) {
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 3; ++column) {
                const float kx = cx - 0.22f * s + column * 0.22f * s;
                const float ky = cy + 0.08f * s + row * 0.16f * s;
                canvas.Fill(all, RoundRectSdf(kx - 0.06f * s, ky - 0.045f * s, kx + 0.06f * s, ky + 0.045f * s, 1),
                            InkOf(DARK_GREY));
            }
        }
    } else {
        canvas.Fill(all, RoundRectSdf(cx - 0.25f * s, cy + 0.06f * s, cx + 0.25f * s, cy + 0.26f * s, 1),
                    InkOf(DARK_GREY));
    }
    // The handset's thickness has a floor of 1.5: s 18 gives 1.98, while s 10 would give 1.1 and
    // takes 1.5.
    const float r = std::max(1.5f, 0.11f * s);
    if (look.state == PhoneState::Idle) {
        canvas.Fill(all, CapsuleSdf(cx - 0.42f * s, cy - 0.24f * s, cx + 0.42f * s, cy - 0.24f * s, r),
                    InkOf(look.handset));
        canvas.Fill(all, EllipseSdf(cx - 0.42f * s, cy - 0.16f * s, 0.14f * s, 0.1f * s), InkOf(look.handset));
        canvas.Fill(all, EllipseSdf(cx + 0.42f * s, cy - 0.16f * s, 0.14f * s, 0.1f * s), InkOf(look.handset));
        return;
    }
    // Lifted: the cradle stands empty, the handset is held up at the left.
    canvas.Fill(all, RoundRectSdf(cx - 0.3f * s, cy - 0.2f * s, cx + 0.3f * s, cy - 0.1f * s, 1), InkOf(GREY));
    canvas.Fill(all, CapsuleSdf(cx - 0.5f * s, cy - 0.95f * s, cx - 0.12f * s, cy - 0.55f * s, r), InkOf(look.handset));
    canvas.Fill(all, EllipseSdf(cx - 0.5f * s, cy - 0.92f * s, 0.11f * s, 0.11f * s), InkOf(look.handset));
    canvas.Fill(all, EllipseSdf(cx - 0.12f * s, cy - 0.55f * s, 0.11f * s, 0.11f * s), InkOf(look.handset));
}

// Ringing: count arcs on each side of a phone of width s.
void DrawRingWaves(Canvas& canvas, float cx, float cy, float s, int count, Ink ink) {
    const Rect all{0, 0, canvas.Surface().Width(), canvas.Surface().Height()};
    for (int k = 0; k < count; ++k) {
        // Each further arc is 4 pixels wider and 2.5 taller. For s 34 the radii are 21.08 by
        // 14.28, then 25.08 by 16.78.
        const float rx = 0.62f * s + 4.0f * k;
        const float ry = 0.42f * s + 2.5f * k;
        const Sdf ring = RingSdf(cx, cy + 0.05f * s, rx, ry, 1.6f);
        // Only the parts beyond the body's sides are kept, so the arcs never cross the phone.
        canvas.Fill(all, Intersection(ring, LeftOf(cx - 0.5f * s)), InkOf(ink));
        canvas.Fill(all, Intersection(ring, RightOf(cx + 0.5f * s)), InkOf(ink));
    }
}

// The call-waiting tone: a bubble with a note, at the upper right of a
// phone; the larger one for the second overlay.
void DrawCatchBubble(Canvas& canvas, float left, float top, bool large) {
    const Rect all{0, 0, canvas.Surface().Width(), canvas.Surface().Height()};
    const float size = CatchBubbleSize(large);
    const Ink fill = large ? ORANGE : YELLOW;
    // A circle of the given size plus a short tail from its lower left.
    const Sdf bubble = Union(EllipseSdf(left + size / 2, top + size / 2, size / 2, size / 2),
                             CapsuleSdf(left + 2, top + size - 2, left - 1, top + size + 2, 1.2f));
    canvas.Fill(all, bubble, InkOf(fill));
    canvas.Outline(all, bubble, 1.0f, InkOf(DARK_RED));
    // The note is centred in the circle's bounding box.
    canvas.CentredText(Rect{int(left), int(top), int(left + size), int(top + size)}, "♪", GothicFont(large ? 11 : 10, true),
                       kInks[DARK_RED], 0, false);
}

// The ground is white, so pixels no part touches encode as WHITE.
Surface Blank(int width, int height) { return Surface(width, height, platform::PixelOf(kInks[WHITE])); }

void CentredLabel(Canvas& canvas, int left, int right, int top, int height, const char* utf8, int size, bool bold,
                  Ink ink) {
    canvas.CentredText({left, top, right, top + height}, utf8, GothicFont(size, bold), kInks[ink], 0, false);
}

// ---- 172: who rings for which number.

constexpr int kPanelWidth = (kRingStyleShownWidth - 18) / 2;

// The panel width is (346 - 18) / 2 = 164. DrawRingStyle places the panels at 6 and 176, so they
// end at 170 and 340 with a 6-pixel gap between them.
void DrawNumberPanel(Canvas& canvas, int left, const char* heading, bool tel1Rings, bool tel2Rings) {
    const Rect all{0, 0, canvas.Surface().Width(), canvas.Surface().Height()};
    const int right = left + kPanelWidth;
    const Sdf panel = RoundRectSdf(float(left), 3, float(right), 104, 6);
    canvas.Fill(all, panel, InkOf(CREAM));
    canvas.Outline(all, panel, 1.0f, InkOf(GREY));
    const Sdf band = RoundRectSdf(float(left + 6), 7, float(right - 6), 25, 4);
    canvas.Fill(all, band, InkOf(NAVY));
    CentredLabel(canvas, left + 6, right - 6, 8, 17, heading, 12, true, WHITE);
    const bool rings[2] = {tel1Rings, tel2Rings};
    for (int port = 0; port < 2; ++port) {
        // The two phones sit a quarter and three quarters of the way across the panel: 41 and 123
        // pixels in, so 47 and 129 for the left panel.
        const float cx = float(left + kPanelWidth / 4 + kPanelWidth / 2 * port);
        const float cy = 60;
        if (rings[port]) DrawRingWaves(canvas, cx, cy, 34, 2, RED);
        // A ringing port is red with a dark red handset; a silent one is light grey with a grey
        // handset.
        DrawPhone(canvas, cx, cy, 34, {PhoneState::Idle, rings[port] ? RED : LIGHT_GREY, rings[port] ? DARK_RED : GREY});
        CentredLabel(canvas, int(cx) - 25, int(cx) + 25, 84, 14, port == 0 ? "TEL1" : "TEL2", 12, true,
                     rings[port] ? DARK_RED : GREY);
    }
}

Surface DrawRingStyle(bool subscriberRingsBoth) {
    Surface picture = Blank(352, 109);
    Canvas canvas(picture);
    // The first panel always rings TEL1, and rings TEL2 only when the flag is set. The second
    // panel always rings TEL2 alone.
    DrawNumberPanel(canvas, 6, "契約者番号にかかると", true, subscriberRingsBoth);
    DrawNumberPanel(canvas, kRingStyleShownWidth - 6 - kPanelWidth, "追加番号にかかると", false, true);
    return picture;
}

// ---- 173 and 174: the adapter and its telephones.

struct PortLook {
    bool connected;
    bool ringing;
};

void DrawAdapterAndPhones(Canvas& canvas, const PortLook (&ports)[2], bool incomingCall) {
    const Rect all{0, 0, canvas.Surface().Width(), canvas.Surface().Height()};
    // mid is 101.5, so the adapter box spans 61.5 to 141.5 and the jacks sit at 79.5 and 123.5.
    const float mid = kPortsShownWidth / 2.0f + 1;
    // The ISDN line from the wall down to the adapter.
    canvas.Fill(all, CapsuleSdf(mid, 0, mid, 14, 1.5f), InkOf(DARK_GREY));
    canvas.Text(int(mid) + 6, 1, "ISDN", GothicFont(10, false), kInks[DARK_GREY]);
    if (incomingCall) {
        // A call arriving: a red bolt beside the line.
        const float bx = mid - 14;
        canvas.Fill(all, CapsuleSdf(bx + 4, 1, bx - 2, 8, 1.6f), InkOf(RED));
        canvas.Fill(all, CapsuleSdf(bx - 2, 8, bx + 4, 8, 1.6f), InkOf(RED));
        canvas.Fill(all, CapsuleSdf(bx + 4, 8, bx - 2, 16, 1.6f), InkOf(RED));
    }
    const Sdf box = RoundRectSdf(mid - 40, 14, mid + 40, 44, 5);
    canvas.Fill(all, box, [&](float, float y) { return Mix(InkOf(BLUE), InkOf(NAVY), (y - 14) / 30); });
    canvas.Outline(all, box, 1.0f, InkOf(NAVY));
    CentredLabel(canvas, int(mid) - 40, int(mid) + 40, 16, 14, "ターミナルアダプタ", 10, false, WHITE);
    for (int port = 0; port < 2; ++port) {
        const float jackX = mid - 22 + 44 * port;
        canvas.Fill(all, RoundRectSdf(jackX - 8, 33, jackX + 8, 41, 2), InkOf(ports[port].connected ? GREEN : GREY));
        // The phones stand at x 40 and 163. A connected port's cable runs down from its jack,
        // across to the phone's x, then down to just above the phone.
        const float cx = port == 0 ? 40.0f : kPortsShownWidth - 38.0f;
        const float cy = 104;
        if (ports[port].connected) {
            canvas.Fill(all, CapsuleSdf(jackX, 41, jackX, 62, 1.5f), InkOf(DARK_GREEN));
            canvas.Fill(all, CapsuleSdf(jackX, 62, cx, 78, 1.5f), InkOf(DARK_GREEN));
            canvas.Fill(all, CapsuleSdf(cx, 78, cx, 94, 1.5f), InkOf(DARK_GREEN));
        }
        if (ports[port].ringing) DrawRingWaves(canvas, cx, cy, 40, 2, RED);
        // An unconnected phone is all light grey and a ringing one red; a connected silent phone
        // keeps the default cream look.
        PhoneLook look;
        if (!ports[port].connected) look = {PhoneState::Idle, LIGHT_GREY, LIGHT_GREY};
        else if (ports[port].ringing) look = {PhoneState::Idle, RED, DARK_RED};
        DrawPhone(canvas, cx, cy, 40, look);
        CentredLabel(canvas, int(cx) - 30, int(cx) + 30, 127, 14, port == 0 ? "TEL1" : "TEL2", 12, true,
                     ports[port].connected ? (ports[port].ringing ? DARK_RED : NAVY) : LIGHT_GREY);
        // Only unconnected ports get the extra grey caption below their TEL label.
        if (!ports[port].connected) {
            CentredLabel(canvas, int(cx) - 30, int(cx) + 30, 139, 12, "つながない", 10, false, GREY);
        }
    }
}

// Shows connection only: no port rings and no incoming call is drawn.
Surface DrawPorts(bool tel1, bool tel2) {
    Surface picture = Blank(205, 154);
    Canvas canvas(picture);
    const PortLook ports[2] = {{tel1, false}, {tel2, false}};
    DrawAdapterAndPhones(canvas, ports, false);
    return picture;
}

// Shows an incoming call with both ports connected and TEL1 always ringing; the flag decides
// whether TEL2 rings too.
Surface DrawBothIdle(bool tel2Rings) {
    Surface picture = Blank(205, 154);
    Canvas canvas(picture);
    const PortLook ports[2] = {{true, true}, {true, tel2Rings}};
    DrawAdapterAndPhones(canvas, ports, true);
    return picture;
}

// ---- 175 and 181: the grids of situations.

enum class GridLayer { Base, Ringing, Catch };

// x holds one left edge per column and y the five row edges. width is the full cell width, and
// shownWidth bounds the phone's centring and the bubble's placement.
struct GridShape {
    const int* x;
    int columns;
    int width;
    const std::array<int, 5>& y;
    int shownWidth;
    float phoneSize;
};

// Rows: both idle, TEL1 busy, TEL2 busy, both busy. Columns alternate TEL1
// and TEL2.
bool BusyAt(int column, int row) {
    // For example, column 3 is TEL2, so it is busy in rows 2 and 3. In the four-column grid,
    // columns 2 and 3 repeat the pattern of columns 0 and 1.
    const bool tel1 = column % 2 == 0;
    return tel1 ? (row == 1 || row == 3) : (row == 2 || row == 3);
}

void DrawGrid(Canvas& canvas, const GridShape& grid, GridLayer layer) {
    const Rect all{0, 0, canvas.Surface().Width(), canvas.Surface().Height()};
    for (int column = 0; column < grid.columns; ++column) {
        const int left = grid.x[column];
        // The phone centre and the bubble's right bound use the cell clipped to shownWidth, while
        // the cell background uses the full width.
        const int right = std::min(left + grid.width, grid.shownWidth);
        const float cx = (left + right) / 2.0f;
        for (int row = 0; row < 4; ++row) {
            const int top = grid.y[row], bottom = grid.y[row + 1];
            const bool busy = BusyAt(column, row);
            canvas.Fill(all, RoundRectSdf(float(left) + 1, float(top) + 1, float(left + grid.width) - 1,
                                          float(bottom) - 1, 3),
                        InkOf(busy ? LIGHT_BLUE : CREAM));
            // Phones sit 0.2 s below the cell's middle so the lifted handset fits. In the
            // two-column grid, row 1 spans 47 to 89, so cy is 72.8 and the handset's upper end is
            // at 50.
            const float cy = (top + bottom) / 2.0f + grid.phoneSize * 0.2f;
            const float s = grid.phoneSize;
            PhoneLook look{busy ? PhoneState::Busy : PhoneState::Idle, CREAM, DARK_GREY};
            // In the overlay layers, idle phones ring: one arc and a pink body in Ringing, two
            // arcs and a red body in Catch. Busy phones get the bubble instead, small in Ringing
            // and large in Catch; Base shows neither.
            if (!busy && layer != GridLayer::Base) {
                DrawRingWaves(canvas, cx, cy, s, layer == GridLayer::Ringing ? 1 : 2, RED);
                look.body = layer == GridLayer::Ringing ? PINK : RED;
                look.handset = DARK_RED;
            }
            DrawPhone(canvas, cx, cy, s, look);
            if (busy && layer != GridLayer::Base) {
                const bool large = layer == GridLayer::Catch;
                // The bubble starts a pixel right of the centre unless that would push it past the
                // right bound. In column 1 of the two-column grid, cx is 98 and right is 123, so a
                // large bubble starts at min(99, 107) = 99.
                const float bubbleLeft = std::min(cx + 1, right - CatchBubbleSize(large) - 1);
                DrawCatchBubble(canvas, bubbleLeft, float(top) + 3, large);
            }
        }
    }
}

Surface DrawCatchBoth(GridLayer layer) {
    Surface picture = Blank(133, 186);
    Canvas canvas(picture);
    // The TEL2 heading stretches to the shown width, 131, past the cell's own right edge at 123.
    const int x[2] = {kCatchBothX[0], kCatchBothX[1]};
    CentredLabel(canvas, kCatchBothX[0], kCatchBothX[0] + kCatchBothW, 0, 13, "TEL1", 11, true, NAVY);
    CentredLabel(canvas, kCatchBothX[1], kCatchBothShownWidth, 0, 13, "TEL2", 11, true, NAVY);
    DrawGrid(canvas, {x, 2, kCatchBothW, kCatchBothY, kCatchBothShownWidth, 24}, layer);
    return picture;
}

Surface DrawCatchDialIn(GridLayer layer) {
    Surface picture = Blank(240, 200);
    Canvas canvas(picture);
    const int x[4] = {kCatchDialInX[0], kCatchDialInX[1], kCatchDialInX[2], kCatchDialInX[3]};
    const Rect all{0, 0, 240, 200};
    // Two header bands: the first spans columns 0 and 1 (22 to 127), the second columns 2 and 3 up
    // to the shown width (132 to 238).
    canvas.Fill(all, RoundRectSdf(float(x[0]), 1, float(x[1] + kCatchDialInW), 15, 3), InkOf(NAVY));
    canvas.Fill(all, RoundRectSdf(float(x[2]), 1, float(kCatchDialInShownWidth), 15, 3), InkOf(DARK_GREEN));
    CentredLabel(canvas, x[0], x[1] + kCatchDialInW, 1, 14, "契約者番号", 11, true, WHITE);
    CentredLabel(canvas, x[2], kCatchDialInShownWidth, 1, 14, "追加番号", 11, true, WHITE);
    for (int column = 0; column < 4; ++column) {
        // Column labels alternate TEL1 and TEL2. Column 3 ends at 186 + 52 = 238, under the bound
        // of 239, so it keeps its full width.
        const int right = std::min(x[column] + kCatchDialInW, kCatchDialInShownWidth + 1);
        CentredLabel(canvas, x[column], right, 16, 12, column % 2 == 0 ? "TEL1" : "TEL2", 9, true, DARK_GREY);
    }
    DrawGrid(canvas, {x, 4, kCatchDialInW, kCatchDialInY, kCatchDialInShownWidth, 18}, layer);
    return picture;
}

// Pixels map to the nearest of the sixteen inks, without dithering, so that
// a base and its overlays agree wherever they were drawn alike.
std::vector<uint8_t> Encode(const Surface& picture) {
    ColorMapper mapper(std::vector<Color>(kInks.begin(), kInks.end()));
    // One byte per pixel in row order, each the index of the ink matched to the pixel at the same
    // position in the surface's data.
    std::vector<uint8_t> indices(size_t(picture.Width()) * picture.Height());
    for (size_t i = 0; i < indices.size(); ++i) indices[i] = mapper.IndexOf(picture.Data()[i]);
    // The indices are written at four bits per pixel with the sixteen inks as the palette.
    return platform::EncodePackedDib(indices, picture.Width(), picture.Height(), 4, platform::BI_RGB, kInks);
}

// Every id in this list has a case in DrawWizardPicture.
constexpr int kWizardPictureIds[] = {172, 174, 175, 176, 177, 179, 180, 181, 182, 183, 184, 185, 229};

}  // namespace

Surface DrawWizardPicture(int id) {
    // Each id picks a drawing and its argument. The four-column grid serves 172, 174 and 229, and
    // the two-column grid 175 to 177. Any id without a case gives an empty surface.
    switch (id) {
    case 172: return DrawCatchDialIn(GridLayer::Base);
    case 174: return DrawCatchDialIn(GridLayer::Ringing);
    case 229: return DrawCatchDialIn(GridLayer::Catch);
    case 175: return DrawCatchBoth(GridLayer::Base);
    case 176: return DrawCatchBoth(GridLayer::Catch);
    case 177: return DrawCatchBoth(GridLayer::Ringing);
    case 179: return DrawRingStyle(false);
    case 180: return DrawRingStyle(true);
    case 181: return DrawPorts(true, true);
    case 182: return DrawPorts(false, true);
    case 183: return DrawPorts(true, false);
    case 184: return DrawBothIdle(true);
    case 185: return DrawBothIdle(false);
    default: return Surface();
    }
}

std::vector<std::pair<int, std::vector<uint8_t>>> BuildWizardArt() {
    std::vector<std::pair<int, std::vector<uint8_t>>> art;
    // The pairs keep the list's order, each id with its encoded bitmap.
    for (int id : kWizardPictureIds) art.emplace_back(id, Encode(DrawWizardPicture(id)));
    return art;
}

}  // namespace artgen
