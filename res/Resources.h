#pragma once
// The program's bitmap resources, built into the executable. Each is the
// packed DIB a bitmap resource holds: the BITMAPINFOHEADER, the colour
// table, then the pixel bits (no 14-byte file header).
//   Named:    "TOPVIEW", "TOPVIEW2", "MOTTO", "MOTTO2", "SARANI", "SARANI2"
//             (630 x 440, 8 bits, RLE8, bottom-up)
//   Numbered: 219 (AT log picture, 135 x 277, 8 bits, RLE8),
//             221, 222, 225 (credits figures, 50 x 100, 4 bits),
//             172-185 and 229 (wizard pictures, 4 bits; see tools/artgen/WizardArt.h),
//             135 (forwarding destination page, 320 x 126, 8 bits, RLE8),
//             136, 137 (announcement page, 216 x 80, 8 bits, RLE8),
//             206 to 214 (forwarding confirmation, 278 x 124, 8 bits, RLE8),
//             186 to 194 (callback film frames, 216 x 77, 4 bits)
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace res {

struct BitmapResource {
    const char* name;  // null for a numbered resource
    int id;            // 0 for a named resource
    std::span<const uint8_t> dib;
};

// The packed DIB of a resource, or an empty span when there is none.
// Names match case-insensitively, as resource names do; "#219" names 219.
std::span<const uint8_t> FindBitmap(std::string_view name);
std::span<const uint8_t> FindBitmap(int id);

// Every bitmap resource, named ones first.
std::span<const BitmapResource> AllBitmaps();

}  // namespace res
