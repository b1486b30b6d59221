#pragma once
// Sheets: pictures of controls and dialogs that the gallery writes with
// --out. Each sheet file registers itself with a static Sheet object; a
// sheet builds its windows on the headless backend and saves PNGs through
// the context.
#include <functional>
#include <string>

#include "platform/gfx/Surface.h"

namespace gallery {

struct SheetContext {
    // Writes name (e.g. "button-normal.png") into the output folder.
    std::function<void(const std::string& name, const platform::Surface& image)> save;
};

using SheetFunction = void (*)(SheetContext& context);

struct Sheet {
    Sheet(const char* name, SheetFunction function);
};

// Runs every registered sheet in name order.
void RunSheets(SheetContext& context);

}  // namespace gallery
