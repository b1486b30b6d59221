#include "platform/gfx/DrawText.h"

namespace platform {

int DrawText(Dc& dc, std::string_view text, Rect* rect, unsigned format) {
    (void)dc, (void)text, (void)rect, (void)format;
    return 0;
}

}  // namespace platform
