#include "platform/controls/Clipboard.h"

namespace platform {
namespace {

std::string& Store() {
    static std::string text;
    return text;
}

}  // namespace

void SetClipboardText(std::string_view text) { Store().assign(text); }

std::string GetClipboardText() { return Store(); }

}  // namespace platform
