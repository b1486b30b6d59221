/*
 * Loads binary PPM files and 32-bit true-colour XWD dumps into one Picture form, and writes a
 * Picture back out as PPM, so that captures from the program and from the X screen can be compared
 * pixel by pixel. In that form, pixels are packed 0x00RRGGBB values in rows from the top. Each
 * reader fills the caller's Picture and returns false when it does not take the header or the data
 * runs short. ReadPpm may already have set the size when it returns false.
 */
#pragma once
// Pictures read back from files for comparison: binary PPM (what the
// program's screenshot run writes for each window) and XWD (what xwd -root
// writes of the X screen, read the way its viewers read it).
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace pictures {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // 0x00RRGGBB
    // Pixels are stored row by row, and x and y must lie inside the picture: in a picture 4 wide,
    // (1, 2) is element 2 * 4 + 1 = 9.
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    void Set(int x, int y, uint32_t p) { pixels[static_cast<size_t>(y) * width + x] = p; }
};

inline bool ReadPpm(const std::string& path, Picture* out) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maxValue = 0;
    in >> magic >> out->width >> out->height >> maxValue;
    // Drops the one whitespace byte after the maximum value; without this, that byte would be read
    // as the first pixel's red.
    in.get();
    if (!in || magic != "P6" || maxValue != 255 || out->width <= 0 || out->height <= 0) return false;
    out->pixels.resize(static_cast<size_t>(out->width) * out->height);
    for (uint32_t& p : out->pixels) {
        unsigned char rgb[3];
        if (!in.read(reinterpret_cast<char*>(rgb), 3)) return false;
        p = (uint32_t{rgb[0]} << 16) | (uint32_t{rgb[1]} << 8) | rgb[2];
    }
    return true;
}

// A 24-bit true-colour dump of 32 bits a pixel, as Xvfb's screen gives.
inline bool ReadXwd(const std::string& path, Picture* out) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The header is a run of big-endian 32-bit words. A word past the end of the file reads as 0,
    // so a short file fails the version check below.
    auto card32 = [&](size_t index) -> uint32_t {
        const size_t at = index * 4;
        if (at + 4 > bytes.size()) return 0;
        return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) | (uint32_t{bytes[at + 2]} << 8) |
               bytes[at + 3];
    };
    const uint32_t headerSize = card32(0), width = card32(4), height = card32(5), byteOrder = card32(7),
                   bitsPerPixel = card32(11), bytesPerLine = card32(12), redMask = card32(14),
                   greenMask = card32(15), blueMask = card32(16), colours = card32(19);
    if (card32(1) != 7 || bitsPerPixel != 32 || redMask != 0xFF0000 || greenMask != 0xFF00 || blueMask != 0xFF) {
        return false;
    }
    // Pixels follow the header and its colour map, which has 12 bytes an entry: a 100-byte header
    // with 256 colours puts them at 100 + 3072 = 3172.
    const size_t data = headerSize + colours * 12;
    if (data + static_cast<size_t>(bytesPerLine) * height > bytes.size()) return false;
    out->width = static_cast<int>(width);
    out->height = static_cast<int>(height);
    out->pixels.resize(static_cast<size_t>(width) * height);
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            const unsigned char* p = &bytes[data + y * bytesPerLine + x * 4];
            // Byte order 0 stores each pixel low byte first, as B G R X, so the bytes 56 34 12 00
            // give 0x123456. Any other byte order reads the pixel as X R G B.
            const uint32_t v = byteOrder == 0 ? (p[0] | (p[1] << 8) | (p[2] << 16))
                                              : ((p[1] << 16) | (p[2] << 8) | p[3]);
            out->Set(static_cast<int>(x), static_cast<int>(y), v & 0xFFFFFF);
        }
    }
    return true;
}

inline bool WritePpm(const Picture& picture, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << picture.width << ' ' << picture.height << "\n255\n";
    for (uint32_t p : picture.pixels) {
        const char rgb[3] = {static_cast<char>(p >> 16), static_cast<char>(p >> 8), static_cast<char>(p)};
        out.write(rgb, 3);
    }
    return static_cast<bool>(out);
}

}  // namespace pictures
