#include "platform/dialog/DialogTemplate.h"

#include <map>

namespace platform {

DialogTemplate DialogTemplate::WithPointSize(int points) const {
    DialogTemplate copy = *this;
    copy.pointSize = points;
    return copy;
}

int PointsToPixels(int points, int dpi) {
    // Rounded to the nearest pixel, as the desktop's MulDiv does.
    return (points * dpi + 36) / 72;
}

namespace {

const PackedDib* (*g_bitmapLookup)(std::string_view) = nullptr;

std::map<int, const DialogTemplate*>& Templates() {
    static std::map<int, const DialogTemplate*> templates;
    return templates;
}

}  // namespace

void SetDialogBitmapLookup(const PackedDib* (*lookup)(std::string_view name)) { g_bitmapLookup = lookup; }

const PackedDib* FindDialogBitmap(std::string_view name) { return g_bitmapLookup ? g_bitmapLookup(name) : nullptr; }

void RegisterDialogTemplate(const DialogTemplate* tmpl) {
    if (tmpl) Templates()[tmpl->id] = tmpl;
}

const DialogTemplate* FindDialogTemplate(int id) {
    auto it = Templates().find(id);
    return it == Templates().end() ? nullptr : it->second;
}

}  // namespace platform
