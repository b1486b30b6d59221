#include "platform/controls/ListBox.h"

namespace platform {

LResult ListBox::WindowProc(uint32_t message, WParam wParam, LParam lParam) {
    return Control::WindowProc(message, wParam, lParam);
}

}  // namespace platform
