#pragma once
// The four 32 x 32 message box icons in the classic look, drawn with the
// device context's primitives: the red stop circle with a white X, the
// yellow warning triangle with a black "!", and the white speech balloon
// with a blue "i" (information) or "?" (question).
#include "platform/gfx/Dc.h"

namespace platform {

enum class MessageBoxIcon { None, Error, Warning, Information, Question };

constexpr int kMessageBoxIconSize = 32;

void DrawMessageBoxIcon(Dc& dc, Point topLeft, MessageBoxIcon icon);

}  // namespace platform
