#pragma once
// The settings list: both ports' settings side by side and the buttons of
// the settings and speed-dial file actions.
#include "platform/dialog/DialogTemplate.h"

namespace res {

inline constexpr int IDD_SETTINGSLIST = 207;

const platform::DialogTemplate& SettingsListTemplate();

}  // namespace res
