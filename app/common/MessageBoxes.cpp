/*
 * Both ShowMessage overloads fill the row's text with their arguments and hand it to Show, which
 * takes the caption and the button type from the same row.
 */
#include "app/common/MessageBoxes.h"

#include "platform/dialog/MessageBox.h"
#include "platform/text/Cp932.h"

namespace {

int Show(platform::Hwnd owner, res::Msg name, const std::string& text) {
    const res::MessageRow& row = res::MessageOf(name);
    // A row without a caption gets an empty one; the others are converted with Cp932Literal.
    return platform::MessageBox(owner, text, row.caption ? platform::Cp932Literal(row.caption) : "", row.type);
}

}  // namespace

int ShowMessage(platform::Hwnd owner, res::Msg name, std::initializer_list<std::string_view> args) {
    return Show(owner, name, res::MessageText(name, args));
}

int ShowMessage(platform::Hwnd owner, res::Msg name, const std::vector<std::string>& args) {
    return Show(owner, name, res::MessageText(name, args));
}
