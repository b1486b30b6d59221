#pragma once
// The program's dialog templates by id. Each group's accessor registers its
// templates on first use; DialogTemplateById finds any registered one.
#include "platform/dialog/DialogTemplate.h"

namespace res {

const platform::DialogTemplate* DialogTemplateById(int id);

}  // namespace res
