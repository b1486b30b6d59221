#include "platform/controls/Static.h"

namespace platform {

LResult Static::WindowProc(uint32_t message, WParam wParam, LParam lParam) {
    return Control::WindowProc(message, wParam, lParam);
}

}  // namespace platform
