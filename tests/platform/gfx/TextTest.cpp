/*
 * Checks MemoryDc text output with fonts named by CP932 face names. It covers how face names map
 * to installed families, the metrics and extents of a 12-pixel font, and which pixels TextOut
 * writes. Each test builds a font with MakeFont and selects it into a context bound to a white 200
 * x 40 bitmap. It then measures with GetTextExtentPoint or inspects the bitmap through Ink. The
 * fixture skips every test when CheckJapaneseFonts reports missing fonts.
 */
#include <gtest/gtest.h>

#include "platform/gfx/Dc.h"
#include "platform/gfx/Font.h"
#include "platform/text/Cp932.h"

namespace platform::test {
namespace {

// Face names and sample text are written here in UTF-8 and converted, because the font and text
// calls take CP932 bytes.
std::string Sjis(const char* utf8) { return Utf8ToCp932(utf8); }

Font MakeFont(const char* face, int weight = FW_NORMAL, int height = 12) {
    return Font(LogFont{height, 0, weight, false, false, false, Sjis(face)});
}

class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string message;
        // GTEST_SKIP in SetUp also skips the test body; the bitmap is selected only once the fonts
        // are known to be present.
        if (!CheckJapaneseFonts(&message)) GTEST_SKIP() << message;
        dc.SelectBitmap(&bitmap);
    }
    Bitmap bitmap{200, 40, Rgb(255, 255, 255)};
    MemoryDc dc;
};

TEST_F(TextTest, DesktopGothicFacesMapToTheIpaFonts) {
    EXPECT_EQ(FontFamilyFor(Sjis("ＭＳ ゴシック")), "IPAGothic");
    EXPECT_EQ(FontFamilyFor(Sjis("ＭＳ Ｐゴシック")), "IPAPGothic");
    Font fixed = MakeFont("ＭＳ ゴシック");
    Font proportional = MakeFont("ＭＳ Ｐゴシック");
    ASSERT_TRUE(fixed.IsValid());
    ASSERT_TRUE(proportional.IsValid());
    EXPECT_EQ(fixed.Face()->Family(), "IPAGothic");
    EXPECT_EQ(proportional.Face()->Family(), "IPAPGothic");
    // A face that is not installed falls back to the proportional Gothic.
    Font other = MakeFont("No Such Face 123");
    ASSERT_TRUE(other.IsValid());
    // The unknown face still yields a valid font, and that font uses the proportional family.
    EXPECT_EQ(other.Face()->Family(), "IPAPGothic");
}

TEST_F(TextTest, TwelvePixelMetrics) {
    Font font = MakeFont("ＭＳ ゴシック");
    dc.SelectFont(&font);
    TextMetrics tm = dc.GetTextMetrics();
    EXPECT_EQ(tm.height, 12);
    // The 12-pixel cell is split between ascent and descent with no internal leading, and
    // half-width glyphs are 6 pixels wide.
    EXPECT_EQ(tm.ascent + tm.descent, 12);
    EXPECT_EQ(tm.internalLeading, 0);
    EXPECT_EQ(tm.aveCharWidth, 6);
    EXPECT_TRUE(tm.fixedPitch);
    EXPECT_EQ(tm.weight, FW_NORMAL);
    EXPECT_EQ(tm.digitizedAspectX, 96);
    // digitizedAspectX follows the context's DPI, 96 by default, so it is read again after SetDpi.
    dc.SetDpi(120);
    EXPECT_EQ(dc.GetTextMetrics().digitizedAspectX, 120);
    Font bold = MakeFont("ＭＳ ゴシック", FW_BOLD);
    dc.SelectFont(&bold);
    EXPECT_EQ(dc.GetTextMetrics().weight, FW_BOLD);
}

TEST_F(TextTest, FixedPitchExtentsAreHalfAndFullWidths) {
    Font font = MakeFont("ＭＳ ゴシック");
    dc.SelectFont(&font);
    struct Case {
        const char* text;
        int width;
    } cases[] = {
        {"", 0},
        {"ABC", 18},
        {"TEL1", 24},
        {"設定", 24},
        {"ｸｲﾙﾓ", 24},           // half-width katakana
        {"表示", 24},           // 表 has 0x5C as its trail byte
        {"AT\\T", 24},
        {"設定の一覧表示", 84},
    };
    // At 12 pixels a single-byte character is 6 wide and a double-byte one is 12: "ABC" is 3 x 6 =
    // 18, and the seven full-width characters of the last case give 7 x 12 = 84. The 0x5C trail
    // byte must not count as a separate backslash, while "AT\\T" counts its backslash as one
    // half-width cell.
    for (const Case& c : cases) {
        Size s = dc.GetTextExtentPoint(Sjis(c.text));
        EXPECT_EQ(s.cx, c.width) << c.text;
        EXPECT_EQ(s.cy, 12) << c.text;
    }
}

TEST_F(TextTest, ProportionalExtentsAddUpGlyphByGlyph) {
    Font font = MakeFont("ＭＳ Ｐゴシック");
    dc.SelectFont(&font);
    EXPECT_LT(dc.GetTextExtentPoint("iiii").cx, dc.GetTextExtentPoint("WWWW").cx);
    std::string text = Sjis("Quilmo 着信転送");
    int sum = 0;
    for (const char* part : {"Q", "u", "i", "l", "m", "o", " ", "着", "信", "転", "送"}) sum += dc.GetTextExtentPoint(Sjis(part)).cx;
    // The extent of the whole string must equal the sum of its characters measured alone, so
    // placing characters side by side adds no adjustment between pairs.
    EXPECT_EQ(dc.GetTextExtentPoint(text).cx, sum);
    EXPECT_EQ(dc.GetTextExtentPoint(Sjis("着")).cx, 12);
    // Synthetic bold is one pixel wider per character.
    Font bold = MakeFont("ＭＳ Ｐゴシック", FW_BOLD);
    dc.SelectFont(&bold);
    // Two 12-pixel characters plus one extra pixel each: 2 x 13 = 26.
    EXPECT_EQ(dc.GetTextExtentPoint(Sjis("着信")).cx, 26);
}

// Bounding box of the pixels that differ from white.
Rect Ink(const Surface& s) {
    // Accumulates the smallest rectangle, with right and bottom exclusive, that covers every
    // non-white pixel; each such pixel is unioned in as a 1 x 1 rectangle.
    Rect box;
    for (int y = 0; y < s.Height(); ++y) {
        for (int x = 0; x < s.Width(); ++x) {
            if (s.ColorAt(x, y) != Rgb(255, 255, 255)) box = box.Union({x, y, x + 1, y + 1});
        }
    }
    return box;
}

TEST_F(TextTest, TransparentTextTouchesOnlyItsGlyphsAndStaysInItsCell) {
    Font font = MakeFont("ＭＳ ゴシック");
    dc.SelectFont(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(Rgb(0, 0, 0));
    dc.TextOut(10, 5, Sjis("設定"));
    Rect ink = Ink(bitmap.Pixels());
    // "設定" drawn at (10, 5) has a 24 x 12 cell, so the ink must stay within x 10..34 and y 5..17.
    EXPECT_GE(ink.left, 10);
    EXPECT_LE(ink.right, 34);
    EXPECT_GE(ink.top, 5);
    EXPECT_LE(ink.bottom, 17);
    // Hinted: most stroke pixels are solid black, not grey.
    int solid = 0, inked = 0;
    for (int y = ink.top; y < ink.bottom; ++y) {
        for (int x = ink.left; x < ink.right; ++x) {
            Color c = bitmap.Pixels().ColorAt(x, y);
            if (c != Rgb(255, 255, 255)) ++inked;
            if (c == Rgb(0, 0, 0)) ++solid;
        }
    }
    // Passes when pure black makes up more than 40% of the inked pixels; for example, 50 of 100
    // passes and 40 of 100 fails.
    EXPECT_GT(solid * 10, inked * 4) << solid << " of " << inked;
}

TEST_F(TextTest, OpaqueTextFillsTheExtentWithTheBackgroundColour) {
    Font font = MakeFont("ＭＳ ゴシック");
    dc.SelectFont(&font);
    dc.SetBkMode(OPAQUE);
    dc.SetBkColor(Rgb(0, 0, 128));
    dc.SetTextColor(Rgb(255, 255, 255));
    dc.TextOut(10, 5, "A B");
    // Three half-width cells of 6 pixels from x 10 give exactly {10, 5, 28, 17}; the background
    // fills all of it and nothing more.
    EXPECT_EQ(Ink(bitmap.Pixels()), (Rect{10, 5, 28, 17}));
    EXPECT_EQ(bitmap.Pixels().ColorAt(16 + 3, 5 + 6), Rgb(0, 0, 128));  // the space
    // Some pixel of the first cell, x 10..15, must be white, which shows the 'A' glyph is drawn
    // over the background.
    bool white = false;
    for (int y = 5; y < 17; ++y) {
        for (int x = 10; x < 16; ++x) white = white || bitmap.Pixels().ColorAt(x, y) == Rgb(255, 255, 255);
    }
    EXPECT_TRUE(white);
}

TEST_F(TextTest, TextIsClippedToTheDeviceContext) {
    Font font = MakeFont("ＭＳ ゴシック");
    dc.SelectFont(&font);
    dc.IntersectClipRect({0, 0, 16, 40});
    dc.SetBkMode(OPAQUE);
    dc.SetBkColor(Rgb(255, 0, 0));
    dc.TextOut(10, 5, Sjis("設定"));
    // The clip's right edge at 16 cuts the 24-pixel-wide opaque box down to x 10..16.
    EXPECT_EQ(Ink(bitmap.Pixels()), (Rect{10, 5, 16, 17}));
}

TEST_F(TextTest, DefaultFontWhenNoneIsSelected) {
    EXPECT_TRUE(DefaultGuiFont().IsValid());
    // With no font selected, measuring falls back to a font whose full-width characters are 12
    // wide.
    EXPECT_EQ(dc.GetTextExtentPoint(Sjis("着")).cx, 12);
    EXPECT_TRUE(dc.TextOut(0, 0, "x"));
}

}  // namespace
}  // namespace platform::test
