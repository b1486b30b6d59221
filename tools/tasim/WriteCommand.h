#pragma once
// The write commands "AT\T<port>/<code><value>": what follows the slash is
// the body handled here. Codes overlap as prefixes ("1*" and "1*3", "2*" and
// "2*2"), so the longest code whose value form fits wins.
#include <string_view>

#include "tools/tasim/AdapterState.h"

namespace tasim {

// Applies the body to port 0 (TEL1) or 1 (TEL2). Returns false, with the
// state untouched, when no code takes the body.
bool ApplyWriteCommand(AdapterState& state, int portIndex, std::string_view body);

}  // namespace tasim
