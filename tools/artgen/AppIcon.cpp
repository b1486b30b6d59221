/*
 * Draws the application icon from signed-distance shapes on a Canvas, turns it into ARGB pixels
 * with alpha, and writes it either as a PNG file or as C++ source of a pixel array. DrawIcon
 * paints the case, panel, lamps and handset in fractions of the size, so one drawing serves every
 * size; shadows and bevels appear only from 32 pixels up. DrawAppIcon runs DrawIcon twice, over
 * black and over white, and recovers alpha and colour from the difference. Its IconImage then goes
 * to SaveIconPng or, with others, to IconArraySource.
 */
#include "tools/artgen/AppIcon.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/gfx/Png.h"
#include "platform/gfx/Surface.h"
#include "tools/artgen/Canvas.h"

namespace artgen {
namespace {

const Rgbf kCaseTop{236, 232, 220};
const Rgbf kCaseBottom{196, 190, 176};
const Rgbf kCaseEdge{70, 66, 60};
const Rgbf kPanel{52, 58, 70};
const Rgbf kLampOn{90, 230, 110};
const Rgbf kLampOff{255, 170, 40};
const Rgbf kHandsetTop{40, 96, 190};
const Rgbf kHandsetBottom{20, 52, 120};

// The adapter's case with its front panel and the two port lamps, and a
// telephone handset resting on top, in units of the icon's size.
void DrawIcon(Canvas& canvas, int size) {
    const float s = float(size);
    const platform::Rect all{0, 0, size, size};
    // One fortieth of the size, but never under one pixel: 16 gives 1, 64 gives 1.6.
    const float line = std::max(1.0f, s / 40);

    Sdf box = RoundRectSdf(0.06f * s, 0.36f * s, 0.94f * s, 0.92f * s, 0.10f * s);
    if (size >= 32) canvas.Shadow(all, Shifted(box, 0, 0.02f * s), 0.04f * s, 0.35f);
    // The gradient runs from 0 at the case's top (0.36 s) to 1 at its bottom (0.92 s); stray
    // values at antialiased edges are clamped later by Blend.
    canvas.Fill(all, box, [=](float, float y) { return Mix(kCaseTop, kCaseBottom, (y - 0.36f * s) / (0.56f * s)); });
    if (size >= 32) canvas.Bevel(all, box, line * 1.5f, 0.5f, 0.25f);
    canvas.Outline(all, box, line, kCaseEdge, 0.9f);

    Sdf panel = RoundRectSdf(0.16f * s, 0.62f * s, 0.84f * s, 0.82f * s, 0.04f * s);
    canvas.Fill(all, panel, kPanel);
    // At least 1.2 pixels, so the lamps stay visible when small: at 16, 0.055 * 16 = 0.88 becomes
    // 1.2.
    const float lampRadius = std::max(0.055f * s, 1.2f);
    canvas.Fill(all, EllipseSdf(0.30f * s, 0.72f * s, lampRadius, lampRadius), kLampOn);
    canvas.Fill(all, EllipseSdf(0.48f * s, 0.72f * s, lampRadius, lampRadius), kLampOff);
    if (size >= 24) canvas.Fill(all, RoundRectSdf(0.60f * s, 0.70f * s, 0.78f * s, 0.74f * s, 0.01f * s), {150, 156, 170});

    // The handset: a grip arching between the ear and mouth pieces.
    Sdf grip = CapsuleSdf(0.26f * s, 0.20f * s, 0.74f * s, 0.20f * s, 0.075f * s);
    Sdf ear = EllipseSdf(0.20f * s, 0.34f * s, 0.13f * s, 0.085f * s);
    Sdf mouth = EllipseSdf(0.80f * s, 0.34f * s, 0.13f * s, 0.085f * s);
    // Each end piece is joined to its end of the grip by a short capsule, so the five shapes form
    // one outline.
    Sdf handset = Union(grip, Union(Union(ear, CapsuleSdf(0.20f * s, 0.32f * s, 0.28f * s, 0.20f * s, 0.075f * s)),
                                    Union(mouth, CapsuleSdf(0.80f * s, 0.32f * s, 0.72f * s, 0.20f * s, 0.075f * s))));
    if (size >= 32) canvas.Shadow(all, Shifted(handset, 0, 0.02f * s), 0.03f * s, 0.3f);
    // The gradient spans from 0.12 s to 0.44 s, the handset's height.
    canvas.Fill(all, handset, [=](float, float y) { return Mix(kHandsetTop, kHandsetBottom, (y - 0.12f * s) / (0.32f * s)); });
    if (size >= 32) canvas.Bevel(all, handset, line * 1.5f, 0.45f, 0.2f);
    canvas.Outline(all, handset, line, {12, 28, 70}, 0.9f);
}

// Shift 16 gives red, 8 green and 0 blue of a 0xRRGGBB pixel.
uint8_t Channel(uint32_t pixel, int shift) { return uint8_t(pixel >> shift & 0xFF); }

}  // namespace

// Drawn once over black and once over white: where the two differ the
// icon lets the background through, which gives its alpha, and the colour
// over black divided by the alpha is the icon's own colour.
IconImage DrawAppIcon(int size) {
    platform::Surface overBlack(size, size, 0x000000), overWhite(size, size, 0xFFFFFF);
    Canvas onBlack(overBlack), onWhite(overWhite);
    DrawIcon(onBlack, size);
    DrawIcon(onWhite, size);
    // Row-major, size * size pixels, indexed like the surfaces' data.
    IconImage icon{size, std::vector<uint32_t>(size_t(size) * size)};
    for (size_t i = 0; i < icon.argb.size(); ++i) {
        const uint32_t b = overBlack.Data()[i], w = overWhite.Data()[i];
        int through = 0;
        // Summed over the three channels: 0 where the icon is opaque, up to 765 where it lets all
        // of the background through.
        for (int shift : {16, 8, 0}) through += Channel(w, shift) - Channel(b, shift);
        // Rounded third of what shows through: 0 gives alpha 255, 765 gives 255 - 766 / 3 = 0, and
        // 384 gives 255 - 128 = 127; the clamp catches rounding that overshoots.
        const int alpha = std::clamp(255 - (through + 1) / 3, 0, 255);
        uint32_t pixel = uint32_t(alpha) << 24;
        for (int shift : {16, 8, 0}) {
            // Over black a pixel is colour * alpha / 255, so the colour is recovered by dividing:
            // b = 64 with alpha 128 gives (16320 + 64) / 128 = 128. Fully transparent pixels get
            // colour 0, and results are capped at 255.
            const int own = alpha == 0 ? 0 : std::min(255, (Channel(b, shift) * 255 + alpha / 2) / alpha);
            pixel |= uint32_t(own) << shift;
        }
        icon.argb[i] = pixel;
    }
    return icon;
}

bool SaveIconPng(const IconImage& icon, const std::string& path, std::string* error) {
    platform::Surface surface(icon.size, icon.size);
    // The ARGB words go into the surface's data unchanged, and SavePngWithAlpha writes them from
    // there.
    std::copy(icon.argb.begin(), icon.argb.end(), surface.Data());
    return platform::SavePngWithAlpha(surface, path, error);
}

std::string IconArraySource(const std::vector<IconImage>& icons) {
    // The extern declarations come before the definitions so that the const array and count get
    // external linkage rather than the internal linkage a namespace-scope const would have.
    std::string out = "// Drawn by quilmo-artgen.\n#include <cstddef>\n#include <cstdint>\n\n"
                      "extern const uint32_t kAppIcon[];\nextern const size_t kAppIconSize;\n\n"
                      "const uint32_t kAppIcon[] = {\n";
    size_t count = 0;
    // Room for "0x", eight hex digits, the comma and the terminator.
    char number[16];
    for (const IconImage& icon : icons) {
        out += "    " + std::to_string(icon.size) + ", " + std::to_string(icon.size) + ",\n";
        // Each image adds its two dimensions and its pixels: sizes 16 and 32 give 258 + 1026 =
        // 1284.
        count += 2 + icon.argb.size();
        for (size_t i = 0; i < icon.argb.size(); ++i) {
            std::snprintf(number, sizeof number, "0x%08X,", icon.argb[i]);
            // Eight values per line: the first is indented, and a line break follows the eighth.
            out += (i % 8 == 0 ? "    " : " ") + std::string(number) + (i % 8 == 7 ? "\n" : "");
        }
        // Ends a last line left unfinished when the pixel count is not a multiple of eight.
        if (icon.argb.size() % 8 != 0) out += "\n";
    }
    out += "};\nconst size_t kAppIconSize = " + std::to_string(count) + ";\n";
    return out;
}

}  // namespace artgen
