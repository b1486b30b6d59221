#include "tools/tasim/LineAssembler.h"

namespace tasim {

void LineAssembler::Feed(std::string_view bytes, const std::function<void(CommandLine&&)>& onLine) {
    for (char c : bytes) {
        unsigned char byte = static_cast<unsigned char>(c);
        if (byte == '\r') {
            CommandLine done = std::move(m_line);
            m_line = CommandLine{};
            onLine(std::move(done));
        } else if (byte == 0x08 || byte == 0x7F) {
            if (!m_line.text.empty() && !m_line.overflowed) m_line.text.pop_back();
        } else if (byte < 0x20) {
            // LF and the other control characters are not part of a command.
        } else if (m_line.text.size() < kCapacity) {
            m_line.text.push_back(c);
        } else {
            m_line.overflowed = true;
        }
    }
}

}  // namespace tasim
