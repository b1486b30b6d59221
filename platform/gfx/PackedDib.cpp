#include "platform/gfx/PackedDib.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

constexpr int kMaxDimension = 32768;

uint32_t ReadU32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// Writes decoded pixels of picture row y into the target, clipped to the
// visible part of the picture.
class PixelSink {
public:
    PixelSink(Surface& target, int x, int y, const Rect& src, const Rect& clip, int width, int height)
        : m_target(target) {
        m_dx = x - src.left;
        m_dy = y - src.top;
        Rect visible = clip.Intersect(target.Bounds()).Offset(-m_dx, -m_dy);
        m_area = visible.Intersect(src).Intersect({0, 0, width, height});
    }

    bool IsEmpty() const { return m_area.IsEmpty(); }
    bool RowVisible(int y) const { return y >= m_area.top && y < m_area.bottom; }
    int Left() const { return m_area.left; }
    int Right() const { return m_area.right; }

    uint32_t* RowPtr(int y) { return m_target.Row(y + m_dy) + m_dx; }

    void Run(int y, int x, int count, uint32_t pixel) {
        if (!RowVisible(y)) return;
        int from = std::max(x, m_area.left);
        int to = std::min(x + count, m_area.right);
        if (from < to) std::fill(RowPtr(y) + from, RowPtr(y) + to, pixel);
    }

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
    if (headerSize < 40 || headerSize > data.size()) {
        Fail("bad header size");
        return;
    }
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
    m_colorCount = clrUsed != 0 ? clrUsed : (m_bitCount <= 8 ? (1u << m_bitCount) : 0u);

    uint64_t tableEnd = headerSize + 4ull * m_colorCount;
    size_t present = std::min<uint64_t>(m_colorCount, (data.size() - headerSize) / 4);
    present = std::min<size_t>(present, m_table.size());
    for (size_t i = 0; i < present; ++i) {
        const uint8_t* q = p + headerSize + 4 * i;
        m_table[i] = (static_cast<uint32_t>(q[2]) << 16) | (q[1] << 8) | q[0];
    }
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
        size_t stride = ((static_cast<size_t>(m_width) * m_bitCount + 31) / 32) * 4;
        for (int line = 0; line < m_height; ++line) {
            int py = pictureRow(line);
            if (!sink.RowVisible(py)) continue;
            size_t offset = stride * line;
            if (offset >= size) break;
            const uint8_t* row = bits + offset;
            size_t available = std::min(stride, size - offset);
            int xEnd = std::min<int64_t>(sink.Right(), static_cast<int64_t>(available) * 8 / m_bitCount);
            uint32_t* out = sink.RowPtr(py);
            for (int px = sink.Left(); px < xEnd; ++px) {
                switch (m_bitCount) {
                case 1: out[px] = m_table[(row[px >> 3] >> (7 - (px & 7))) & 1]; break;
                case 4: out[px] = m_table[(row[px >> 1] >> ((px & 1) ? 0 : 4)) & 15]; break;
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
    const bool rle4 = m_compression == BI_RLE4;
    size_t pos = 0;
    int64_t line = 0;
    int64_t px = 0;
    while (pos + 2 <= size && line < m_height) {
        uint8_t count = bits[pos];
        uint8_t value = bits[pos + 1];
        pos += 2;
        if (count > 0) {
            int py = pictureRow(line);
            if (px < m_width && sink.RowVisible(py)) {
                if (!rle4) {
                    sink.Run(py, static_cast<int>(px), count, m_table[value]);
                } else {
                    uint32_t a = m_table[value >> 4];
                    uint32_t b = m_table[value & 15];
                    if (a == b) {
                        sink.Run(py, static_cast<int>(px), count, a);
                    } else {
                        for (int i = 0; i < count; ++i) sink.Run(py, static_cast<int>(px + i), 1, (i & 1) ? b : a);
                    }
                }
            }
            px += count;
            continue;
        }
        switch (value) {
        case 0:  // end of line
            ++line;
            px = 0;
            break;
        case 1:  // end of bitmap
            return;
        case 2:  // delta
            if (pos + 2 > size) return;
            px += bits[pos];
            line += bits[pos + 1];
            pos += 2;
            break;
        default: {  // absolute run of `value` pixels, padded to 16 bits
            size_t bytes = rle4 ? (value + 1u) / 2u : value;
            size_t have = std::min(bytes, size - pos);
            int py = pictureRow(line);
            if (sink.RowVisible(py)) {
                int pixels = rle4 ? static_cast<int>(std::min<size_t>(value, have * 2)) : static_cast<int>(have);
                for (int i = 0; i < pixels && px + i < m_width; ++i) {
                    uint8_t index = rle4 ? ((bits[pos + i / 2] >> ((i & 1) ? 0 : 4)) & 15) : bits[pos + i];
                    sink.Run(py, static_cast<int>(px + i), 1, m_table[index]);
                }
            }
            if (have < bytes) return;
            px += value;
            pos += bytes + (bytes & 1);
        }
        }
    }
}

}  // namespace platform
