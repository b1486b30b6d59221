#pragma once
// The one way the windows show a message box: a row of the message table
// (res/Messages.h) with its caption and buttons, its text filled in.
#include <initializer_list>
#include <string_view>

#include "platform/controls/ControlMessages.h"
#include "platform/ui/Hwnd.h"
#include "res/Messages.h"

// Shows row `name` owned by `owner` (the screen's centre without one) and
// returns the button pressed (IDOK, IDYES, ...).
int ShowMessage(platform::Hwnd owner, res::Msg name, std::initializer_list<std::string_view> args = {});
int ShowMessage(platform::Hwnd owner, res::Msg name, const std::vector<std::string>& args);
