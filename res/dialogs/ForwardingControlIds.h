#pragma once
// The control ids of the forwarding dialog, its four pages and the two
// confirmation dialogs, one namespace per template. Port pairs are TEL1
// first; a radio column is given as its rows in template order, the first
// row starting the group.
#include <array>

namespace res::forwarding_ids {

inline constexpr int kNone = -1;

namespace dialog {  // 133
inline constexpr int kTab = 1003;
inline constexpr int kSetRelease = 1004;
inline constexpr int kContractText = 1006;
inline constexpr std::array kIndicators = {1005, 1007};
inline constexpr std::array kPrivateLabels = {1021, 1022};
// "しない" (0), "する" (1) of each port.
inline constexpr std::array kTel1Private = {1009, 1010};
inline constexpr std::array kTel2Private = {1011, 1012};
inline constexpr int kWholeFrame = 1037;
inline constexpr int kPrivateHelpArea = 1036;
inline constexpr int kHelpPlacement = 1035;
}  // namespace dialog

namespace destination {  // 134
inline constexpr int kPicture = 1039;
inline constexpr int kDestinationHead = 1007;
inline constexpr int kFollowOnHead = 1017;
inline constexpr int kFailureHead = 1018;
inline constexpr std::array kDestinationEdits = {1100, 1103};
inline constexpr std::array kFollowOnEdits = {1101, 1104};
inline constexpr std::array kRingCountEdits = {1102, 1105};
// "いいえ" (0), "はい" (1).
inline constexpr std::array kTel1Failure = {1009, 1010};
inline constexpr std::array kTel2Failure = {1014, 1015};
// The "TEL1"/"TEL2" labels of the rows.
inline constexpr int kTel2DestinationLabel = 1023;
inline constexpr std::array kFollowOnLabels = {1019, 1020};
inline constexpr std::array kFailureLabels = {1021, 1022};
inline constexpr int kTel2RingCountLabel = 1024;
// Hidden frames: where the pointer brings up each help text.
inline constexpr int kDestinationHelp = 1037;
inline constexpr int kFollowOnHelp = 1036;
inline constexpr int kFailureHelp = 1035;
inline constexpr int kRingCountHelp = 1038;
}  // namespace destination

namespace talkie {  // 146
inline constexpr int kHead = 1017;
inline constexpr std::array kLabels = {1018, 1019};
inline constexpr std::array kPictures = {1006, 1007};
inline constexpr std::array kTel1Rows = {1009, 1010, 1011, 1012};
inline constexpr std::array kTel2Rows = {1013, 1014, 1015, 1016};
inline constexpr int kHelpArea = 1037;
}  // namespace talkie

namespace remote {  // 147
inline constexpr std::array kSetEdits = {1100, 1106};
inline constexpr std::array kReleaseEdits = {1101, 1107};
inline constexpr int kTel2Label = 1017;
}  // namespace remote

namespace free_control {  // 208
inline constexpr int kText = 1006;
inline constexpr int kSecondText = 1007;
// "フリー転送禁止" (0), "フリー転送許可" (1).
inline constexpr std::array kTel1Permission = {1009, 1010};
inline constexpr std::array kTel2Permission = {1011, 1012};
inline constexpr int kTel2PermissionLabel = 1024;
inline constexpr int kFailureGroup = 1017;
// The failure actions: announcement, disconnect tone, ring the TEL port.
inline constexpr std::array kTel1Failure = {1013, 1014, 1015};
inline constexpr std::array kTel2Failure = {1016, 1041, 1040};
inline constexpr std::array kFailureLabels = {1018, 1019, 1022, 1025, 1026};
}  // namespace free_control

namespace confirm {  // 148 and 185
struct PortControls {
    int frame;
    int destinationLabel;
    int destination;
    int followOnLabel;
    int followOn;
    int notForwarded;
};
inline constexpr PortControls kTel1 = {1034, 1009, 1006, 1010, 1007, 1008};
inline constexpr PortControls kTel2 = {1035, 1014, 1011, 1015, 1012, 1013};
}  // namespace confirm

}  // namespace res::forwarding_ids
