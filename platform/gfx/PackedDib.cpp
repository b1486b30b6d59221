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
    // A line is first decoded into palette indices, remembering which
    // stretches the data defined, and then mapped to pixels in one pass.
    const bool rle4 = m_compression == BI_RLE4;
    std::vector<uint8_t> indices(static_cast<size_t>(m_width));
    struct Stretch {
        int from, to;
    };
    std::vector<Stretch> defined;
    size_t pos = 0;
    int64_t line = 0;
    int64_t px = 0;
    bool visible = sink.RowVisible(pictureRow(0));

    auto define = [&](int64_t from, int64_t count) {  // returns the clipped start and length
        int64_t to = std::min<int64_t>(from + count, m_width);
        if (from >= to) return std::pair<int, int>{0, 0};
        if (!defined.empty() && defined.back().to == from) defined.back().to = static_cast<int>(to);
        else defined.push_back({static_cast<int>(from), static_cast<int>(to)});
        return std::pair<int, int>{static_cast<int>(from), static_cast<int>(to - from)};
    };
    auto finishLine = [&] {
        if (visible && !defined.empty()) {
            uint32_t* out = sink.RowPtr(pictureRow(line));
            for (const Stretch& d : defined) {
                int from = std::max(d.from, sink.Left()), to = std::min(d.to, sink.Right());
                for (int x = from; x < to; ++x) out[x] = m_table[indices[x]];
            }
        }
        defined.clear();
    };
    auto nextLines = [&](int64_t count) {
        finishLine();
        line += count;
        visible = line < m_height && sink.RowVisible(pictureRow(line));
    };

    while (pos + 2 <= size && line < m_height) {
        uint8_t count = bits[pos];
        uint8_t value = bits[pos + 1];
        pos += 2;
        if (count > 0) {
            if (visible) {
                auto [from, n] = define(px, count);
                if (!rle4) {
                    uint8_t* out = indices.data() + from;
                    if (n <= 16) {
                        for (int i = 0; i < n; ++i) out[i] = value;
                    } else {
                        std::memset(out, value, static_cast<size_t>(n));
                    }
                } else {
                    uint8_t pair[2] = {static_cast<uint8_t>(value >> 4), static_cast<uint8_t>(value & 15)};
                    for (int i = 0; i < n; ++i) indices[from + i] = pair[(from + i - px) & 1];
                }
            }
            px += count;
            continue;
        }
        switch (value) {
        case 0:  // end of line
            nextLines(1);
            px = 0;
            break;
        case 1:  // end of bitmap
            finishLine();
            return;
        case 2:  // delta
            if (pos + 2 > size) {
                finishLine();
                return;
            }
            px += bits[pos];
            if (bits[pos + 1] > 0) nextLines(bits[pos + 1]);
            pos += 2;
            break;
        default: {  // absolute run of `value` pixels, padded to 16 bits
            size_t bytes = rle4 ? (value + 1u) / 2u : value;
            size_t have = std::min(bytes, size - pos);
            int pixels = rle4 ? static_cast<int>(std::min<size_t>(value, have * 2)) : static_cast<int>(have);
            const uint8_t* run = bits + pos;
            if (visible) {
                auto [from, n] = define(px, pixels);
                int skip = static_cast<int>(from - px);
                if (!rle4) {
                    std::memcpy(indices.data() + from, run + skip, static_cast<size_t>(n));
                } else {
                    for (int i = 0; i < n; ++i) {
                        int k = skip + i;
                        indices[from + i] = (run[k / 2] >> ((k & 1) ? 0 : 4)) & 15;
                    }
                }
            }
            if (have < bytes) {
                finishLine();
                return;
            }
            px += value;
            pos += bytes + (bytes & 1);
        }
        }
    }
    finishLine();
}

}  // namespace platform
