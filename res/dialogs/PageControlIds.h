#pragma once
// The control ids of the setting page templates, one namespace per page.
// The templates, the pages and their tests all name controls through these.
// A radio column is given as its rows in template order; its first row
// starts the group. Port pairs are TEL1 first.
#include <array>

namespace res::page_ids {

// Statics that no code looks up.
inline constexpr int kNone = -1;

// The heads "TEL1" and "TEL2" over the port columns, where they have ids.
inline constexpr int kTel1Head = 1023;
inline constexpr int kTel2Head = 1024;

namespace subaddress {  // 149
inline constexpr int kTel1Edit = 1100;
inline constexpr int kTel2Edit = 1101;
inline constexpr int kTel1EditLabel = 1021;
inline constexpr int kTel2EditLabel = 1022;
// The modes, in the order of CSubAddressPage::Mode.
inline constexpr std::array kTel1Rows = {1009, 1010, 1011, 1012};
inline constexpr std::array kTel2Rows = {1013, 1014, 1015, 1016};
}  // namespace subaddress

namespace inline_bell {  // 150
inline constexpr std::array kTel1Rows = {1011, 1012};
inline constexpr std::array kTel2Rows = {1009, 1010};
}  // namespace inline_bell

namespace fax_mukodou {  // 151
inline constexpr std::array kTel1Rows = {1015, 1016, 1041, 1040, 1042};
inline constexpr std::array kTel2Rows = {1009, 1010, 1011, 1012, 1013};
// The rows "契約者番号のみ無鳴動着信" and "ﾀﾞｲｱﾙｲﾝ番号のみ無鳴動着信".
inline constexpr int kSubscriberOnlyFirstRow = 3;
}  // namespace fax_mukodou

namespace hassinnsya_no {  // 152
inline constexpr std::array kTel1Rows = {1009, 1010};
inline constexpr std::array kTel2Rows = {1011, 1012};
}  // namespace hassinnsya_no

namespace dial_finish_timer {  // 153
inline constexpr int kTel1Track = 1026;
inline constexpr int kTel2Track = 1027;
}  // namespace dial_finish_timer

namespace history {  // 154
inline constexpr int kTel1Outgoing = 1027;
inline constexpr int kTel1Incoming = 1028;
inline constexpr int kTel2Outgoing = 1029;
inline constexpr int kTel2Incoming = 1030;
}  // namespace history

namespace tone_palse {  // 156
inline constexpr std::array kTel1Rows = {1009, 1010};
inline constexpr std::array kTel2Rows = {1011, 1012};
}  // namespace tone_palse

namespace sikibetu_tyakusinn {  // 157
inline constexpr std::array kTel1Rows = {1009, 1010};
inline constexpr std::array kTel2Rows = {1011, 1012};
inline constexpr int kNumbersButton = 1004;
}  // namespace sikibetu_tyakusinn

namespace giji_nariwake {  // 158
inline constexpr int kTitle = 1017;
inline constexpr int kExplanation = 1018;
inline constexpr int kNumbersButton = 1004;
inline constexpr int kTel1Check = 1027;
inline constexpr int kTel2Check = 1028;
}  // namespace giji_nariwake

namespace lcd_light {  // 159
inline constexpr std::array kRows = {1009, 1010, 1011};
}  // namespace lcd_light

namespace alfa_lcr {  // 161
inline constexpr std::array kRows = {1009, 1010};
inline constexpr int kNumberEdit = 1100;
inline constexpr int kNumberLabel = 1017;
inline constexpr int kNumberHint = 1018;
inline constexpr int kClockButton = 1004;
}  // namespace alfa_lcr

namespace private_call {  // 162
inline constexpr std::array kTel1Rows = {1009, 1010};
inline constexpr std::array kTel2Rows = {1011, 1012};
inline constexpr std::array kNumbersButtons = {1004, 1005};
}  // namespace private_call

namespace hook_time {  // 166
inline constexpr std::array kValidTimeBoxes = {1035, 1036};
inline constexpr std::array kOnHookTimeBoxes = {1037, 1038};
inline constexpr std::array kFinishTimeBoxes = {1039, 1040};
}  // namespace hook_time

namespace hook {  // 167
inline constexpr std::array kTel1Rows = {1009, 1010, 1011};
inline constexpr std::array kTel2Rows = {1012, 1013, 1014};
}  // namespace hook

namespace free_tensou {  // 168
inline constexpr std::array kTel1Rows = {1009, 1010};
inline constexpr std::array kTel2Rows = {1011, 1012};
inline constexpr std::array kFailureRows = {1013, 1014, 1015};
inline constexpr int kFailureFrame = 1017;
inline constexpr int kAnnouncementText = 1018;
inline constexpr int kDisconnectToneText = 1019;
}  // namespace free_tensou

namespace kisyu {  // 169
inline constexpr std::array kTel1Rows = {1009, 1010, 1011};
inline constexpr std::array kTel2Rows = {1012, 1013, 1014};
}  // namespace kisyu

namespace talk_volume {  // 177
inline constexpr int kTel1Track = 1026;
inline constexpr int kTel2Track = 1027;
}  // namespace talk_volume

namespace local_disconnect {  // 178
inline constexpr std::array kTel1Rows = {1009, 1010};
inline constexpr std::array kTel2Rows = {1012, 1013};
}  // namespace local_disconnect

namespace bell_frequence {  // 179
inline constexpr std::array kTel1Rows = {1009, 1010, 1011, 1012};
inline constexpr std::array kTel2Rows = {1013, 1014, 1015, 1016};
}  // namespace bell_frequence

}  // namespace res::page_ids
