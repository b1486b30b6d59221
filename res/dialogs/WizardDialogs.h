#pragma once
// The initial setup wizard (176): a modal dialog with "ｷｬﾝｾﾙ", "次へ" and
// "戻る" under the place where its seven pages take turns. The pages are
// child dialogs without caption, 9-point "ＭＳ Ｐゴシック".
#include <vector>

#include "platform/dialog/DialogTemplate.h"

namespace res {

enum WizardDialogId {
    IDD_WIZ_DIALIN = 171,
    IDD_WIZ_RINGSTYLE = 172,
    IDD_WIZ_PORTS = 173,
    IDD_WIZ_BOTHIDLE = 174,
    IDD_WIZ_CATCHBOTH = 175,
    IDD_SETUPWIZARD = 176,
    IDD_WIZ_CATCHONE = 180,
    IDD_WIZ_CATCHDIALIN = 181,
};

// The wizard and its pages; registered for FindDialogTemplate on first use.
const std::vector<platform::DialogTemplate>& WizardDialogTemplates();
// One of them, or null for another id.
const platform::DialogTemplate* WizardDialogTemplate(int id);

}  // namespace res
