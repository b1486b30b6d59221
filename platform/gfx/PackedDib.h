#pragma once
// A packed device-independent bitmap: a BITMAPINFOHEADER (40 bytes or a
// longer version), the colour table, then the pixel bits. Handles 1, 4 and 8
// bits with a colour table, 24 bits, uncompressed, RLE8 and RLE4, bottom-up
// and top-down. The data is checked as it is read: a malformed bitmap draws
// the pixels that are valid and never reads or writes outside its buffers.
// The view does not copy the data; it must outlive the view.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/gfx/Color.h"
#include "platform/gfx/Surface.h"

namespace platform {

enum DibCompression : uint32_t { BI_RGB = 0, BI_RLE8 = 1, BI_RLE4 = 2 };

class PackedDib {
public:
    PackedDib() = default;
    explicit PackedDib(std::span<const uint8_t> data);
    // A view of a temporary would dangle.
    explicit PackedDib(std::vector<uint8_t>&&) = delete;

    bool IsValid() const { return m_valid; }
    // Why the header was refused; empty for a valid one.
    const std::string& Error() const { return m_error; }

    int Width() const { return m_width; }
    int Height() const { return m_height; }  // always positive
    bool IsTopDown() const { return m_topDown; }
    int BitCount() const { return m_bitCount; }
    uint32_t Compression() const { return m_compression; }
    // Entries the header declares: biClrUsed, or 2^bits when that is 0 and
    // bits <= 8, else 0. The pixel bits begin after that many entries.
    uint32_t ColorCount() const { return m_colorCount; }
    // Colour table entry i as a colour; entries beyond the table (or the
    // data) are black.
    Color TableColor(int i) const;

    // Draws the picture rectangle src (top-down picture coordinates) with its
    // top-left corner at (x, y) of target, only inside clip (target
    // coordinates). Pixels that the data does not define (RLE skips, missing
    // rows) are left as they are.
    void Draw(Surface& target, int x, int y, const Rect& src, const Rect& clip) const;

private:
    bool Fail(std::string why);

    bool m_valid = false;
    std::string m_error;
    int m_width = 0;
    int m_height = 0;
    bool m_topDown = false;
    int m_bitCount = 0;
    uint32_t m_compression = 0;
    uint32_t m_colorCount = 0;
    std::array<uint32_t, 256> m_table{};  // surface pixels
    std::span<const uint8_t> m_bits;
};

}  // namespace platform
