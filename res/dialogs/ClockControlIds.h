#pragma once
// Control ids of the date-and-time dialog (template 163) and the alarm
// dialog (template 164).

namespace res::clock_ids {

// Date and time.
inline constexpr int kYear = 1100;
inline constexpr int kMonth = 1101;
inline constexpr int kDay = 1102;
inline constexpr int kHour = 1103;
inline constexpr int kMinute = 1104;
inline constexpr int kSecond = 1105;
inline constexpr int kPcTime = 1048;

// Alarm, per port: the no/yes radio pair, hour and minute edits and their
// up-down controls.
inline constexpr int kTel1No = 1009;
inline constexpr int kTel1Yes = 1010;
inline constexpr int kTel2No = 1011;
inline constexpr int kTel2Yes = 1012;
inline constexpr int kTel1HourEdit = 1100;
inline constexpr int kTel1MinuteEdit = 1101;
inline constexpr int kTel2HourEdit = 1104;
inline constexpr int kTel2MinuteEdit = 1108;
inline constexpr int kTel1HourSpin = 1032;
inline constexpr int kTel1MinuteSpin = 1033;
inline constexpr int kTel2HourSpin = 1034;
inline constexpr int kTel2MinuteSpin = 1035;

}  // namespace res::clock_ids
