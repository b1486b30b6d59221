#include "res/dialogs/DialogTemplates.h"

namespace res {

const platform::DialogTemplate* DialogTemplateById(int id) { return platform::FindDialogTemplate(id); }

}  // namespace res
