/*
 * Helpers for high-resolution displays. Magnified repeats each program pixel as a scale x scale
 * block. ReadDisplayDpi finds the display's resolution, and WindowScaleForDpi turns it into a
 * whole-number factor.
 */
#include "platform/ui/x11/X11Scale.h"

#include <X11/Xresource.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/ui/x11/X11Backend.h"

namespace platform {

Surface X11Scale::Magnified(const Surface& surface, const Rect& r) const {
    Surface out(Dev(r.Width()), Dev(r.Height()));
    for (int y = 0; y < r.Height(); ++y) {
        const uint32_t* from = surface.Row(r.top + y) + r.left;
        uint32_t* to = out.Row(Dev(y));
        // Each source pixel fills m_scale neighbouring pixels of the block's first row, and that
        // row is then copied m_scale-1 times: at scale 2 a 3-pixel row becomes two rows of 6.
        for (int x = 0; x < r.Width(); ++x) std::fill_n(to + Dev(x), m_scale, from[x]);
        for (int k = 1; k < m_scale; ++k) std::copy_n(to, out.Width(), out.Row(Dev(y) + k));
    }
    return out;
}

int ReadDisplayDpi(Display* display, int screen) {
    if (const char* resources = XResourceManagerString(display)) {
        XrmInitialize();
        XrmDatabase db = XrmGetStringDatabase(resources);
        char* type = nullptr;
        XrmValue value{};
        int dpi = 0;
        // The resource is read as a decimal and rounded, so "96.5" gives 97.
        if (db && XrmGetResource(db, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr) dpi = static_cast<int>(std::lround(std::atof(value.addr)));
        if (db) XrmDestroyDatabase(db);
        // A value outside 48 to 480 is ignored, and the physical resolution is tried instead.
        if (dpi >= 48 && dpi <= 480) return dpi;
    }
    // Without a configured text resolution, the physical one; near 96 it
    // is a normal display whose millimetres were rounded.
    int mm = DisplayWidthMM(display, screen);
    if (mm > 0) {
        // Pixels per inch: 3840 pixels across 508 mm gives 3840 * 25.4 / 508 = 192.
        int dpi = static_cast<int>(std::lround(DisplayWidth(display, screen) * 25.4 / mm));
        if (dpi >= 48 && dpi <= 480 && std::abs(dpi - 96) > 8) return dpi;
    }
    return 96;
}

// Below 144 dpi the scale is 1; from 144 up it rounds to the nearest multiple of 96: 144 and 192
// give 2, and 240 gives (240+48)/96 = 3.
int WindowScaleForDpi(int dpi) { return dpi >= 144 ? (dpi + 48) / 96 : 1; }

}  // namespace platform
