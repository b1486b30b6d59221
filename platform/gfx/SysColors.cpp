/*
 * Gives each SysColor a fixed color built with Rgb, so the values are the same on every run and do
 * not come from any system setting.
 */
#include "platform/gfx/Color.h"

namespace platform {

Color GetSysColor(SysColor which) {
    switch (which) {
    case SysColor::Face: return Rgb(192, 192, 192);
    case SysColor::Shadow: return Rgb(128, 128, 128);
    case SysColor::Highlight: return Rgb(255, 255, 255);
    case SysColor::Light: return Rgb(223, 223, 223);
    case SysColor::DarkShadow: return Rgb(0, 0, 0);
    case SysColor::WindowBg: return Rgb(255, 255, 255);
    case SysColor::WindowText: return Rgb(0, 0, 0);
    case SysColor::GrayText: return Rgb(128, 128, 128);
    case SysColor::ActiveCaption: return Rgb(0, 0, 128);
    case SysColor::ActiveCaptionEnd: return Rgb(16, 132, 208);
    case SysColor::InactiveCaption: return Rgb(128, 128, 128);
    case SysColor::InactiveCaptionEnd: return Rgb(192, 192, 192);
    case SysColor::CaptionText: return Rgb(255, 255, 255);
    case SysColor::InactiveCaptionText: return Rgb(212, 208, 200);
    case SysColor::Desktop: return Rgb(0, 128, 128);
    case SysColor::HighlightBg: return Rgb(0, 0, 128);
    case SysColor::HighlightText: return Rgb(255, 255, 255);
    }
    // Reached only for a value outside the listed enumerators, such as one cast from an integer;
    // it then returns 0 converted to Color.
    return 0;
}

}  // namespace platform
