#include "platform/ui/x11/X11Backend.h"

namespace platform {

std::unique_ptr<Backend> X11Backend::Open(std::string* error) {
    if (error) *error = "X11 backend not built yet";
    return nullptr;
}

}  // namespace platform
