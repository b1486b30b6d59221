#pragma once
// Templates of the speed-dial dialogs: registration of the 40 slots of both
// ports (165, with the page 170 it shows once per port), the private-call
// numbers of one port (186), relay (182), callback (183) and the callback
// condition (184). All in 9-point "ＭＳ Ｐゴシック".
#include <vector>

#include "platform/dialog/DialogTemplate.h"

namespace res {

enum SpeedDialDialogId {
    IDD_TANSYUKU = 165,
    IDD_TANSYUKU_PAGE = 170,
    IDD_TYUUKEI = 182,
    IDD_CALLBACK = 183,
    IDD_CALLBACK_JOUKEN = 184,
    IDD_PRIVATECALLNO = 186,
};

// All speed-dial templates; registered for FindDialogTemplate on first use.
const std::vector<platform::DialogTemplate>& SpeedDialDialogTemplates();
// One of them, or null for an id that is not a speed-dial template.
const platform::DialogTemplate* SpeedDialDialogTemplate(int id);

}  // namespace res
