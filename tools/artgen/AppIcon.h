#pragma once
// The application icon: drawn at any square size with an alpha channel, for
// the hicolor icon theme (PNG files) and for the windows (_NET_WM_ICON).
#include <cstdint>
#include <string>
#include <vector>

namespace artgen {

struct IconImage {
    int size = 0;
    std::vector<uint32_t> argb;  // size * size pixels, 0xAARRGGBB, rows top-down
};

// The sizes of the hicolor theme and those the windows carry.
inline const std::vector<int> kThemeIconSizes = {16, 22, 24, 32, 48, 64, 128, 256};
inline const std::vector<int> kWindowIconSizes = {16, 32, 48, 64};

IconImage DrawAppIcon(int size);

// An 8-bit RGBA PNG file; false with *error set when it cannot be written.
bool SaveIconPng(const IconImage& icon, const std::string& path, std::string* error);

// C++ source of an array in the layout of _NET_WM_ICON (width, height, then
// the pixels, for each image) with its element count:
//   extern const uint32_t kAppIcon[]; extern const size_t kAppIconSize;
std::string IconArraySource(const std::vector<IconImage>& icons);

}  // namespace artgen
