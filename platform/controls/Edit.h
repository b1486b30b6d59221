#pragma once
#include "platform/controls/Control.h"

namespace platform {

class Edit : public Control {
public:
    LResult WindowProc(uint32_t message, WParam wParam, LParam lParam) override;
};

}  // namespace platform
