#pragma once
// Text on the desktop's clipboard and primary selection, in the program's
// CP932. Other programs see what the program copies (as UTF-8) and the
// program pastes what they copied; without a display the texts stay inside
// the process.
#include <string>
#include <string_view>

#include "platform/ui/WindowApi.h"

namespace platform {

// CP932 text.
void SetClipboardText(std::string_view text, Selection which = Selection::Clipboard);
// The selection's text in CP932, empty when it holds none. Characters CP932
// cannot hold are left out, and *dropped says how many were.
std::string GetClipboardText(Selection which = Selection::Clipboard, size_t* dropped = nullptr);

}  // namespace platform
