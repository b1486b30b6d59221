#include "platform/controls/TabControl.h"

namespace platform {

LResult TabControl::WindowProc(uint32_t message, WParam wParam, LParam lParam) {
    return Control::WindowProc(message, wParam, lParam);
}

}  // namespace platform
