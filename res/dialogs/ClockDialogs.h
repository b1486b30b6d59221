#pragma once
// The adapter's clock (date and time) and the per-port alarm dialogs.
#include "platform/dialog/DialogTemplate.h"

namespace res {

inline constexpr int IDD_DATETIME = 163;
inline constexpr int IDD_ALARM = 164;

const platform::DialogTemplate& DateTimeTemplate();
const platform::DialogTemplate& AlarmTemplate();

}  // namespace res
