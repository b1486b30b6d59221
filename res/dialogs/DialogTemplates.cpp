/*
 * Registers template groups with the platform registry, looks templates up by id, and builds the
 * shared child-page shape. RegisterTemplates passes the address of each element.
 * DialogTemplateById asks the registry. FindTemplate searches one group only.
 */
#include "res/dialogs/DialogTemplates.h"

#include "platform/text/Cp932.h"

namespace res {

const platform::DialogTemplate* DialogTemplateById(int id) { return platform::FindDialogTemplate(id); }

bool RegisterTemplates(const std::vector<platform::DialogTemplate>& group) {
    // The addresses of the vector's elements are recorded, so the group must outlive registration
    // and never be resized. Both callers pass a function-local static const vector.
    for (const platform::DialogTemplate& t : group) platform::RegisterDialogTemplate(&t);
    return true;
}

// Linear search; with repeated ids the first match wins.
const platform::DialogTemplate* FindTemplate(const std::vector<platform::DialogTemplate>& group, int id) {
    for (const platform::DialogTemplate& t : group) {
        if (t.id == id) return &t;
    }
    return nullptr;
}

platform::DialogTemplate ChildDialogTemplate(int id, int cx, int cy, std::vector<platform::DialogItem> items) {
    platform::DialogTemplate page;
    page.id = id;
    page.style = uint32_t{platform::WS_CHILD} | platform::DS_SETFONT | platform::DS_3DLOOK;
    page.cx = cx;
    page.cy = cy;
    page.faceName = platform::Utf8ToCp932("ＭＳ Ｐゴシック");
    page.pointSize = 9;
    page.items = std::move(items);
    return page;
}

}  // namespace res
