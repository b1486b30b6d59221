#pragma once
// Gathers received bytes into command lines, as a modem's command buffer
// does: CR ends a line, LF is ignored, backspace removes the last character,
// other control characters are dropped. A line longer than the buffer keeps
// its first characters and is marked as overflowed.
#include <functional>
#include <string>
#include <string_view>

namespace tasim {

struct CommandLine {
    std::string text;
    bool overflowed = false;
};

class LineAssembler {
public:
    static constexpr size_t kCapacity = 255;

    // Calls `onLine` for every line completed by these bytes.
    void Feed(std::string_view bytes, const std::function<void(CommandLine&&)>& onLine);
    void Reset() { m_line = CommandLine{}; }

private:
    CommandLine m_line;
};

}  // namespace tasim
