#include "platform/controls/ComboBox.h"

namespace platform {

LResult ComboBox::WindowProc(uint32_t message, WParam wParam, LParam lParam) {
    return Control::WindowProc(message, wParam, lParam);
}

}  // namespace platform
