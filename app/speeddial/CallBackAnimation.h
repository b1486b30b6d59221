#pragma once
// The callback dialog's little film: 30 steps of 500 ms, each showing one
// of nine frames (bitmaps 186 to 194): the start sign, the call with its
// ringing, the hang-up, the callback, the conversation and a rest.
#include <array>

#include "platform/ui/Hwnd.h"

inline constexpr int kCallBackSteps = 30;
inline constexpr unsigned kCallBackStepMs = 500;
// Frame numbers 1 to 9 per step; frame f is bitmap kCallBackFirstBitmap + f.
inline constexpr std::array<int, kCallBackSteps> CallBackFrameTable = {
    8, 8, 8, 8, 1, 7, 1, 7, 2, 6, 2, 6, 3, 9, 3, 9, 4, 4, 5, 5, 4, 4, 5, 5, 4, 4, 5, 5, 6, 6};
inline constexpr int kCallBackFirstBitmap = 185;
inline constexpr int kCallBackFrameWidth = 216;
inline constexpr int kCallBackFrameHeight = 77;

// Draws the frame of a step into the control inside its one-pixel frame:
// the bitmap from its point (1, 1) to the control's (1, 1), the control's
// client size less 2 each way, composed in memory and copied in one go.
// Draws nothing while the control is not visible or the bitmap is missing.
void DrawCallBackFrame(platform::Hwnd control, int nStep);
