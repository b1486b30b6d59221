/*
 * Builds a bitmap from a packed DIB by drawing the whole image at 1:1 onto a new black surface of
 * the same size.
 */
#include "platform/gfx/Bitmap.h"

namespace platform {

Bitmap Bitmap::FromDib(const PackedDib& dib) {
    constexpr long long kMaxPixels = 64ll * 1024 * 1024;
    // The product is taken in 64 bits so large dimensions cannot overflow int before the limit
    // check.
    if (!dib.IsValid() || static_cast<long long>(dib.Width()) * dib.Height() > kMaxPixels) return {};
    Bitmap bitmap(dib.Width(), dib.Height());
    Rect all{0, 0, dib.Width(), dib.Height()};
    dib.Draw(bitmap.m_surface, 0, 0, all, all);
    return bitmap;
}

}  // namespace platform
