/*
 * Reads a packed bitmap header and colour table into fields and a 256-entry table of surface
 * pixels, keeping only a view of the pixel bits. The constructor validates as it reads; any
 * refusal goes through Fail and leaves the object invalid, and Draw then does nothing. Draw
 * decodes straight into the target: PixelSink works out once which part of the picture is visible,
 * and uncompressed data is read row by row by stride while RLE data is walked as one stream of
 * codes.
 */
#include "platform/gfx/PackedDib.h"

#include <algorithm>

namespace platform {
namespace {

// Limiting the dimensions keeps products such as width times bit count well within range.
constexpr int kMaxDimension = 32768;

// Little-endian; the top byte is widened before shifting by 24 so the shift cannot overflow int.
uint32_t ReadU32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// Writes decoded pixels of picture row y into the target, clipped to the
// visible part of the picture.
class PixelSink {
public:
    PixelSink(Surface& target, int x, int y, const Rect& src, const Rect& clip, int width, int height)
        : m_target(target) {
        // Target coordinate = picture coordinate + offset; e.g. x = 10 with src.left = 2 gives
        // m_dx = 8.
        m_dx = x - src.left;
        m_dy = y - src.top;
        // The clip, cut to the target, is moved into picture coordinates and then cut to src and
        // to the picture itself.
        Rect visible = clip.Intersect(target.Bounds()).Offset(-m_dx, -m_dy);
        m_area = visible.Intersect(src).Intersect({0, 0, width, height});
    }

    bool IsEmpty() const { return m_area.IsEmpty(); }
    bool RowVisible(int y) const { return y >= m_area.top && y < m_area.bottom; }
    int Left() const { return m_area.left; }
    int Right() const { return m_area.right; }

    // Row y of the picture, indexed by picture x.
    struct RowRef {
        uint32_t* start = nullptr;
        int dx = 0;
        explicit operator bool() const { return start != nullptr; }
        // Adds the offset to turn a picture column into a target column.
        uint32_t& operator[](int64_t x) const { return start[x + dx]; }
    };
    // Draw asks only for rows that RowVisible accepts.
    RowRef RowPtr(int y) { return {m_target.Row(y + m_dy), m_dx}; }

private:
    Surface& m_target;
    int m_dx = 0;
    int m_dy = 0;
    Rect m_area;
};

}  // namespace

bool PackedDib::Fail(std::string why) {
    m_valid = false;
    m_error = std::move(why);
    return false;
}

PackedDib::PackedDib(std::span<const uint8_t> data) {
    // 40 bytes covers every header field read below.
    if (data.size() < 40) {
        Fail("shorter than a bitmap header");
        return;
    }
    const uint8_t* p = data.data();
    uint32_t headerSize = ReadU32(p);
    int32_t width = static_cast<int32_t>(ReadU32(p + 4));
    int32_t height = static_cast<int32_t>(ReadU32(p + 8));
    uint16_t planes = ReadU16(p + 12);
    m_bitCount = ReadU16(p + 14);
    m_compression = ReadU32(p + 16);
    uint32_t clrUsed = ReadU32(p + 32);
    // A header longer than the data is refused, so the table reads start inside the buffer.
    if (headerSize < 40 || headerSize > data.size()) {
        Fail("bad header size");
        return;
    }
    // Width must be positive; a negative height marks a top-down picture.
    if (width <= 0 || width > kMaxDimension || height == 0 || height < -kMaxDimension || height > kMaxDimension) {
        Fail("bad dimensions");
        return;
    }
    if (planes != 1) {
        Fail("planes must be 1");
        return;
    }
    bool formatOk = (m_compression == BI_RGB && (m_bitCount == 1 || m_bitCount == 4 || m_bitCount == 8 || m_bitCount == 24)) ||
                    (m_compression == BI_RLE8 && m_bitCount == 8) || (m_compression == BI_RLE4 && m_bitCount == 4);
    if (!formatOk) {
        Fail("unsupported bit count or compression");
        return;
    }
    m_width = width;
    m_height = height < 0 ? -height : height;
    m_topDown = height < 0;
    // Example: 8 bits with clrUsed 0 gives 256 entries; 24 bits with clrUsed 0 gives no table.
    m_colorCount = clrUsed != 0 ? clrUsed : (m_bitCount <= 8 ? (1u << m_bitCount) : 0u);

    // 64-bit so that a huge clrUsed cannot overflow.
    uint64_t tableEnd = headerSize + 4ull * m_colorCount;
    // Only entries present in the data and fitting the 256 slots are read; the rest stay 0.
    size_t present = std::min<uint64_t>(m_colorCount, (data.size() - headerSize) / 4);
    present = std::min<size_t>(present, m_table.size());
    for (size_t i = 0; i < present; ++i) {
        const uint8_t* q = p + headerSize + 4 * i;
        // Table entries are stored blue, green, red, reserved; the reserved byte is dropped.
        m_table[i] = (static_cast<uint32_t>(q[2]) << 16) | (q[1] << 8) | q[0];
    }
    // If the table reaches the end of the data, m_bits stays empty and Draw draws nothing.
    if (tableEnd < data.size()) m_bits = data.subspan(static_cast<size_t>(tableEnd));
    m_valid = true;
}

Color PackedDib::TableColor(int i) const {
    if (i < 0 || static_cast<size_t>(i) >= m_table.size() || static_cast<uint32_t>(i) >= m_colorCount) return 0;
    return ColorOf(m_table[i]);
}

void PackedDib::Draw(Surface& target, int x, int y, const Rect& src, const Rect& clip) const {
    if (!m_valid) return;
    PixelSink sink(target, x, y, src, clip, m_width, m_height);
    if (sink.IsEmpty()) return;
    const uint8_t* bits = m_bits.data();
    const size_t size = m_bits.size();
    auto pictureRow = [this](int64_t line) { return m_topDown ? static_cast<int>(line) : m_height - 1 - static_cast<int>(line); };

    if (m_compression == BI_RGB) {
        // Rows are padded to 4 bytes: width 5 at 4 bits is 20 bits and takes 4 bytes; width 3 at
        // 24 bits takes 12.
        size_t stride = ((static_cast<size_t>(m_width) * m_bitCount + 31) / 32) * 4;
        for (int line = 0; line < m_height; ++line) {
            int py = pictureRow(line);
            if (!sink.RowVisible(py)) continue;
            size_t offset = stride * line;
            // Rows beyond the data end the drawing; their pixels are left as they were.
            if (offset >= size) break;
            const uint8_t* row = bits + offset;
            size_t available = std::min(stride, size - offset);
            // A truncated row draws only whole pixels: 8 bytes at 24 bits gives 64 / 24 = 2.
            int xEnd = std::min<int64_t>(sink.Right(), static_cast<int64_t>(available) * 8 / m_bitCount);
            PixelSink::RowRef out = sink.RowPtr(py);
            for (int px = sink.Left(); px < xEnd; ++px) {
                switch (m_bitCount) {
                // The most significant bit is the leftmost pixel.
                case 1: out[px] = m_table[(row[px >> 3] >> (7 - (px & 7))) & 1]; break;
                // The high nibble is the left pixel of each byte.
                case 4: out[px] = m_table[(row[px >> 1] >> ((px & 1) ? 0 : 4)) & 15]; break;
                // An 8-bit index is at most 255, always inside the 256-entry table.
                case 8: out[px] = m_table[row[px]]; break;
                default: {
                    const uint8_t* q = row + px * 3;
                    out[px] = (static_cast<uint32_t>(q[2]) << 16) | (q[1] << 8) | q[0];
                }
                }
            }
        }
        return;
    }

    // Run-length encoded: pairs of (count, value); count 0 starts an escape.
    // Pixels go straight into the visible part of the current line.
    const bool rle4 = m_compression == BI_RLE4;
    // 64-bit so that px + count below cannot overflow.
    const int64_t left = sink.Left(), right = sink.Right();
    size_t pos = 0;
    int64_t line = 0;
    int64_t px = 0;
    PixelSink::RowRef row;  // empty while the line is not visible
    auto enterLine = [&] {
        // A delta can move line past the last row, which is checked before the row is mapped.
        row = line < m_height && sink.RowVisible(pictureRow(line)) ? sink.RowPtr(pictureRow(line)) : PixelSink::RowRef{};
    };
    enterLine();

    while (pos + 2 <= size && line < m_height) {
        uint8_t count = bits[pos];
        uint8_t value = bits[pos + 1];
        pos += 2;
        if (count > 0) {
            if (row) {
                // Writes are clipped to the visible columns, but px still advances by the whole
                // count.
                int64_t from = std::max(px, left), to = std::min(px + count, right);
                if (!rle4) {
                    uint32_t pixel = m_table[value];
                    for (int64_t x = from; x < to; ++x) row[x] = pixel;
                } else {
                    uint32_t pair[2] = {m_table[value >> 4], m_table[value & 15]};
                    // RLE4 runs alternate the high-nibble and low-nibble colours, counted from the
                    // start of the run.
                    for (int64_t x = from; x < to; ++x) row[x] = pair[(x - px) & 1];
                }
            }
            px += count;
            continue;
        }
        switch (value) {
        case 0:  // end of line
            ++line;
            px = 0;
            enterLine();
            break;
        case 1:  // end of bitmap
            return;
        case 2:  // delta
            // A truncated delta ends decoding.
            if (pos + 2 > size) return;
            px += bits[pos];
            // A delta with a line step keeps the column it moved to; one with no line step changes
            // only the column.
            if (bits[pos + 1] > 0) {
                line += bits[pos + 1];
                enterLine();
            }
            pos += 2;
            break;
        default: {  // absolute run of `value` pixels, padded to 16 bits
            // RLE4 packs two pixels per byte: 5 pixels take 3 bytes.
            size_t bytes = rle4 ? (value + 1u) / 2u : value;
            size_t have = std::min(bytes, size - pos);
            // On truncated data, only the pixels the remaining bytes hold are drawn.
            int64_t pixels = rle4 ? static_cast<int64_t>(std::min<size_t>(value, have * 2)) : static_cast<int64_t>(have);
            const uint8_t* run = bits + pos;
            if (row) {
                int64_t from = std::max(px, left), to = std::min(px + pixels, right);
                if (!rle4) {
                    for (int64_t x = from; x < to; ++x) row[x] = m_table[run[x - px]];
                } else {
                    for (int64_t x = from; x < to; ++x) {
                        int64_t k = x - px;
                        row[x] = m_table[(run[k / 2] >> ((k & 1) ? 0 : 4)) & 15];
                    }
                }
            }
            // A run cut short by the end of the data ends decoding after its available pixels.
            if (have < bytes) return;
            px += value;
            // Absolute runs are padded to an even byte count: 3 bytes advance pos by 4.
            pos += bytes + (bytes & 1);
        }
        }
    }
}

}  // namespace platform
