// The built-in bitmaps: formats, and the places the program copies from the
// pressed pictures, checked as decoded pixels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/PackedDib.h"
#include "res/Resources.h"

namespace {

using platform::Bitmap;
using platform::PackedDib;
using platform::Rect;

// Turns the raw DIB bytes found by name into a Bitmap, for the tests that compare pixels rather
// than header fields.
Bitmap Decode(std::string_view name) { return Bitmap::FromDib(PackedDib(res::FindBitmap(name))); }

struct Format {
    const char* name;
    int width, height, bits;
    uint32_t compression;
};

// Expected header values per built-in bitmap; LookupByNameAndNumber also requires the row count to
// equal AllBitmaps().size(), so each bitmap added to the resources needs a row here.
const Format kFormats[] = {
    {"TOPVIEW", 630, 440, 8, platform::BI_RLE8}, {"TOPVIEW2", 630, 440, 8, platform::BI_RLE8},
    {"MOTTO", 630, 440, 8, platform::BI_RLE8},   {"MOTTO2", 630, 440, 8, platform::BI_RLE8},
    {"SARANI", 630, 440, 8, platform::BI_RLE8},  {"SARANI2", 630, 440, 8, platform::BI_RLE8},
    {"#219", 135, 277, 8, platform::BI_RLE8},    {"#221", 50, 100, 4, platform::BI_RGB},
    {"#222", 50, 100, 4, platform::BI_RGB},      {"#225", 50, 100, 4, platform::BI_RGB},
    // The initial setup wizard's pictures.
    {"#172", 240, 200, 4, platform::BI_RGB},     {"#174", 240, 200, 4, platform::BI_RGB},
    {"#229", 240, 200, 4, platform::BI_RGB},     {"#175", 133, 186, 4, platform::BI_RGB},
    {"#176", 133, 186, 4, platform::BI_RGB},     {"#177", 133, 186, 4, platform::BI_RGB},
    {"#179", 352, 109, 4, platform::BI_RGB},     {"#180", 352, 109, 4, platform::BI_RGB},
    {"#181", 205, 154, 4, platform::BI_RGB},     {"#182", 205, 154, 4, platform::BI_RGB},
    {"#183", 205, 154, 4, platform::BI_RGB},     {"#184", 205, 154, 4, platform::BI_RGB},
    {"#185", 205, 154, 4, platform::BI_RGB},
    // The forwarding dialog's pictures.
    {"#135", 320, 126, 8, platform::BI_RLE8},    {"#136", 216, 80, 8, platform::BI_RLE8},
    {"#137", 216, 80, 8, platform::BI_RLE8},     {"#206", 278, 124, 8, platform::BI_RLE8},
    {"#207", 278, 124, 8, platform::BI_RLE8},    {"#208", 278, 124, 8, platform::BI_RLE8},
    {"#209", 278, 124, 8, platform::BI_RLE8},    {"#210", 278, 124, 8, platform::BI_RLE8},
    {"#211", 278, 124, 8, platform::BI_RLE8},    {"#212", 278, 124, 8, platform::BI_RLE8},
    {"#213", 278, 124, 8, platform::BI_RLE8},    {"#214", 278, 124, 8, platform::BI_RLE8},
    {"#186", 216, 77, 4, platform::BI_RGB},      {"#187", 216, 77, 4, platform::BI_RGB},
    {"#188", 216, 77, 4, platform::BI_RGB},      {"#189", 216, 77, 4, platform::BI_RGB},
    {"#190", 216, 77, 4, platform::BI_RGB},      {"#191", 216, 77, 4, platform::BI_RGB},
    {"#192", 216, 77, 4, platform::BI_RGB},      {"#193", 216, 77, 4, platform::BI_RGB},
    {"#194", 216, 77, 4, platform::BI_RGB},
};

TEST(Resources, EveryBitmapDecodesToItsSizeAndFormat) {
    for (const Format& f : kFormats) {
        SCOPED_TRACE(f.name);
        PackedDib dib(res::FindBitmap(f.name));
        // ASSERT leaves the whole test body, not just this iteration, so an invalid DIB stops the
        // checks of the rows after it too.
        ASSERT_TRUE(dib.IsValid()) << dib.Error();
        EXPECT_EQ(dib.Width(), f.width);
        EXPECT_EQ(dib.Height(), f.height);
        EXPECT_EQ(dib.BitCount(), f.bits);
        EXPECT_EQ(dib.Compression(), f.compression);
        // Every built-in bitmap is expected to be stored bottom-up.
        EXPECT_FALSE(dib.IsTopDown());
        EXPECT_EQ(Bitmap::FromDib(dib).Width(), f.width);
    }
}

// Name lookup ignores case, and "#221" and the number 221 resolve to the same bytes; an unknown
// name, a bare "#", a non-numeric suffix, 0 and an unused number all give an empty result.
TEST(Resources, LookupByNameAndNumber) {
    EXPECT_EQ(res::FindBitmap("topview").data(), res::FindBitmap("TOPVIEW").data());
    EXPECT_EQ(res::FindBitmap("#221").data(), res::FindBitmap(221).data());
    EXPECT_FALSE(res::FindBitmap(221).empty());
    EXPECT_TRUE(res::FindBitmap("TOPVIEW3").empty());
    EXPECT_TRUE(res::FindBitmap("#").empty());
    EXPECT_TRUE(res::FindBitmap("#22x").empty());
    EXPECT_TRUE(res::FindBitmap(0).empty());
    EXPECT_TRUE(res::FindBitmap(220).empty());
    EXPECT_EQ(res::AllBitmaps().size(), std::size(kFormats));
}

// The palette is built from "TOPVIEW"; the other pictures the palette has
// to serve share its table where they are meant to.
TEST(Resources, SharedColourTable) {
    PackedDib top(res::FindBitmap("TOPVIEW"));
    for (const char* name : {"MOTTO", "SARANI", "SARANI2"}) {
        PackedDib other(res::FindBitmap(name));
        // All 256 entries are compared, as fits the 8-bit pictures listed; MOTTO2 and TOPVIEW2 are
        // not part of this check.
        for (int i = 0; i < 256; ++i) ASSERT_EQ(other.TableColor(i), top.TableColor(i)) << name << " entry " << i;
    }
}

TEST(Resources, PageAreaIsFlatGrey) {
    // Rect is left, top, right, bottom with right and bottom exclusive, as the loops show: 244 by
    // 244 pixels here.
    const Rect area{328, 58, 572, 302};
    for (const char* name : {"MOTTO", "MOTTO2", "SARANI", "SARANI2"}) {
        Bitmap b = Decode(name);
        int wrong = 0;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) wrong += b.Pixels().ColorAt(x, y) != platform::Rgb(192, 192, 192);
        }
        EXPECT_EQ(wrong, 0) << name;
        // The frame around it is not grey.
        EXPECT_NE(b.Pixels().ColorAt(area.left - 1, area.top - 1), platform::Rgb(192, 192, 192)) << name;
        // (right, bottom) is the first pixel diagonally past the area, so it lies on the frame.
        EXPECT_NE(b.Pixels().ColorAt(area.right, area.bottom), platform::Rgb(192, 192, 192)) << name;
    }
}

struct Place {
    Rect rect;
    // true: more than a fifth of the place's pixels must differ between the base and pressed
    // pictures.
    bool pressedDiffers;  // false: the place shows the same in both pictures
};

// Lays buttons out in columns of six, each 130 by 38 pixels, with columns 129 and rows 42 apart;
// for i = 7, c = 1 and r = 1, giving {170, 98, 300, 136}. Indices listed in plain must look the
// same in both pictures.
std::vector<Place> SubScreenPlaces(int buttons, const std::vector<int>& plain) {
    std::vector<Place> places;
    for (int i = 0; i < buttons; ++i) {
        int c = i / 6, r = i % 6;
        bool isPlain = std::find(plain.begin(), plain.end(), i) != plain.end();
        places.push_back({{41 + 129 * c, 56 + 42 * r, 171 + 129 * c, 94 + 42 * r}, !isPlain});
    }
    // One more place, after the buttons, on every sub-screen; it always has to differ when
    // pressed.
    places.push_back({{455, 357, 586, 417}, true});
    return places;
}

// TOPVIEW's places: the one at 343,357 must be identical in both pictures, and the last six are
// the lamps that LampsShowTheirTextOnlyWhenLit checks for colour.
const std::vector<Place> kTopPlaces = {
    {{41, 54, 248, 139}, true},    {{41, 143, 229, 225}, true},   {{41, 227, 212, 300}, true},
    {{268, 50, 474, 93}, true},    {{268, 98, 474, 140}, true},   {{268, 147, 474, 189}, true},
    {{475, 56, 503, 86}, true},    {{475, 104, 503, 135}, true},  {{475, 153, 503, 183}, true},
    {{269, 220, 367, 298}, true},  {{369, 220, 466, 298}, true},  {{472, 220, 586, 259}, true},
    {{472, 259, 586, 297}, true},  {{41, 340, 172, 416}, true},   {{182, 340, 312, 416}, true},
    {{455, 357, 588, 416}, true},  {{343, 357, 443, 416}, false},
    // The lamps.
    {{514, 64, 542, 80}, true},    {{545, 64, 574, 80}, true},    {{514, 114, 542, 129}, true},
    {{545, 114, 574, 129}, true},  {{514, 161, 542, 177}, true},  {{545, 161, 574, 177}, true},
};

struct ScreenPair {
    const char* base;
    const char* pressed;
    std::vector<Place> places;
};

// Compares PixelAt values rather than the ColorAt colours used elsewhere; right and bottom are
// exclusive.
int DifferingPixels(const Bitmap& a, const Bitmap& b, const Rect& r) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) n += a.Pixels().PixelAt(x, y) != b.Pixels().PixelAt(x, y);
    }
    return n;
}

// A pressed look differs clearly inside its place; its outermost ring of
// pixels equals the base picture's, so a copied rectangle joins without a
// seam; outside every place the two pictures are the same.
TEST(Resources, PressedPicturesLineUpWithTheirBase) {
    // SARANI has nine buttons, and the last four (indices 5 to 8) show the same in both pictures.
    const ScreenPair pairs[] = {
        {"TOPVIEW", "TOPVIEW2", kTopPlaces},
        {"MOTTO", "MOTTO2", SubScreenPlaces(12, {})},
        {"SARANI", "SARANI2", SubScreenPlaces(9, {5, 6, 7, 8})},
    };
    for (const ScreenPair& pair : pairs) {
        SCOPED_TRACE(pair.pressed);
        Bitmap base = Decode(pair.base), pressed = Decode(pair.pressed);
        // One flag per pixel of the 630 by 440 screen, indexed y * 630 + x; all six pictures have
        // that size in kFormats.
        std::vector<bool> inPlace(630 * 440);
        for (const Place& p : pair.places) {
            SCOPED_TRACE(testing::Message() << p.rect.left << "," << p.rect.top);
            int differing = DifferingPixels(base, pressed, p.rect);
            if (p.pressedDiffers) {
                // Integer division: for a 130 by 38 button, differing must exceed 4940 / 5 = 988
                // pixels.
                EXPECT_GT(differing, p.rect.Width() * p.rect.Height() / 5);
            } else {
                EXPECT_EQ(differing, 0);
            }
            // Shrunk by one pixel on each side here, so the four strips below are the place's
            // one-pixel border: top row, bottom row, left column, right column.
            Rect inner = p.rect.Inflate(-1, -1);
            EXPECT_EQ(DifferingPixels(base, pressed, {p.rect.left, p.rect.top, p.rect.right, inner.top}), 0);
            EXPECT_EQ(DifferingPixels(base, pressed, {p.rect.left, inner.bottom, p.rect.right, p.rect.bottom}), 0);
            EXPECT_EQ(DifferingPixels(base, pressed, {p.rect.left, p.rect.top, inner.left, p.rect.bottom}), 0);
            EXPECT_EQ(DifferingPixels(base, pressed, {inner.right, p.rect.top, p.rect.right, p.rect.bottom}), 0);
            // Overlapping places simply set the same flags again.
            for (int y = p.rect.top; y < p.rect.bottom; ++y) {
                for (int x = p.rect.left; x < p.rect.right; ++x) inPlace[y * 630 + x] = true;
            }
        }
        int outside = 0;
        for (int y = 0; y < 440; ++y) {
            for (int x = 0; x < 630; ++x) {
                // Counts pixels covered by no place that still differ between the two pictures.
                outside += !inPlace[y * 630 + x] && base.Pixels().PixelAt(x, y) != pressed.Pixels().PixelAt(x, y);
            }
        }
        EXPECT_EQ(outside, 0);
    }
}

// Pixels that read as lamp ink: strongly red, or strongly green.
int InkPixels(const Bitmap& b, const Rect& r, bool red) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            platform::Color c = b.Pixels().ColorAt(x, y);
            int R = platform::RedOf(c), G = platform::GreenOf(c), B = platform::BlueOf(c);
            // Thresholds for ink: red needs R > 170 with G and B below 110; green needs G > 170
            // with R and B below 140. For example, Rgb(200, 100, 100) counts as red, and Rgb(120,
            // 200, 120) counts as green.
            n += red ? (R > 170 && G < 110 && B < 110) : (G > 170 && R < 140 && B < 140);
        }
    }
    return n;
}

TEST(Resources, LampsShowTheirTextOnlyWhenLit) {
    struct Lamp {
        Rect rect;
        bool red;
    };
    // The two top lamps light red, and the four below light green.
    const Lamp lamps[] = {
        {{514, 64, 542, 80}, true},    {{545, 64, 574, 80}, true},    {{514, 114, 542, 129}, false},
        {{545, 114, 574, 129}, false}, {{514, 161, 542, 177}, false}, {{545, 161, 574, 177}, false},
    };
    Bitmap dark = Decode("TOPVIEW"), lit = Decode("TOPVIEW2");
    for (const Lamp& lamp : lamps) {
        SCOPED_TRACE(testing::Message() << lamp.rect.left << "," << lamp.rect.top);
        // Unlit lamps carry no ink of either colour.
        EXPECT_EQ(InkPixels(dark, lamp.rect, true) + InkPixels(dark, lamp.rect, false), 0);
        // More than 25 pixels of the lamp's own colour, and none of the other.
        EXPECT_GT(InkPixels(lit, lamp.rect, lamp.red), 25);
        EXPECT_EQ(InkPixels(lit, lamp.rect, !lamp.red), 0);
    }
}

// OFF is red on the plain picture; the switched-on look shows no red ink.
TEST(Resources, BalloonHelpButtonReadsOffThenOn) {
    // The same rectangle as the place at 41,340 in kTopPlaces.
    const Rect spot{41, 340, 172, 416};
    Bitmap off = Decode("TOPVIEW"), on = Decode("TOPVIEW2");
    EXPECT_GT(InkPixels(off, spot, true), 40);
    EXPECT_EQ(InkPixels(on, spot, true), 0);
    EXPECT_GT(InkPixels(on, spot, false), 40);
}

TEST(Resources, CreditsFiguresDifferOnTheBalloonYellow) {
    Bitmap standing = Decode("#221"), crouching = Decode("#222"), jumping = Decode("#225");
    const Rect all{0, 0, 50, 100};
    // Each pose must differ from the standing one in more than 200 of its 5000 pixels.
    EXPECT_GT(DifferingPixels(standing, crouching, all), 200);
    EXPECT_GT(DifferingPixels(standing, jumping, all), 200);
    for (const Bitmap* b : {&standing, &crouching, &jumping}) {
        // Both top corners of every figure are the balloon yellow Rgb(255, 255, 192).
        EXPECT_EQ(b->Pixels().ColorAt(0, 0), platform::Rgb(255, 255, 192));
        EXPECT_EQ(b->Pixels().ColorAt(49, 0), platform::Rgb(255, 255, 192));
    }
}

}  // namespace
