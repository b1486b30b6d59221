#pragma once
// The control ids of the speed-dial dialogs: registration (165) with its
// page (170), private-call numbers (186), relay (182), callback (183) and
// the callback condition (184). Templates, dialogs and tests name controls
// through these.

namespace res::speeddial_ids {

// Statics that no code looks up.
inline constexpr int kNone = -1;

// Registration: the tab control, and on each page the edit of slot n is
// kSlotEdit + n (n = 0..39).
inline constexpr int kTab = 1003;
inline constexpr int kSlotEdit = 1100;

// Private-call numbers: the edit of slot k is kPrivateEdit + k (k = 0..9).
inline constexpr int kPrivateEdit = 1120;

// Relay and callback: slot 20 + i of TEL1 is kTel1SlotEdit + i, of TEL2
// kTel2SlotEdit + i (i = 0..19).
inline constexpr int kTel1SlotEdit = 1120;
inline constexpr int kTel2SlotEdit = 1140;
inline constexpr int kSetRelease = 1004;
inline constexpr int kTel1State = 1005;
inline constexpr int kTel2State = 1007;

// Callback only.
inline constexpr int kBackdrop = 1017;  // the grey frame under everything, the balloon's parent
inline constexpr int kAnimation = 1006;
inline constexpr int kCondition = 1033;

// Callback condition: "はい" starts the group, "いいえ..." follows.
inline constexpr int kConditionYes = 1009;
inline constexpr int kConditionNo = 1010;

}  // namespace res::speeddial_ids
