#include "platform/controls/Button.h"

namespace platform {

LResult Button::WindowProc(uint32_t message, WParam wParam, LParam lParam) {
    return Control::WindowProc(message, wParam, lParam);
}

}  // namespace platform
