#pragma once
// The pages of the AT command window: 144 (the AT log) and 145 (the setting
// values of TEL1 and TEL2).
#include "platform/dialog/DialogTemplate.h"

namespace res {

const platform::DialogTemplate& AtLogPageTemplate();      // 144
const platform::DialogTemplate& SettingValuesTemplate();  // 145

}  // namespace res
