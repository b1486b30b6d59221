/*
 * Checks that PackedDib decodes packed DIB buffers built by MakeDib (uncompressed 1, 4, 8 and 24
 * bit, RLE8 and RLE4) and draws only the pixels its data defines. Render draws into a surface
 * pre-filled with a marker colour and a margin, then maps each pixel back to a palette index
 * character. A case's expected rows therefore show both the decoded indices and the pixels left
 * untouched. Headers the decoder cannot handle must leave IsValid false and make Draw write
 * nothing. The last tests use Gradient, an RLE8 picture whose colours follow from their
 * coordinates, through MemoryDc::StretchDIBits and Bitmap::FromDib.
 */
#include <gtest/gtest.h>

#include <string>

#include "DibBuilder.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Dc.h"
#include "platform/gfx/PackedDib.h"

namespace platform::test {
namespace {

// Fill colour of every surface Render uses; a pixel still holding it was never written and shows
// as '.'.
constexpr Color kUntouched = Rgb(1, 2, 3);
// Width of the border Render keeps on each side of the picture, so a 10 x 2 DIB is drawn into a 16
// x 8 surface.
constexpr int kMargin = 3;

// Draws the whole DIB into a surface with a margin around it and returns
// the picture as rows of index characters ('0'-'f', '.' for untouched,
// '?' for a colour no index has). The margin must stay untouched.
std::vector<std::string> Render(const std::vector<uint8_t>& data, int width, int height) {
    PackedDib dib(data);
    Surface surface(width + 2 * kMargin, height + 2 * kMargin, PixelOf(kUntouched));
    // The source rectangle is the whole picture, placed at (kMargin, kMargin), and the clip is the
    // whole surface, so a stray write into the margin lands there and is caught below instead of
    // being clipped away.
    dib.Draw(surface, kMargin, kMargin, {0, 0, width, height}, surface.Bounds());
    for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < surface.Width(); ++x) {
            bool inside = x >= kMargin && y >= kMargin && x < kMargin + width && y < kMargin + height;
            if (!inside) {
                EXPECT_EQ(surface.ColorAt(x, y), kUntouched) << "written outside at " << x << "," << y;
            }
        }
    }
    std::vector<std::string> rows;
    for (int y = 0; y < height; ++y) {
        std::string row;
        for (int x = 0; x < width; ++x) {
            Color c = surface.ColorAt(x + kMargin, y + kMargin);
            char ch = '?';
            if (c == kUntouched) ch = '.';
            // Scanning from 15 down lets a lower index overwrite a higher one, so when two indices
            // share a colour the lowest is shown; a colour matching none stays '?'.
            for (int i = 15; i >= 0; --i) {
                if (TestColor(i) == c) ch = "0123456789abcdef"[i];
            }
            row += ch;
        }
        rows.push_back(row);
    }
    return rows;
}

struct DibCase {
    const char* name;
    DibSpec spec;
    std::vector<uint8_t> bits;
    std::vector<std::string> expected;  // top row first
};

using Rows = std::vector<std::string>;

// Each case gives the header fields and bits for MakeDib and the expected picture; '.' marks
// pixels the data leaves undefined, which Draw must not touch.
const DibCase kCases[] = {
    // Uncompressed, every depth, both directions. Rows are padded to 4 bytes.
    {"1 bit bottom-up", {10, 2, 1, BI_RGB, 2, 2}, {0xA5, 0xC0, 0, 0, 0xFF, 0x00, 0, 0}, Rows{"1111111100", "1010010111"}},
    {"1 bit top-down", {10, -2, 1, BI_RGB, 2, 2}, {0xA5, 0xC0, 0, 0, 0xFF, 0x00, 0, 0}, Rows{"1010010111", "1111111100"}},
    {"4 bit", {3, 2, 4, BI_RGB}, {0x12, 0x30, 0, 0, 0xAB, 0xC0, 0, 0}, Rows{"abc", "123"}},
    {"8 bit top-down", {5, -2, 8, BI_RGB}, {1, 2, 3, 4, 5, 0, 0, 0, 6, 7, 8, 9, 10, 0, 0, 0}, Rows{"12345", "6789a"}},
    {"index beyond the table is black", {2, 1, 8, BI_RGB, 4, 4}, {3, 200, 0, 0}, Rows{"30"}},
    // A missing last row and a half row leave those pixels untouched.
    {"truncated rows", {5, 3, 8, BI_RGB}, {1, 1, 1, 1, 1, 0, 0, 0, 2, 2}, Rows{".....", "22...", "11111"}},

    // RLE8, bottom-up: the first decoded line is the bottom one.
    {"rle8 runs and end of line", {4, 2, 8, BI_RLE8}, {2, 1, 2, 2, 0, 0, 4, 3, 0, 1}, Rows{"3333", "1122"}},
    {"rle8 absolute odd with padding", {4, 1, 8, BI_RLE8}, {0, 3, 4, 5, 6, 0, 1, 7, 0, 1}, Rows{"4567"}},
    {"rle8 absolute even", {4, 1, 8, BI_RLE8}, {0, 4, 4, 5, 6, 7, 0, 1}, Rows{"4567"}},
    {"rle8 delta skips pixels and lines", {4, 3, 8, BI_RLE8}, {1, 1, 0, 2, 2, 1, 1, 2, 0, 1}, Rows{"....", "...2", "1..."}},
    {"rle8 end of bitmap stops", {3, 2, 8, BI_RLE8}, {3, 1, 0, 1, 3, 2}, Rows{"...", "111"}},
    {"rle8 run past the right edge is cut", {3, 2, 8, BI_RLE8}, {5, 4, 0, 0, 1, 5, 0, 1}, Rows{"5..", "444"}},
    {"rle8 lines past the top are ignored", {2, 1, 8, BI_RLE8}, {2, 1, 0, 0, 2, 2, 0, 0, 2, 3, 0, 1}, Rows{"11"}},
    {"rle8 without end marker", {2, 2, 8, BI_RLE8}, {2, 6, 0, 0, 1, 7}, Rows{"7.", "66"}},
    {"rle8 truncated absolute run", {6, 1, 8, BI_RLE8}, {0, 6, 1, 2, 3}, Rows{"123..."}},
    {"rle8 truncated delta", {3, 1, 8, BI_RLE8}, {1, 5, 0, 2, 1}, Rows{"5.."}},
    {"rle8 odd trailing byte", {3, 1, 8, BI_RLE8}, {2, 5, 0}, Rows{"55."}},
    {"rle8 delta past the bottom", {2, 2, 8, BI_RLE8}, {0, 2, 0, 200, 2, 1, 0, 1}, Rows{"..", ".."}},
    {"rle8 huge delta right", {2, 1, 8, BI_RLE8}, {0, 2, 255, 0, 2, 1, 0, 1}, Rows{".."}},

    // RLE4: runs alternate the two nibbles; absolute runs pack two per byte.
    {"rle4 run alternates", {5, 1, 4, BI_RLE4}, {5, 0x12, 0, 1}, Rows{"12121"}},
    {"rle4 absolute odd count, padded", {5, 1, 4, BI_RLE4}, {0, 3, 0xAB, 0xC0, 2, 0x77, 0, 1}, Rows{"abc77"}},
    {"rle4 absolute needing a pad byte", {4, 2, 4, BI_RLE4}, {0, 5, 0x12, 0x34, 0x50, 0, 0, 0, 4, 0x99, 0, 1}, Rows{"9999", "1234"}},
    {"rle4 end of line and delta", {4, 2, 4, BI_RLE4}, {2, 0x33, 0, 0, 0, 2, 2, 0, 2, 0x44, 0, 1}, Rows{"..44", "33.."}},
    {"rle4 truncated absolute", {4, 1, 4, BI_RLE4}, {0, 4, 0x56}, Rows{"56.."}},

    // Headers that lie.
    {"colour count larger than the data", {2, 1, 8, BI_RGB, 16, 0x40000000}, {1, 2, 0, 0}, Rows{".."}},
    {"clrUsed 0 means the full table", {2, 1, 4, BI_RGB, 16, 0}, {0x7E, 0, 0, 0}, Rows{"7e"}},
};

class DibDecodeTest : public ::testing::TestWithParam<DibCase> {};

TEST_P(DibDecodeTest, DrawsExactlyTheValidPixels) {
    const DibCase& c = GetParam();
    std::vector<uint8_t> data = MakeDib(c.spec, c.bits);
    PackedDib dib(data);
    // Every case, even truncated or lying data, must still be accepted; damage may only show as
    // undrawn pixels.
    ASSERT_TRUE(dib.IsValid()) << dib.Error();
    // A negative height marks a top-down DIB, but Render needs the row count, so -2 becomes 2.
    int height = c.spec.height < 0 ? -c.spec.height : c.spec.height;
    EXPECT_EQ(Render(data, c.spec.width, height), c.expected);
}

// Test names may hold only letters, digits and underscores, so "rle8 run past the right edge is
// cut" becomes "rle8_run_past_the_right_edge_is_cut".
INSTANTIATE_TEST_SUITE_P(Formats, DibDecodeTest, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name) {
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    }
    return name;
});

TEST(PackedDibTest, TwentyFourBitsAreBlueGreenRed) {
    // 24-bit pixels are stored blue, green, red, which is why the bytes 10, 20, 30 must read as
    // Rgb(30, 20, 10); two padding bytes round the 6-byte row up to 8.
    std::vector<uint8_t> data = MakeDib({2, 1, 24, BI_RGB, 0, 0}, {10, 20, 30, 40, 50, 60, 0, 0});
    PackedDib dib(data);
    ASSERT_TRUE(dib.IsValid());
    Surface s(2, 1);
    dib.Draw(s, 0, 0, {0, 0, 2, 1}, s.Bounds());
    EXPECT_EQ(s.ColorAt(0, 0), Rgb(30, 20, 10));
    EXPECT_EQ(s.ColorAt(1, 0), Rgb(60, 50, 40));
}

TEST(PackedDibTest, RefusesHeadersItCannotDraw) {
    struct Bad {
        const char* why;
        DibSpec spec;
    } bad[] = {
        {"short header", {4, 4, 8, BI_RGB, 16, 16, 12}},
        {"zero width", {0, 4, 8, BI_RGB}},
        {"negative width", {-4, 4, 8, BI_RGB}},
        {"zero height", {4, 0, 8, BI_RGB}},
        {"two planes", {4, 4, 8, BI_RGB, 16, 16, 40, 2}},
        {"16 bits", {4, 4, 16, BI_RGB}},
        {"rle8 with 4 bits", {4, 4, 4, BI_RLE8}},
        {"rle4 with 8 bits", {4, 4, 8, BI_RLE4}},
        {"bitfields", {4, 4, 8, 3}},
        {"huge", {100000, 4, 8, BI_RGB}},
    };
    for (const Bad& b : bad) {
        // Every bad header gets the same four data bytes, so only the header decides the refusal.
        std::vector<uint8_t> data = MakeDib(b.spec, {0, 0, 0, 0});
        PackedDib dib(data);
        EXPECT_FALSE(dib.IsValid()) << b.why;
        // The surface is filled with raw pixel 7, and a refused DIB's Draw must leave that value
        // in place.
        Surface s(4, 4, 7);
        dib.Draw(s, 0, 0, {0, 0, 4, 4}, s.Bounds());
        EXPECT_EQ(s.PixelAt(0, 0), 7u) << b.why;
    }
    std::vector<uint8_t> tiny(39, 0);
    EXPECT_FALSE(PackedDib(tiny).IsValid());
    std::vector<uint8_t> headerTooLong = MakeDib({1, 1, 8, BI_RGB}, {0});
    // Byte 0 is the low byte of the little-endian header-size field, so this buffer claims a
    // 200-byte header.
    headerTooLong[0] = 200;
    EXPECT_FALSE(PackedDib(headerTooLong).IsValid());
}

TEST(PackedDibTest, ColourCountFollowsTheHeader) {
    // ColorCount is the palette size the header implies: clrUsed when it is nonzero, the full 256
    // for 8 bits when it is zero, and none for 24 bits.
    auto count = [](const DibSpec& spec) {
        std::vector<uint8_t> data = MakeDib(spec, {0});
        return PackedDib(data).ColorCount();
    };
    EXPECT_EQ(count({1, 1, 8, BI_RGB, 16, 0}), 256u);
    EXPECT_EQ(count({1, 1, 8, BI_RGB, 16, 16}), 16u);
    EXPECT_EQ(count({1, 1, 24, BI_RGB, 0, 0}), 0u);
    std::vector<uint8_t> data = MakeDib({1, 1, 4, BI_RGB, 16, 0}, {0});
    PackedDib dib(data);
    EXPECT_EQ(dib.TableColor(3), TestColor(3));
    // An index past the 16-entry table reads as black instead of failing.
    EXPECT_EQ(dib.TableColor(16), Rgb(0, 0, 0));
}

// A 6 x 4 RLE8 picture whose pixel (x, y) has index (x + y) % 8 + 1.
std::vector<uint8_t> Gradient() {
    std::vector<uint8_t> bits;
    // Each line is an absolute run of six indices, even so no pad byte is needed, then an
    // end-of-line escape; a final end-of-bitmap escape closes the data.
    for (int line = 0; line < 4; ++line) {
        int y = 3 - line;
        bits.push_back(0);
        bits.push_back(6);
        for (int x = 0; x < 6; ++x) bits.push_back(static_cast<uint8_t>((x + y) % 8 + 1));
        bits.push_back(0);
        bits.push_back(0);
    }
    bits.push_back(0);
    bits.push_back(1);
    return MakeDib({6, 4, 8, BI_RLE8}, bits);
}

TEST(StretchDIBitsTest, WholePictureAndOneRectangleWithSourceYFromTheBottom) {
    std::vector<uint8_t> data = Gradient();
    PackedDib dib(data);
    Bitmap target(20, 20, kUntouched);
    MemoryDc dc;
    dc.SelectBitmap(&target);

    // Source and destination are the same size, drawn at (1, 2); the returned count matches the 4
    // source rows drawn.
    EXPECT_EQ(dc.StretchDIBits(1, 2, 6, 4, 0, 0, 6, 4, dib), 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x) EXPECT_EQ(dc.GetPixel(1 + x, 2 + y), TestColor((x + y) % 8 + 1)) << x << "," << y;
    }
    // Columns 0 and 7 lie just outside the 6-pixel-wide destination that starts at x 1.
    EXPECT_EQ(dc.GetPixel(0, 2), kUntouched);
    EXPECT_EQ(dc.GetPixel(7, 2), kUntouched);

    // The rectangle (2, 1, 3 x 2) of the picture, drawn at the same place
    // of another surface: source y = height - y - h.
    Bitmap part(6, 4, kUntouched);
    dc.SelectBitmap(&part);
    // Source y counts from the bottom of the picture: 4 - 1 - 2 = 1 selects the rows that are 1
    // and 2 from the top, matching destination rows 1 and 2.
    EXPECT_EQ(dc.StretchDIBits(2, 1, 3, 2, 2, 4 - 1 - 2, 3, 2, dib), 2);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x) {
            bool inside = x >= 2 && x < 5 && y >= 1 && y < 3;
            EXPECT_EQ(dc.GetPixel(x, y), inside ? TestColor((x + y) % 8 + 1) : kUntouched) << x << "," << y;
        }
    }
    // A destination size that differs from the source is not drawn, and the call returns 0.
    EXPECT_EQ(dc.StretchDIBits(0, 0, 12, 8, 0, 0, 6, 4, dib), 0);  // no stretching
}

TEST(StretchDIBitsTest, ClipsToTheDeviceContext) {
    std::vector<uint8_t> data = Gradient();
    PackedDib dib(data);
    Bitmap target(4, 4, kUntouched);
    MemoryDc dc;
    dc.SelectBitmap(&target);
    dc.IntersectClipRect({1, 1, 3, 3});
    // The picture starts at (-2, -1), so destination (1, 1) shows source (3, 2), index (3 + 2) % 8
    // + 1 = 6. The clip {1, 1, 3, 3} excludes (0, 0), and because right and bottom are exclusive
    // it also excludes (3, 3).
    dc.StretchDIBits(-2, -1, 6, 4, 0, 0, 6, 4, dib);
    EXPECT_EQ(dc.GetPixel(0, 0), kUntouched);
    EXPECT_EQ(dc.GetPixel(1, 1), TestColor((3 + 2) % 8 + 1));
    EXPECT_EQ(dc.GetPixel(3, 3), kUntouched);
}

TEST(BitmapTest, FromDibDecodesWithUndefinedPixelsBlack) {
    std::vector<uint8_t> data = MakeDib({3, 1, 8, BI_RLE8}, {1, 4, 0, 1});
    // Only the first pixel is defined by the data; FromDib must give the other pixels black rather
    // than leave them undefined.
    Bitmap b = Bitmap::FromDib(PackedDib(data));
    ASSERT_EQ(b.Width(), 3);
    EXPECT_EQ(b.Pixels().ColorAt(0, 0), TestColor(4));
    EXPECT_EQ(b.Pixels().ColorAt(1, 0), Rgb(0, 0, 0));
    // A default-constructed PackedDib yields an empty bitmap.
    EXPECT_TRUE(Bitmap::FromDib(PackedDib()).IsEmpty());
}

}  // namespace
}  // namespace platform::test
