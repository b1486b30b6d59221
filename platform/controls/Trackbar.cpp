#include "platform/controls/Trackbar.h"

namespace platform {

LResult Trackbar::WindowProc(uint32_t message, WParam wParam, LParam lParam) {
    return Control::WindowProc(message, wParam, lParam);
}

}  // namespace platform
