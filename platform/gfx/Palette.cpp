/*
 * Turns one palette entry into a colour, giving 0 for an out-of-range index.
 */
#include "platform/gfx/Palette.h"

namespace platform {

Color Palette::EntryColor(int i) const {
    if (i < 0 || i >= Size()) return 0;
    const PaletteEntry& e = m_entries[i];
    return Rgb(e.red, e.green, e.blue);
}

}  // namespace platform
