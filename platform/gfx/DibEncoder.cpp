/*
 * Serialises palette indices into a packed DIB. The request is validated, then rows are emitted
 * bottom line first, either as packed bits aligned to 4 bytes or as RLE8/RLE4 records. The 40-byte
 * info header and BGR colour table are then written ahead of the bits. EncodeRleLine produces one
 * scan line of records ending in an end-of-line escape, and the RLE stream as a whole ends with
 * end-of-bitmap.
 */
#include "platform/gfx/DibEncoder.h"

#include <algorithm>

namespace platform {
namespace {

// Values are written little-endian, low byte first.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// Length of the run of equal pixels starting at x.
int RunLength(const uint8_t* row, int x, int width) {
    // Counts at least the pixel itself and stops at 255 because an RLE count is one byte.
    int n = 1;
    while (x + n < width && n < 255 && row[x + n] == row[x]) ++n;
    return n;
}

void EncodeRleLine(std::vector<uint8_t>& out, const uint8_t* row, int width, bool four) {
    int x = 0;
    while (x < width) {
        int run = RunLength(row, x, width);
        // Runs of three or more, and the last one or two pixels of a line, become count and value
        // pairs; for RLE4 the value fills both nibbles.
        if (run >= 3 || width - x < 3) {
            out.push_back(static_cast<uint8_t>(run));
            out.push_back(four ? static_cast<uint8_t>(row[x] << 4 | row[x]) : row[x]);
            x += run;
            continue;
        }
        // Literal stretch up to the next run of three or more.
        int end = x;
        while (end < width && end - x < 255 && RunLength(row, end, width) < 3) ++end;
        // The literal stretch ends before a run of three, at the line end or at 255 pixels.
        int count = end - x;
        // Counts 0 to 2 after a 0 escape mean end of line, end of bitmap and delta, so stretches
        // shorter than three go out as runs of one.
        if (count < 3) {
            for (; x < end; ++x) {
                out.push_back(1);
                out.push_back(four ? static_cast<uint8_t>(row[x] << 4) : row[x]);
            }
            continue;
        }
        out.push_back(0);
        out.push_back(static_cast<uint8_t>(count));
        size_t bytes = 0;
        if (four) {
            // RLE4 packs two pixels per byte, high nibble first; an odd count leaves the last low
            // nibble zero.
            for (int i = 0; i < count; i += 2) {
                uint8_t hi = row[x + i], lo = i + 1 < count ? row[x + i + 1] : 0;
                out.push_back(static_cast<uint8_t>(hi << 4 | lo));
                ++bytes;
            }
        } else {
            out.insert(out.end(), row + x, row + end);
            bytes = count;
        }
        // Absolute data is padded to an even byte count; pixels 1 2 3 4 4 4 encode as 0 3 1 2 3 0,
        // then 3 4, then 0 0.
        if (bytes & 1) out.push_back(0);
        x = end;
    }
    out.push_back(0);
    out.push_back(0);
}

}  // namespace

std::vector<uint8_t> EncodePackedDib(std::span<const uint8_t> indices, int width, int height, int bitCount,
                                     uint32_t compression, std::span<const Color> palette) {
    bool ok = width > 0 && height > 0 && indices.size() >= static_cast<size_t>(width) * height &&
              ((compression == BI_RGB && (bitCount == 1 || bitCount == 4 || bitCount == 8)) ||
               (compression == BI_RLE8 && bitCount == 8) || (compression == BI_RLE4 && bitCount == 4));
    if (!ok) return {};
    // Every index must fit in bitCount bits, at most 15 at 4 bits.
    int maxIndex = (1 << bitCount) - 1;
    if (std::any_of(indices.begin(), indices.begin() + static_cast<ptrdiff_t>(width) * height,
                    [maxIndex](uint8_t i) { return i > maxIndex; })) {
        return {};
    }
    // An empty palette still needs a table the decoder can skip.
    std::vector<Color> table(palette.begin(), palette.begin() + std::min<size_t>(palette.size(), size_t{1} << bitCount));
    if (table.empty()) table.assign(size_t{1} << bitCount, Rgb(0, 0, 0));
    size_t colors = table.size();

    std::vector<uint8_t> bits;
    for (int line = 0; line < height; ++line) {
        const uint8_t* row = indices.data() + static_cast<size_t>(height - 1 - line) * width;
        if (compression != BI_RGB) {
            EncodeRleLine(bits, row, width, compression == BI_RLE4);
            continue;
        }
        // Uncompressed rows round up to whole 32-bit words: width 10 at 4 bits is 40 bits, so 8
        // bytes.
        size_t stride = ((static_cast<size_t>(width) * bitCount + 31) / 32) * 4;
        size_t start = bits.size();
        bits.resize(start + stride, 0);
        for (int x = 0; x < width; ++x) {
            size_t bit = static_cast<size_t>(x) * bitCount;
            // Pixels fill each byte from its most significant bits: at 4 bits x = 0 shifts by 4
            // and x = 1 by 0.
            int shift = 8 - bitCount - static_cast<int>(bit % 8);
            bits[start + bit / 8] |= static_cast<uint8_t>(row[x] << shift);
        }
    }
    if (compression != BI_RGB) {
        bits.push_back(0);
        bits.push_back(1);
    }

    std::vector<uint8_t> out;
    Put32(out, 40);
    Put32(out, static_cast<uint32_t>(width));
    Put32(out, static_cast<uint32_t>(height));
    Put16(out, 1);
    Put16(out, static_cast<uint32_t>(bitCount));
    Put32(out, compression);
    Put32(out, static_cast<uint32_t>(bits.size()));
    Put32(out, 3780);  // 96 dots per inch
    Put32(out, 3780);
    // The colours-used field equals the table size written, which tells a reader where the bits
    // begin.
    Put32(out, static_cast<uint32_t>(colors));
    Put32(out, 0);
    for (size_t i = 0; i < colors; ++i) {
        // Entries go out as blue, green, red and a zero byte, while Color keeps red in its low
        // byte.
        out.push_back(static_cast<uint8_t>(BlueOf(table[i])));
        out.push_back(static_cast<uint8_t>(GreenOf(table[i])));
        out.push_back(static_cast<uint8_t>(RedOf(table[i])));
        out.push_back(0);
    }
    out.insert(out.end(), bits.begin(), bits.end());
    return out;
}

}  // namespace platform
