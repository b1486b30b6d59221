#pragma once
// A logical palette: entries kept as data. Surfaces are true colour, so
// realizing a palette changes nothing on screen.
#include <cstdint>
#include <vector>

#include "platform/gfx/Color.h"

namespace platform {

struct PaletteEntry {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t flags = 0;
};

class Palette {
public:
    Palette() = default;
    explicit Palette(std::vector<PaletteEntry> entries) : m_entries(std::move(entries)) {}

    const std::vector<PaletteEntry>& Entries() const { return m_entries; }
    int Size() const { return static_cast<int>(m_entries.size()); }
    Color EntryColor(int i) const;

private:
    std::vector<PaletteEntry> m_entries;
};

}  // namespace platform
