/*
 * Decodes each named bitmap resource once and keeps it by name for the program's life: Find makes
 * the entry on the first request and has Decode fill it, and every later request returns that
 * entry. A picture is usable only when it decoded within the size limit and its data defined every
 * pixel.
 */
#include "app/shell/main/PictureCache.h"

#include <algorithm>

#include "platform/gfx/PackedDib.h"
#include "res/Resources.h"

using namespace platform;

namespace {

// Decoded pixels never carry the top byte, so it marks the pixels the data
// does not define.
constexpr uint32_t kUndefined = 0xFF000000;
constexpr long long kMaxPixels = 16ll * 1024 * 1024;

}  // namespace

const Dc* CPictureCache::Find(const char* name) {
    // operator[] makes an empty slot for a new name, so a failed or unusable decode is remembered
    // too and never tried again.
    std::unique_ptr<Entry>& entry = m_entries[name];
    if (!entry) {
        entry = std::make_unique<Entry>();
        Decode(name, *entry);
    }
    return entry->usable ? &entry->dc : nullptr;
}

void CPictureCache::Decode(const char* name, Entry& entry) {
    const auto data = res::FindBitmap(name);
    if (data.empty()) return;
    const PackedDib dib(data);
    if (!dib.IsValid() || static_cast<long long>(dib.Width()) * dib.Height() > kMaxPixels) return;
    Surface& pixels = entry.bitmap.Pixels();
    pixels = Surface(dib.Width(), dib.Height(), kUndefined);
    const Rect all = pixels.Bounds();
    dib.Draw(pixels, 0, 0, all, all);
    const uint32_t* first = pixels.Data();
    const uint32_t* end = first + static_cast<size_t>(pixels.Width()) * pixels.Height();
    if (std::find(first, end, kUndefined) != end) {
        entry.bitmap = Bitmap();
        return;
    }
    entry.dc.SelectBitmap(&entry.bitmap);
    entry.usable = true;
}
