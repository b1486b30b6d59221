/*
 * Passes text between the program's CP932 and the desktop's UTF-8 selections, counting on paste
 * the characters CP932 cannot hold.
 */
#include "platform/controls/Clipboard.h"

#include "platform/text/Cp932.h"

namespace platform {

void SetClipboardText(std::string_view text, Selection which) { SetSelectionText(which, Cp932ToUtf8(text)); }

std::string GetClipboardText(Selection which, size_t* dropped) {
    if (dropped) *dropped = 0;
    std::string utf8;
    if (!GetSelectionText(which, &utf8)) return {};
    return Utf8ToCp932Dropping(utf8, dropped);
}

}  // namespace platform
