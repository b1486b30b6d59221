#pragma once
#include "platform/controls/Control.h"

namespace platform {

class TabControl : public Control {
public:
    LResult WindowProc(uint32_t message, WParam wParam, LParam lParam) override;
};

}  // namespace platform
