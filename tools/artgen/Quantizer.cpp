/*
 * Builds a colour table from a histogram of colours and maps pixels onto it. Add counts 24-bit
 * colours over any number of pictures. BuildTable copies the fixed colours, splits the remaining
 * colours by weighted median cut, refines the box means with four k-means rounds and pads with
 * black. ColorMapper then finds each pixel's nearest entry under the same weighted distance and
 * caches the answer per colour.
 */
#include "tools/artgen/Quantizer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace artgen {

namespace {

// One distinct colour with its weight, which is the scaled square root of its pixel count.
struct Entry {
    std::array<int, 3> c;
    uint32_t count;
};

// A half-open range [begin, end) of the entry list. Splitting sorts only its own range, so the
// ranges of other boxes stay valid.
struct Box {
    size_t begin, end;  // into the entry list
    double error = 0;   // weighted squared spread
    int axis = 0;
};

void Measure(const std::vector<Entry>& entries, Box& box) {
    double n = 0, sum[3] = {}, sq[3] = {};
    for (size_t i = box.begin; i < box.end; ++i) {
        for (int k = 0; k < 3; ++k) {
            sum[k] += double(entries[i].c[k]) * entries[i].count;
            sq[k] += double(entries[i].c[k]) * entries[i].c[k] * entries[i].count;
        }
        n += entries[i].count;
    }
    box.error = 0;
    double best = -1;
    for (int k = 0; k < 3; ++k) {
        // Green counts most to the eye, blue least.
        static const double weight[3] = {1.0, 1.2, 0.8};
        // sq - sum²/n is the count-weighted sum of squared deviations. For example, two entries of
        // count 1 at 0 and 10 give 100 - 100/2 = 50 = 25 + 25. max(n, 1) keeps an empty box from
        // dividing by zero.
        double spread = (sq[k] - sum[k] * sum[k] / std::max(n, 1.0)) * weight[k];
        box.error += spread;
        // The split axis is the channel with the largest weighted spread.
        if (spread > best) best = spread, box.axis = k;
    }
    // A single-entry box cannot be split, so its error is zeroed and the split loop never picks
    // it.
    if (box.end - box.begin < 2) box.error = 0;
}

// Bits 16–23, 8–15 and 0–7 of the pixel, in that order.
std::array<int, 3> Channels(uint32_t pixel) { return {int(pixel >> 16 & 0xFF), int(pixel >> 8 & 0xFF), int(pixel & 0xFF)}; }

int Distance(const std::array<int, 3>& a, const std::array<double, 3>& b) {
    double d = 0;
    static const double weight[3] = {3, 4, 2};
    for (int k = 0; k < 3; ++k) d += (a[k] - b[k]) * (a[k] - b[k]) * weight[k];
    // The sum is clamped before the int cast so the cast cannot overflow.
    return int(std::min(d, 2e9));
}

}  // namespace

void Quantizer::Add(const platform::Surface& picture, const std::vector<bool>& mask) {
    const uint32_t* pixels = picture.Data();
    size_t total = size_t(picture.Width()) * picture.Height();
    for (size_t i = 0; i < total; ++i) {
        // Bits above the low 24 are dropped, so pixels differing only there count as one colour. A
        // non-empty mask needs one entry per pixel, in Data() order.
        if (mask.empty() || mask[i]) ++m_counts[pixels[i] & 0xFFFFFF];
    }
}

std::vector<platform::Color> Quantizer::BuildTable(int size, std::span<const platform::Color> fixed) const {
    std::vector<platform::Color> table(fixed.begin(), fixed.end());
    std::vector<Entry> entries;
    for (auto [pixel, count] : m_counts) {
        // Fixed colours are left out of the entries so the cut never spends table slots on them
        // again. For example, a colour with 10000 pixels weighs 1600 against 16 for a single
        // pixel, a ratio of 100 instead of 10000.
        bool isFixed = std::any_of(fixed.begin(), fixed.end(), [p = pixel](platform::Color c) { return platform::PixelOf(c) == p; });
        // Square roots of the counts: the large wood areas would otherwise take
        // every entry and leave the small button gradients banded.
        if (!isFixed) entries.push_back({Channels(pixel), uint32_t(std::sqrt(double(count)) * 16 + 0.5)});
    }
    // Sorting by colour makes the result independent of the hash map's iteration order.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.c < b.c; });
    int wanted = size - int(table.size());
    // With no room left or no other colours, the fixed colours are padded with black, or cut down
    // to size when there are more of them than size.
    if (wanted <= 0 || entries.empty()) {
        table.resize(size, platform::Rgb(0, 0, 0));
        return table;
    }
    // Median cut: split the box with the largest spread at its weighted median.
    std::vector<Box> boxes{{0, entries.size()}};
    Measure(entries, boxes[0]);
    while (int(boxes.size()) < wanted) {
        auto worst = std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.error < b.error; });
        // Once every box has zero error, splitting stops with fewer boxes than wanted, and the
        // padding at the end fills the rest.
        if (worst->error <= 0) break;
        Box box = *worst;
        std::sort(entries.begin() + box.begin, entries.begin() + box.end,
                  [axis = box.axis](const Entry& a, const Entry& b) { return a.c[axis] < b.c[axis]; });
        uint64_t total = 0, half = 0;
        for (size_t i = box.begin; i < box.end; ++i) total += entries[i].count;
        // The cut falls after the entry at which the running weight reaches half the total, and
        // stays within begin + 1 to end - 1 so neither half is empty. For example, four entries of
        // weight 16 split two and two.
        size_t cut = box.begin + 1;
        for (size_t i = box.begin; i < box.end - 1; ++i) {
            half += entries[i].count;
            cut = i + 1;
            if (half * 2 >= total) break;
        }
        Box low{box.begin, cut}, high{cut, box.end};
        Measure(entries, low);
        Measure(entries, high);
        *worst = low;
        boxes.push_back(high);
    }
    std::vector<std::array<double, 3>> centres;
    for (const Box& box : boxes) {
        std::array<double, 3> sum{};
        double n = 0;
        for (size_t i = box.begin; i < box.end; ++i) {
            for (int k = 0; k < 3; ++k) sum[k] += double(entries[i].c[k]) * entries[i].count;
            n += entries[i].count;
        }
        for (int k = 0; k < 3; ++k) sum[k] /= std::max(n, 1.0);
        centres.push_back(sum);
    }
    // K-means rounds move each centre to the mean of the colours nearest it.
    for (int round = 0; round < 4; ++round) {
        std::vector<std::array<double, 4>> acc(centres.size());
        for (const Entry& e : entries) {
            size_t best = 0;
            int bestDistance = Distance(e.c, centres[0]);
            for (size_t j = 1; j < centres.size(); ++j) {
                int d = Distance(e.c, centres[j]);
                // The first closest centre wins ties, and a centre that gets no entries keeps its
                // position.
                if (d < bestDistance) bestDistance = d, best = j;
            }
            for (int k = 0; k < 3; ++k) acc[best][k] += double(e.c[k]) * e.count;
            acc[best][3] += e.count;
        }
        for (size_t j = 0; j < centres.size(); ++j) {
            if (acc[j][3] > 0) {
                for (int k = 0; k < 3; ++k) centres[j][k] = acc[j][k] / acc[j][3];
            }
        }
    }
    // The +0.5 rounds the non-negative means to the nearest integer.
    for (const auto& c : centres) table.push_back(platform::Rgb(int(c[0] + 0.5), int(c[1] + 0.5), int(c[2] + 0.5)));
    table.resize(size, platform::Rgb(0, 0, 0));
    return table;
}

uint8_t ColorMapper::IndexOf(uint32_t pixel) {
    pixel &= 0xFFFFFF;
    auto found = m_cache.find(pixel);
    // Each distinct colour is searched only once; later calls for it hit the cache.
    if (found != m_cache.end()) return found->second;
    std::array<int, 3> c = Channels(pixel);
    size_t best = 0;
    int bestDistance = INT32_MAX;
    // The search covers the whole table, fixed colours and black padding included, and the first
    // closest entry wins. The index is kept in a uint8_t, so it fits only for tables of at most
    // 256 entries.
    for (size_t i = 0; i < m_table.size(); ++i) {
        std::array<double, 3> t{double(platform::RedOf(m_table[i])), double(platform::GreenOf(m_table[i])),
                                double(platform::BlueOf(m_table[i]))};
        int d = Distance(c, t);
        if (d < bestDistance) bestDistance = d, best = i;
    }
    m_cache[pixel] = uint8_t(best);
    return uint8_t(best);
}

}  // namespace artgen
