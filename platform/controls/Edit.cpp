#include "platform/controls/Edit.h"

namespace platform {

LResult Edit::WindowProc(uint32_t message, WParam wParam, LParam lParam) {
    return Control::WindowProc(message, wParam, lParam);
}

}  // namespace platform
