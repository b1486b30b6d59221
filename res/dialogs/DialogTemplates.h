#pragma once
// The program's dialog templates by id. Each group's accessor registers its
// templates on first use; DialogTemplateById finds any registered one.
#include <vector>

#include "platform/dialog/DialogTemplate.h"

namespace res {

const platform::DialogTemplate* DialogTemplateById(int id);

// A group's templates are registered once, when its accessor is first used;
// RegisterTemplates returns true for that static's initialiser.
bool RegisterTemplates(const std::vector<platform::DialogTemplate>& group);
// The template of a group with this id, or null.
const platform::DialogTemplate* FindTemplate(const std::vector<platform::DialogTemplate>& group, int id);

// A child dialog (a page inside another window) of cx x cy dialog units in
// the program's 9-point "ＭＳ Ｐゴシック".
platform::DialogTemplate ChildDialogTemplate(int id, int cx, int cy, std::vector<platform::DialogItem> items);

}  // namespace res
