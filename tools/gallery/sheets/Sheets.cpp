/*
 * Holds the functions registered by static Sheet objects, keyed by name, and runs them in name
 * order.
 */
#include "sheets/Sheets.h"

#include <map>

namespace gallery {

namespace {

// A function-local static, so it is built on first use by whichever Sheet constructor runs first,
// whatever the order of static initialisation across files.
std::map<std::string, SheetFunction>& Registry() {
    static std::map<std::string, SheetFunction> sheets;
    return sheets;
}

}  // namespace

// A repeated name replaces the function registered earlier.
Sheet::Sheet(const char* name, SheetFunction function) { Registry()[name] = function; }

void RunSheets(SheetContext& context) {
    for (auto& [name, function] : Registry()) function(context);
}

}  // namespace gallery
