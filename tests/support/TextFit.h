#pragma once
// How much of a control's text is cut off: the pixels it needs beyond the
// control's width or height, 0 when it fits. Measured with the font the
// control draws with, in the place the control gives its text (an edit's
// whole text, as it shows unscrolled).
#include <algorithm>
#include <string>

#include "platform/controls/ControlMessages.h"
#include "platform/controls/ControlPaint.h"
#include "platform/controls/Edit.h"
#include "platform/gfx/DrawText.h"
#include "platform/ui/WindowApi.h"

namespace testsupport {

// Between the box of a check box or radio button and its text.
inline constexpr int kGlyphTextGap = 4;

struct Overflow {
    int width = 0;
    int height = 0;
};

inline Overflow OverflowOf(platform::Hwnd control, const platform::Font& font) {
    using platform::ControlKind;
    const std::string text = platform::GetWindowText(control);
    if (text.empty()) return {};
    const std::string& kind = platform::GetWindowClass(control)->name;
    const uint32_t style = platform::GetWindowStyle(control);
    const platform::Rect client = platform::GetClientRect(control);
    platform::MemoryDc dc;
    dc.SelectFont(&font);
    const int lineHeight = dc.GetTextMetrics().height;

    platform::Rect area = client;
    unsigned format = platform::DT_SINGLELINE;
    if (kind == platform::ControlClassName(ControlKind::Static)) {
        // A picture static names its picture; it shows no text.
        if ((style & platform::SS_TYPEMASK) == platform::SS_BITMAP) return {};
        format = platform::DT_WORDBREAK;
    } else if (kind == platform::ControlClassName(ControlKind::Button)) {
        const uint32_t type = style & platform::BS_TYPEMASK;
        if (type == platform::BS_GROUPBOX) {
            area = {client.left + 9, client.top, client.right - 9, client.top + lineHeight};
        } else if (type == platform::BS_PUSHBUTTON || type == platform::BS_DEFPUSHBUTTON) {
            area = platform::DrawPushButtonFrame(dc, client, platform::PushLook::Raised, false);
        } else {
            area.left += platform::kCheckBoxSize + kGlyphTextGap;
        }
        if (style & platform::BS_MULTILINE) format = platform::DT_WORDBREAK;
    } else if (kind == platform::ControlClassName(ControlKind::Edit)) {
        // Between the margins, with a pixel for the caret after the text.
        area = {client.left + platform::kEditTextMargin, client.top, client.right - platform::kEditTextMargin - 1,
                client.bottom};
    }
    platform::Rect needed{area.left, area.top, area.right, area.top};
    platform::DrawText(dc, text, &needed, format | platform::DT_CALCRECT);
    return {std::max(0, needed.Width() - area.Width()), std::max(0, needed.Height() - area.Height())};
}

}  // namespace testsupport
