/*
 * Looks up the built-in packed DIBs in the generated table, by name or by number. A name of the
 * form #n is read as the number n, and any lookup that finds nothing returns an empty span.
 */
#include "res/Resources.h"

#include <cctype>
#include <charconv>

#include "res/ResourceTable.h"

namespace res {

namespace {

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
    }
    return true;
}

}  // namespace

std::span<const uint8_t> FindBitmap(std::string_view name) {
    if (name.size() > 1 && name[0] == '#') {
        int id = 0;
        auto [end, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), id);
        // The whole rest must be a decimal that fits in an int, so "#12a" or too many digits give
        // an empty span.
        if (ec != std::errc() || end != name.data() + name.size()) return {};
        return FindBitmap(id);
    }
    for (const BitmapResource& r : AllBitmaps()) {
        if (r.name && SameName(r.name, name)) return r.dib;
    }
    return {};
}

std::span<const uint8_t> FindBitmap(int id) {
    // Named rows carry id 0 and are skipped, so only positive ids can match.
    if (id <= 0) return {};
    for (const BitmapResource& r : AllBitmaps()) {
        if (!r.name && r.id == id) return r.dib;
    }
    return {};
}

std::span<const BitmapResource> AllBitmaps() { return {kBitmapTable, kBitmapTableSize}; }

}  // namespace res
