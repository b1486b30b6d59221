/*
 * Checks DrawText against TextOut. The expected image draws each line with TextOut at known
 * positions, the actual one draws the whole string with DrawText, and both go into identical white
 * bitmaps with the same font. The two must match pixel for pixel. Measure runs DT_CALCRECT, and
 * every expected position and size follows from the fixed 6/12/12-pixel cells, for example 4
 * half-width characters being 24 pixels wide.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/gfx/DrawText.h"
#include "platform/gfx/Font.h"
#include "platform/text/Cp932.h"

namespace platform::test {
namespace {

std::string Sjis(const char* utf8) { return Utf8ToCp932(utf8); }

// The fixed-pitch Gothic at 12 pixels: half-width characters are 6 pixels
// wide, full-width ones 12, every line 12 high.
class DrawTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string message;
        // The test is skipped before the font is made when the Japanese fonts are not available.
        if (!CheckJapaneseFonts(&message)) GTEST_SKIP() << message;
        font.Create(12, FW_NORMAL, Sjis("ＭＳ ゴシック"));
    }

    Surface Render(const std::function<void(Dc&)>& paint) {
        Bitmap bitmap(kWidth, kHeight, Rgb(255, 255, 255));
        MemoryDc dc;
        dc.SelectBitmap(&bitmap);
        dc.SelectFont(&font);
        // With a transparent background only glyph pixels leave the white.
        dc.SetBkMode(TRANSPARENT);
        paint(dc);
        return bitmap.Pixels();
    }

    struct Placed {
        const char* text;  // UTF-8
        int x;
        int y;
    };
    Surface Expected(const std::vector<Placed>& lines) {
        return Render([&](Dc& dc) {
            for (const Placed& p : lines) dc.TextOut(p.x, p.y, Sjis(p.text));
        });
    }
    Surface Drawn(const char* text, Rect rect, unsigned format) {
        return Render([&](Dc& dc) { DrawText(dc, Sjis(text), &rect, format); });
    }
    Size Measure(std::string_view cp932, int width, unsigned format) {
        Size size;
        Render([&](Dc& dc) {
            // The rectangle starts at (10, 20) with zero height, so the size read back reflects
            // only what DT_CALCRECT set.
            Rect r{10, 20, 10 + width, 20};
            DrawText(dc, cp932, &r, format | DT_CALCRECT);
            size = {r.Width(), r.Height()};
        });
        return size;
    }

    // Compares over a's size only, which is safe because every Surface here is 160×60.
    static bool Same(const Surface& a, const Surface& b) {
        for (int y = 0; y < a.Height(); ++y) {
            for (int x = 0; x < a.Width(); ++x) {
                if (a.PixelAt(x, y) != b.PixelAt(x, y)) return false;
            }
        }
        return true;
    }
    // A pixel value of 0xFFFFFF is the white background, and anything else counts as ink.
    static bool InkIn(const Surface& s, const Rect& r) {
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right; ++x) {
                if (s.PixelAt(x, y) != 0xFFFFFF) return true;
            }
        }
        return false;
    }

    static constexpr int kWidth = 160;
    static constexpr int kHeight = 60;
    Font font;
};

TEST_F(DrawTextTest, WordBreakPlacesTheLines) {
    struct Case {
        const char* name;
        const char* text;
        int width;
        std::vector<const char*> lines;
    } cases[] = {
        {"latin at spaces", "ABC DEF GHI", 48, {"ABC DEF", "GHI"}},
        {"spaces at a break vanish", "ABC    DEF", 30, {"ABC", "DEF"}},
        {"latin word longer than the line", "ABCDEFGHIJ", 30, {"ABCDE", "FGHIJ"}},
        {"japanese between any characters", "設定の保存をします", 48, {"設定の保", "存をしま", "す"}},
        {"full stop does not start a line", "あいう。えお", 36, {"あい", "う。え", "お"}},
        {"long vowel mark does not start a line", "TEL1ポート", 36, {"TEL1", "ポート"}},
        {"opening bracket does not end a line", "あい「う」", 36, {"あい", "「う」"}},
        {"0x5C trail bytes stay whole", "表示ソ能力", 24, {"表示", "ソ能", "力"}},
        {"0x5C trail byte beside a backslash", "AT\\T表示", 30, {"AT\\T", "表示"}},
        {"explicit line breaks", "TEL1\r\nTEL2\nX", 100, {"TEL1", "TEL2", "X"}},
        {"empty line kept", "A\r\n\r\nB", 100, {"A", "", "B"}},
    };
    for (const Case& c : cases) {
        std::vector<Placed> expected;
        // Every line starts at x 0, one 12-pixel line below the last.
        for (size_t i = 0; i < c.lines.size(); ++i) expected.push_back({c.lines[i], 0, static_cast<int>(i) * 12});
        Rect rect{0, 0, c.width, kHeight};
        EXPECT_TRUE(Same(Drawn(c.text, rect, DT_WORDBREAK), Expected(expected))) << c.name;
        // With word break the measured width stays the given width, and the height is 12 per line.
        EXPECT_EQ(Measure(Sjis(c.text), c.width, DT_WORDBREAK), (Size{c.width, 12 * static_cast<int>(c.lines.size())}))
            << c.name;
    }
}

// Centring "AB" (12 wide) in 100 gives (100 - 12) / 2 = 44, and right alignment gives 88. In 40 of
// height, vertical centring gives 14 and bottom alignment gives 28.
TEST_F(DrawTextTest, PlacementAndCutting) {
    struct Case {
        const char* name;
        const char* text;
        Rect rect;
        unsigned format;
        Placed expected;
    } cases[] = {
        {"left top", "AB", {0, 0, 100, 40}, DT_SINGLELINE, {"AB", 0, 0}},
        {"centred", "AB", {0, 0, 100, 40}, DT_SINGLELINE | DT_CENTER, {"AB", 44, 0}},
        {"right", "AB", {0, 0, 100, 40}, DT_SINGLELINE | DT_RIGHT, {"AB", 88, 0}},
        {"vertically centred", "AB", {0, 0, 100, 40}, DT_SINGLELINE | DT_VCENTER, {"AB", 0, 14}},
        {"bottom", "AB", {0, 0, 100, 40}, DT_SINGLELINE | DT_BOTTOM, {"AB", 0, 28}},
        {"end ellipsis", "ABCDEFGHIJ", {0, 0, 40, 40}, DT_SINGLELINE | DT_END_ELLIPSIS, {"ABC...", 0, 0}},
        {"single line ignores breaks", "AB\r\nCD", {0, 0, 100, 40}, DT_SINGLELINE, {"ABCD", 0, 0}},
        {"no prefix shows every ampersand", "&&A&B", {0, 0, 100, 40}, DT_SINGLELINE | DT_NOPREFIX, {"&&A&B", 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Same(Drawn(c.text, c.rect, c.format), Expected({c.expected}))) << c.name;
    }
}

TEST_F(DrawTextTest, ClipsToTheRectangleUnlessNoClip) {
    Rect rect{0, 0, 30, 12};
    Surface clipped = Drawn("ABCDEFGHIJ", rect, DT_SINGLELINE);
    EXPECT_TRUE(InkIn(clipped, {0, 0, 30, 12}));
    EXPECT_FALSE(InkIn(clipped, {30, 0, kWidth, kHeight}));
    EXPECT_TRUE(InkIn(Drawn("ABCDEFGHIJ", rect, DT_SINGLELINE | DT_NOCLIP), {30, 0, kWidth, 12}));
    // Without DT_SINGLELINE the "B" falls on a second line at y 12, outside the 12-high rectangle,
    // and is clipped away.
    EXPECT_FALSE(InkIn(Drawn("A\nB", rect, 0), {0, 12, kWidth, kHeight}));
}

TEST_F(DrawTextTest, CalcRectSizes) {
    struct Case {
        const char* name;
        std::string text;  // CP932
        int width;
        unsigned format;
        Size size;
    } cases[] = {
        {"latin", "TEL1", 100, DT_SINGLELINE, {24, 12}},
        {"japanese", Sjis("設定の保存"), 100, DT_SINGLELINE, {60, 12}},
        {"widest line", "AB\r\nABCD\r\nA", 100, 0, {24, 36}},
        {"prefix not counted", "&Save", 100, DT_SINGLELINE, {24, 12}},
        {"double ampersand is one", "A&&B", 100, DT_SINGLELINE, {18, 12}},
        {"no prefix counts every '&'", "A&&B", 100, DT_SINGLELINE | DT_NOPREFIX, {24, 12}},
        {"word break keeps the width", Sjis("設定の保存をします"), 48, DT_WORDBREAK, {48, 36}},
        {"empty text is one line high", "", 100, 0, {0, 12}},
    };
    for (const Case& c : cases) EXPECT_EQ(Measure(c.text, c.width, c.format), c.size) << c.name;
}

TEST_F(DrawTextTest, PrefixUnderlinesTheNextCharacter) {
    int ascent = 0;
    Render([&](Dc& dc) { ascent = dc.GetTextMetrics().ascent; });
    // The underline row is taken from the font's ascent rather than fixed.
    const int underlineRow = ascent + 1;
    Rect rect{0, 0, 100, 12};
    // "S&ave": the underline runs under the 'a' (x 6 to 12) only.
    Surface s = Drawn("S&ave", rect, DT_SINGLELINE);
    auto black = [&](int x) { return s.PixelAt(x, underlineRow) == 0; };
    // The 'a' occupies x 6 to 11, so both ends must be black, while points in 'S' and past the 'a'
    // must not be.
    EXPECT_TRUE(black(6) && black(11));
    EXPECT_FALSE(black(2) || black(14) || black(20));
    // Underlined full-width character: the whole cell.
    Surface j = Drawn("設&定", rect, DT_SINGLELINE);
    EXPECT_EQ(j.PixelAt(12, underlineRow), 0u);
    EXPECT_EQ(j.PixelAt(23, underlineRow), 0u);
    // A doubled ampersand and plain text must leave the underline row free of black in the first
    // 30 pixels.
    for (const char* plain : {"A&&B", "AB"}) {
        Surface none = Drawn(plain, rect, DT_SINGLELINE);
        for (int x = 0; x < 30; ++x) EXPECT_NE(none.PixelAt(x, underlineRow), 0u) << plain << " x " << x;
    }
    Surface noPrefix = Drawn("&AB", rect, DT_SINGLELINE | DT_NOPREFIX);
    for (int x = 0; x < 30; ++x) EXPECT_NE(noPrefix.PixelAt(x, underlineRow), 0u) << x;
}

}  // namespace
}  // namespace platform::test
