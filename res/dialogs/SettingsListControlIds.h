#pragma once
// Control ids of the settings list (template 207), named for the dialog, its
// tests and the screenshot tour alike.

namespace res::settings_list_ids {

inline constexpr int kTel1List = 1001;
inline constexpr int kTel2List = 1002;
inline constexpr int kSaveSettings = 1004;
inline constexpr int kLoadSettings = 1005;
inline constexpr int kFactoryValues = 1006;
inline constexpr int kSaveSpeedDial = 1007;
inline constexpr int kLoadSpeedDial = 1008;

}  // namespace res::settings_list_ids
