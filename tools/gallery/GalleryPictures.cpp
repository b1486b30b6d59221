/*
 * Builds the two sample pictures as arrays of palette indices, one byte per pixel at y * w + x.
 * Each picture is painted rule by rule, with later rules overwriting earlier ones. The array and
 * its palette then go to EncodePackedDib, which returns the packed DIB bytes in RLE8 or RLE4 form.
 * Each call paints the whole picture again from its flag, so Main keeps the results in statics.
 */
#include "GalleryPictures.h"

#include <cmath>

#include "platform/gfx/DibEncoder.h"

namespace gallery {

using platform::Color;
using platform::Rgb;

// Palette layout: indices 0..63 are a sky ramp, 64..95 a hill ramp, and 96..101 single colours.
// The pixel rules refer to these numbers directly, so reordering the pushes changes the picture.
std::vector<uint8_t> SceneRle8(bool pressed) {
    const int w = 200, h = 120;
    std::vector<Color> palette;
    // The blue component runs from 200 at i = 0 to 200 + 63 * 55 / 63 = 255 at i = 63, so it never
    // exceeds 255.
    for (int i = 0; i < 64; ++i) palette.push_back(Rgb(40 + i * 2, 90 + i * 2, 200 + i * 55 / 63));   // sky
    for (int i = 0; i < 32; ++i) palette.push_back(Rgb(30 + i * 3, 110 + i * 4, 40 + i * 2));      // hills
    palette.push_back(Rgb(255, 220, 60));   // 96 sun
    palette.push_back(Rgb(200, 40, 40));    // 97 red stripe
    palette.push_back(Rgb(250, 250, 250));  // 98 white stripe
    palette.push_back(Rgb(20, 20, 20));     // 99 outline
    palette.push_back(Rgb(255, 140, 0));    // 100 pressed sun
    palette.push_back(Rgb(60, 60, 200));    // 101 pressed stripe
    std::vector<uint8_t> px(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Sky index grows from the top row to the bottom row: 0 at y = 0 and 119 * 63 / 119 =
            // 63 at y = 119.
            uint8_t v = static_cast<uint8_t>(y * 63 / (h - 1));
            // The hill top wavers between 80 - 18 = 62 and 80 + 18 = 98.
            double hill = 80 + 12 * std::sin(x / 17.0) + 6 * std::sin(x / 5.3);
            // Below the hill line the shade deepens by 2 per row and stops at 64 + 31 = 95. For
            // example, y = 90 under a hill at 80 gives 64 + 20 = 84.
            if (y > hill) v = static_cast<uint8_t>(64 + std::min(31, (y - static_cast<int>(hill)) * 2));
            double dx = x - 150, dy = y - 35;
            double d = std::sqrt(dx * dx + dy * dy);
            // Sun disc of radius 18 centred at (150, 35); pressed swaps only its colour.
            if (d < 18) v = pressed ? 100 : 96;
            // A ring between radius 18 and 19.5 gives the sun a dark outline.
            if (d >= 18 && d < 19.5) v = 99;
            // Drawn last, so the stripes cover anything beneath them. They occupy 100 x 16 pixels
            // in bands 10 pixels wide: an odd x / 10 gives white, an even one gives red (blue when
            // pressed).
            if (y >= 100 && y < 116 && x >= 10 && x < 110) v = ((x / 10) % 2) ? 98 : (pressed ? 101 : 97);
            px[static_cast<size_t>(y) * w + x] = v;
        }
    }
    return platform::EncodePackedDib(px, w, h, 8, platform::BI_RLE8, palette);
}

std::vector<uint8_t> FigureRle4(bool jumping) {
    const int w = 50, h = 100;
    // Eight colours fit the 4-bit format. Index 0 is the pale yellow ground left by the zero fill
    // below.
    std::vector<Color> palette{Rgb(255, 255, 192), Rgb(0, 0, 0),     Rgb(230, 180, 140), Rgb(200, 30, 30),
                               Rgb(30, 60, 180),   Rgb(90, 60, 30),  Rgb(255, 255, 255), Rgb(120, 200, 120)};
    std::vector<uint8_t> px(static_cast<size_t>(w) * h, 0);
    // Fills the half-open rectangle [x0, x1) x [y0, y1) and drops pixels outside the bitmap, so
    // shapes moved off the top by lift are clipped rather than written out of range.
    auto fill = [&](int x0, int y0, int x1, int y1, uint8_t c) {
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                if (x >= 0 && y >= 0 && x < w && y < h) px[static_cast<size_t>(y) * w + x] = c;
            }
        }
    };
    // Jumping shifts every body part up 12 rows; the grass and dotted line keep their places.
    int lift = jumping ? -12 : 0;
    fill(0, 92, 50, 100, 7);                             // grass
    fill(17, 10 + lift, 33, 26 + lift, 2);               // head
    fill(19, 14 + lift, 22, 17 + lift, 1);               // eyes
    fill(28, 14 + lift, 31, 17 + lift, 1);
    fill(15, 6 + lift, 35, 11 + lift, 5);                // hair
    fill(14, 27 + lift, 36, 55 + lift, 3);               // shirt
    fill(8, 29 + lift, 14, 50 + lift, 2);                // arms
    fill(36, 29 + lift, 42, 50 + lift, 2);
    fill(16, 55 + lift, 24, 88 + lift, 4);               // legs
    fill(26, 55 + lift, 34, 88 + lift, 4);
    fill(14, 88 + lift, 24, 92 + lift, 1);               // shoes
    fill(26, 88 + lift, 36, 92 + lift, 1);
    // One-pixel white dots every 3 columns on rows 95..96 break the grass into short runs of
    // changing values.
    for (int x = 0; x < w; x += 3) fill(x, 95, x + 1, 97, 6);  // a dotted line: absolute runs
    return platform::EncodePackedDib(px, w, h, 4, platform::BI_RLE4, palette);
}

}  // namespace gallery
