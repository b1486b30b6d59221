#pragma once
// A fault the simulated adapter injects into its replies, and the text form
// used on the command line: KIND[=VALUE][:COUNT][@PREFIX]
//   KIND    silence | error | nocarrier | garbage | overlong | split | late | hangup
//   VALUE   garbage: bytes sent before the reply (default 32)
//           overlong: length of the long line (default 300, more than 256)
//           split: pause in ms between the two parts (default 200)
//           late: ms between the echo and the rest of the reply (default 4000)
//           hangup: hang up after this many commands (default 1)
//   COUNT   how many commands the fault applies to (default: every one)
//   PREFIX  only commands that start with this text (default: all)
#include <string>
#include <string_view>

namespace tasim {

enum class FaultKind { Silence, Error, NoCarrier, Garbage, Overlong, Split, Late, HangUp };

struct Fault {
    static constexpr int kForever = -1;

    FaultKind kind = FaultKind::Error;
    std::string prefix;    // empty: every command
    int count = kForever;  // for hang-up: unused
    int value = 0;

    static Fault Make(FaultKind kind, std::string prefix = {}, int count = kForever);
    bool Matches(std::string_view line) const { return line.starts_with(prefix); }
};

int DefaultFaultValue(FaultKind kind);

// Returns false with a message in `error` when the text is not a fault.
bool ParseFault(std::string_view spec, Fault& fault, std::string& error);

}  // namespace tasim
