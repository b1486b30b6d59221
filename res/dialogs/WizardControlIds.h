#pragma once
// The control ids of the initial setup wizard and its seven pages. The
// templates, the wizard and its tests all name controls through these. A
// radio column is given as its rows in template order; its first row starts
// the group.
#include <array>

namespace res::wizard_ids {

// The wizard's own buttons (the cancel button is IDCANCEL, 2).
inline constexpr int kNextButton = 1004;
inline constexpr int kBackButton = 1005;

// The picture frame of the illustrated pages (172, 173, 174).
inline constexpr int kIllustrationFrame = 1006;
// The picture frame of the animated pages (175, 181).
inline constexpr int kAnimationFrame = 1017;

namespace dial_in {  // 171
inline constexpr std::array kRows = {1009, 1010};
inline constexpr int kGlobalCheck = 1027;
inline constexpr int kNumber1Edit = 1100;
inline constexpr int kNumber2Edit = 1101;
inline constexpr int kNumber2Label = 1017;
}  // namespace dial_in

namespace ring_style {  // 172
inline constexpr std::array kRows = {1009, 1010};
}  // namespace ring_style

namespace ports {  // 173
inline constexpr std::array kRows = {1009, 1010, 1011};
}  // namespace ports

namespace both_idle {  // 174
inline constexpr std::array kRows = {1009, 1010, 1011};
inline constexpr int kDelayTrack = 1026;
inline constexpr int kDelayLabel = 1017;
inline constexpr int kDelayMin = 1018;
inline constexpr int kDelayMax = 1019;
}  // namespace both_idle

namespace catch_both {  // 175
inline constexpr std::array kRows = {1009, 1010, 1011, 1012, 1013, 1014};
}  // namespace catch_both

namespace catch_one {  // 180
inline constexpr std::array kRows = {1009, 1010};
}  // namespace catch_one

namespace catch_dial_in {  // 181
inline constexpr std::array kRows = {1009, 1010, 1011, 1012};
}  // namespace catch_dial_in

}  // namespace res::wizard_ids
