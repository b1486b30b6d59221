#pragma once
// The clipboard for text, kept inside this process: what one edit cuts or
// copies another can paste. Other programs do not see it.
#include <string>
#include <string_view>

namespace platform {

// CP932 text.
void SetClipboardText(std::string_view text);
std::string GetClipboardText();

}  // namespace platform
