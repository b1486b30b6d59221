#pragma once
// Reduces true-colour pictures to a colour table: median cut over a colour
// histogram, refined by a few rounds of k-means, with fixed colours that
// must come out exactly (the grey page area, the lamp inks).
#include <cstdint>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>
#include "platform/gfx/Color.h"
#include "platform/gfx/Surface.h"

namespace artgen {

class Quantizer {
public:
    // Counts the colours of the pixels where mask is true (all when empty).
    void Add(const platform::Surface& picture, const std::vector<bool>& mask = {});
    // A table of exactly `size` entries: the fixed colours first, then the
    // histogram's best representatives; unused entries are black.
    std::vector<platform::Color> BuildTable(int size, std::span<const platform::Color> fixed) const;

private:
    std::unordered_map<uint32_t, uint32_t> m_counts;  // surface pixel -> count
};

// Maps pixels to the nearest table entry, remembering earlier answers.
class ColorMapper {
public:
    // exact: colours the table holds as they are, never dithered.
    explicit ColorMapper(std::vector<platform::Color> table, std::span<const platform::Color> exact = {})
        : m_table(std::move(table)) {
        for (platform::Color c : exact) m_exact.insert(platform::PixelOf(c));
    }
    uint8_t IndexOf(uint32_t pixel);
    bool IsExact(uint32_t pixel) const { return m_exact.count(pixel & 0xFFFFFF) != 0; }
    const std::vector<platform::Color>& Table() const { return m_table; }

private:
    std::vector<platform::Color> m_table;
    std::unordered_set<uint32_t> m_exact;
    std::unordered_map<uint32_t, uint8_t> m_cache;
};

}  // namespace artgen
