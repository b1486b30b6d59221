#pragma once
// Drawing shared by the standard controls, in the classic grey 3-D look:
// control texts (grey and embossed when disabled), focus rectangles, push
// button frames and the check box and radio button glyphs.
#include <string_view>

#include "platform/gfx/Dc.h"

namespace platform {

constexpr int kCheckBoxSize = 13;
constexpr int kRadioButtonSize = 12;

// Text through DrawText in the background mode TRANSPARENT. A disabled text
// is drawn twice: white one pixel right and down, then grey on top.
void DrawControlText(Dc& dc, std::string_view text, Rect rect, unsigned format, bool enabled,
                     Color color = GetSysColor(SysColor::WindowText));

// Where a text drawn with DrawControlText(rect, format) lands; DT_CALCRECT
// is added, DT_CENTER, DT_RIGHT, DT_VCENTER and DT_BOTTOM are applied.
Rect ControlTextRect(Dc& dc, std::string_view text, const Rect& rect, unsigned format);

// The dotted focus rectangle one pixel around inner, kept inside bounds.
void DrawFocusAround(Dc& dc, const Rect& inner, const Rect& bounds);

enum class PushLook { Raised, Pressed, Latched };

// A push button's face and edges; a default button gets a black frame
// outside them. Returns the area left for the content.
Rect DrawPushButtonFrame(Dc& dc, const Rect& rect, PushLook look, bool isDefault);

// The 13 x 13 sunken box with its check mark; state 2 is indeterminate.
// Pressed or disabled boxes have a grey inside.
void DrawCheckBoxGlyph(Dc& dc, Point topLeft, int state, bool pressed, bool enabled);

// The 12 x 12 round two-tone radio button with its dot when checked.
void DrawRadioButtonGlyph(Dc& dc, Point topLeft, bool checked, bool pressed, bool enabled);

// The etched line pair around rect (dark grey, white one pixel inside).
void DrawEtchedFrame(Dc& dc, const Rect& rect);

}  // namespace platform
