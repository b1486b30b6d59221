#include "platform/controls/UpDown.h"

namespace platform {

LResult UpDown::WindowProc(uint32_t message, WParam wParam, LParam lParam) {
    return Control::WindowProc(message, wParam, lParam);
}

}  // namespace platform
