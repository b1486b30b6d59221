/*
 * Tests MemoryDc drawing: each test selects a Bitmap, draws through the context and reads the
 * result back from the bitmap's Surface. The tests cover the origin offset and clipping, lines
 * that stop short of their end point, raised and sunken edges, a focus rectangle that a second
 * draw removes, BitBlt with overlapping copies, palettes that leave pixels alone, and what happens
 * when the selected bitmap is taken back.
 */
#include <gtest/gtest.h>

#include "platform/gfx/Dc.h"

namespace platform::test {
namespace {

constexpr Color kWhite = Rgb(255, 255, 255);
constexpr Color kRed = Rgb(255, 0, 0);

// The clip rectangle and the fill are in logical coordinates, and the origin (2, 3) shifts them.
// The fill lands on device x 2 to 5 and y 3 to 6, while ClipBox still reports {0, 0, 4, 4}.
TEST(DcTest, FillsAreClippedAndOffsetByTheOrigin) {
    Bitmap b(10, 10, kWhite);
    MemoryDc dc;
    dc.SelectBitmap(&b);
    dc.SetOrigin({2, 3});
    dc.IntersectClipRect({0, 0, 4, 4});
    dc.FillRect({-5, -5, 50, 50}, kRed);
    EXPECT_EQ(dc.ClipBox(), (Rect{0, 0, 4, 4}));
    const Surface& s = b.Pixels();
    EXPECT_EQ(s.ColorAt(2, 3), kRed);
    EXPECT_EQ(s.ColorAt(5, 6), kRed);
    EXPECT_EQ(s.ColorAt(6, 6), kWhite);
    EXPECT_EQ(s.ColorAt(1, 3), kWhite);
}

// Each LineTo stops one pixel short of its end, and the next segment starts on that point. Corners
// are therefore drawn once: (5, 1) by the second segment and (5, 5) by the third.
TEST(DcTest, LinesLeaveOutTheirEndPoint) {
    Bitmap b(10, 10, kWhite);
    MemoryDc dc;
    dc.SelectBitmap(&b);
    dc.SetPenColor(kRed);
    dc.MoveTo(1, 1);
    dc.LineTo(5, 1);
    dc.LineTo(5, 5);
    dc.LineTo(8, 8);
    const Surface& s = b.Pixels();
    for (int x = 1; x < 5; ++x) EXPECT_EQ(s.ColorAt(x, 1), kRed);
    for (int y = 1; y < 5; ++y) EXPECT_EQ(s.ColorAt(5, y), kRed);
    EXPECT_EQ(s.ColorAt(5, 5), kRed);  // start of the diagonal
    EXPECT_EQ(s.ColorAt(7, 7), kRed);
    EXPECT_EQ(s.ColorAt(8, 8), kWhite);
    dc.MoveTo(8, 2);
    // The same rule holds right to left: the line from 8 to 6 draws x 8 and 7 only.
    dc.LineTo(6, 2);
    EXPECT_EQ(s.ColorAt(8, 2), kRed);
    EXPECT_EQ(s.ColorAt(7, 2), kRed);
    EXPECT_EQ(s.ColorAt(6, 2), kWhite);
}

TEST(DcTest, RaisedAndSunkenEdgesUseTheClassicColours) {
    Bitmap b(10, 10, kRed);
    MemoryDc dc;
    dc.SelectBitmap(&b);
    Rect r{0, 0, 10, 10};
    // BF_ADJUST shrinks the rectangle by the two-pixel edge on every side, and BF_MIDDLE fills
    // what is left with Face.
    dc.DrawEdge(&r, EDGE_RAISED, BF_RECT | BF_MIDDLE | BF_ADJUST);
    EXPECT_EQ(r, (Rect{2, 2, 8, 8}));
    const Surface& s = b.Pixels();
    // Raised: the outer ring is Light at the top left and DarkShadow at the bottom right, and the
    // inner ring is Highlight and Shadow.
    EXPECT_EQ(s.ColorAt(0, 0), GetSysColor(SysColor::Light));
    EXPECT_EQ(s.ColorAt(1, 1), GetSysColor(SysColor::Highlight));
    EXPECT_EQ(s.ColorAt(9, 9), GetSysColor(SysColor::DarkShadow));
    EXPECT_EQ(s.ColorAt(8, 8), GetSysColor(SysColor::Shadow));
    EXPECT_EQ(s.ColorAt(5, 5), GetSysColor(SysColor::Face));

    Rect sunken{0, 0, 10, 10};
    // Drawn without BF_ADJUST over the raised edge, which reverses the ring colours.
    dc.DrawEdge(&sunken, EDGE_SUNKEN, BF_RECT);
    EXPECT_EQ(s.ColorAt(0, 0), GetSysColor(SysColor::Shadow));
    EXPECT_EQ(s.ColorAt(1, 1), GetSysColor(SysColor::DarkShadow));
    EXPECT_EQ(s.ColorAt(9, 9), GetSysColor(SysColor::Highlight));
    EXPECT_EQ(s.ColorAt(8, 8), GetSysColor(SysColor::Light));
}

TEST(DcTest, FocusRectangleIsDottedAndGoesAwayWhenDrawnAgain) {
    Bitmap b(8, 6, kWhite);
    MemoryDc dc;
    dc.SelectBitmap(&b);
    // Dots fall on alternate pixels from the corner along both the top and the left side.
    dc.DrawFocusRect({1, 1, 7, 5});
    const Surface& s = b.Pixels();
    EXPECT_EQ(s.ColorAt(1, 1), Rgb(0, 0, 0));
    EXPECT_EQ(s.ColorAt(2, 1), kWhite);
    EXPECT_EQ(s.ColorAt(3, 1), Rgb(0, 0, 0));
    EXPECT_EQ(s.ColorAt(1, 2), kWhite);
    EXPECT_EQ(s.ColorAt(1, 3), Rgb(0, 0, 0));
    EXPECT_EQ(s.ColorAt(3, 3), kWhite);  // inside untouched
    // The second identical call must restore every pixel of the 8×6 bitmap to white.
    dc.DrawFocusRect({1, 1, 7, 5});
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 8; ++x) EXPECT_EQ(s.ColorAt(x, y), kWhite);
    }
}

TEST(DcTest, BitBltCopiesBetweenMemoryContextsAndClipsAtTheSource) {
    Bitmap src(4, 4, kRed), dst(8, 8, kWhite);
    src.Pixels().SetPixelAt(0, 0, PixelOf(Rgb(0, 0, 255)));
    MemoryDc from, to;
    from.SelectBitmap(&src);
    to.SelectBitmap(&dst);
    // The request reaches past the 4×4 source, so only the block from (2, 2) to (5, 5) changes.
    EXPECT_TRUE(to.BitBlt(2, 2, 6, 6, from, 0, 0));
    EXPECT_EQ(dst.Pixels().ColorAt(2, 2), Rgb(0, 0, 255));
    EXPECT_EQ(dst.Pixels().ColorAt(5, 5), kRed);
    EXPECT_EQ(dst.Pixels().ColorAt(6, 6), kWhite);  // beyond the source: untouched
    EXPECT_EQ(dst.Pixels().ColorAt(1, 1), kWhite);
    // Overlapping copy within one bitmap.
    EXPECT_TRUE(to.BitBlt(3, 3, 4, 4, to, 2, 2));
    EXPECT_EQ(dst.Pixels().ColorAt(3, 3), Rgb(0, 0, 255));
    EXPECT_EQ(dst.Pixels().ColorAt(4, 4), kRed);
}

TEST(DcTest, PalettesAreDataAndRealizingChangesNothing) {
    Palette palette({{10, 20, 30, 0}, {40, 50, 60, 0}});
    EXPECT_EQ(palette.EntryColor(1), Rgb(40, 50, 60));
    // Index 2 is past the two entries and reads as black.
    EXPECT_EQ(palette.EntryColor(2), Rgb(0, 0, 0));
    Bitmap b(2, 2, kWhite);
    MemoryDc dc;
    dc.SelectBitmap(&b);
    // Selecting a palette returns the one it replaces, null at first, and realizing one reports 0
    // entries.
    EXPECT_EQ(dc.SelectPalette(&palette, false), nullptr);
    EXPECT_EQ(dc.RealizePalette(), 0);
    EXPECT_EQ(dc.SelectPalette(nullptr, true), &palette);
    EXPECT_EQ(b.Pixels().ColorAt(0, 0), kWhite);
}

TEST(DcTest, MemoryContextStartsWithItsOwnOnePixelBitmap) {
    MemoryDc dc;
    Bitmap b(3, 3, kWhite);
    EXPECT_EQ(dc.SelectBitmap(&b), nullptr);
    // Selecting nullptr hands b back, and the fill that follows leaves b white.
    EXPECT_EQ(dc.SelectBitmap(nullptr), &b);
    dc.FillRect({0, 0, 3, 3}, kRed);
    EXPECT_EQ(b.Pixels().ColorAt(1, 1), kWhite);
}

}  // namespace
}  // namespace platform::test
