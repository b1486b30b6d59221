// Feeds arbitrary bytes to the packed DIB decoder: it must never read or
// write outside its buffers, whatever the header claims.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Dc.h"
#include "platform/gfx/PackedDib.h"

using namespace platform;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PackedDib dib(std::span<const uint8_t>(data, size));
    if (!dib.IsValid()) return 0;
    Surface target(64, 48, 0x123456);
    // Whole picture at an offset, and a part that straddles the edges.
    dib.Draw(target, 3, -2, {0, 0, dib.Width(), dib.Height()}, target.Bounds());
    dib.Draw(target, -5, 7, {2, 1, 40, 30}, {1, 1, 60, 40});
    MemoryDc dc;
    Bitmap bitmap(32, 32);
    dc.SelectBitmap(&bitmap);
    dc.StretchDIBits(0, 0, dib.Width(), dib.Height(), 0, 0, dib.Width(), dib.Height(), dib);
    if (static_cast<long long>(dib.Width()) * dib.Height() <= (1 << 20)) Bitmap::FromDib(dib);
    return 0;
}
