/*
 * Converts template measures to pixels (points by resolution, dialog units by the font's base
 * units) and builds items with CP932 text. It also keeps two process-wide lookups: an optional
 * function for bitmap statics and a registry of templates by id, held by pointer.
 */
#include "platform/dialog/DialogTemplate.h"

#include "platform/text/Cp932.h"

#include <map>

#include "platform/gfx/Dc.h"

namespace platform {
namespace {

// a * b / c rounded to the nearest whole number, halves away from zero.
int MulDiv(int a, int b, int c) {
    // Widened so the product cannot overflow int; c / 2 added before truncating division rounds,
    // e.g. 9 * 96 / 72 gives (864 + 36) / 72 = 12.
    long long p = static_cast<long long>(a) * b;
    // Negative products are rounded on their magnitude, so -1.5 becomes -2 rather than -1.
    return static_cast<int>(p >= 0 ? (p + c / 2) / c : -((-p + c / 2) / c));
}

}  // namespace

DialogItem MakeDialogItem(ControlKind kind, int id, std::string_view utf8, uint32_t style, int x, int y, int cx, int cy) {
    DialogItem item;
    item.kind = kind;
    item.id = id;
    item.text = Utf8ToCp932(utf8);
    item.style = style;
    item.x = x;
    item.y = y;
    item.cx = cx;
    item.cy = cy;
    return item;
}

DialogTemplate DialogTemplate::WithPointSize(int points) const {
    DialogTemplate copy = *this;
    copy.pointSize = points;
    return copy;
}

int PointsToPixels(int points, int dpi) { return MulDiv(points, dpi, 72); }

LogFont DialogLogFont(const DialogTemplate& tmpl, int dpi) {
    LogFont log;
    log.height = -PointsToPixels(tmpl.pointSize, dpi);
    log.faceName = tmpl.faceName;
    return log;
}

DialogBaseUnits BaseUnitsOf(const Font& font) {
    MemoryDc dc;
    dc.SelectFont(&font);
    int extent = dc.GetTextExtentPoint("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz").cx;
    DialogBaseUnits units;
    // extent / 26 is about twice the average width, e.g. 312 gives (12 + 1) / 2 = 6; a zero extent
    // keeps the default.
    if (extent > 0) units.x = (extent / 26 + 1) / 2;
    if (int height = dc.GetTextMetrics().height; height > 0) units.y = height;
    return units;
}

Rect DialogUnitsToPixels(const DialogBaseUnits& units, int x, int y, int cx, int cy) {
    return Rect::FromSize(MulDiv(x, units.x, 4), MulDiv(y, units.y, 8), MulDiv(cx, units.x, 4), MulDiv(cy, units.y, 8));
}

namespace {

const PackedDib* (*g_bitmapLookup)(std::string_view) = nullptr;

std::map<int, const DialogTemplate*>& Templates() {
    // A function-local static exists on first use, even when registration runs from other static
    // initializers.
    static std::map<int, const DialogTemplate*> templates;
    return templates;
}

}  // namespace

void SetDialogBitmapLookup(const PackedDib* (*lookup)(std::string_view name)) { g_bitmapLookup = lookup; }

const PackedDib* FindDialogBitmap(std::string_view name) { return g_bitmapLookup ? g_bitmapLookup(name) : nullptr; }

void RegisterDialogTemplate(const DialogTemplate* tmpl) {
    // Null is ignored; a second template with the same id replaces the first.
    if (tmpl) Templates()[tmpl->id] = tmpl;
}

const DialogTemplate* FindDialogTemplate(int id) {
    auto it = Templates().find(id);
    return it == Templates().end() ? nullptr : it->second;
}

}  // namespace platform
