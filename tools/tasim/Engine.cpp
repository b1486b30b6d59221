#include "tools/tasim/Engine.h"

#include <algorithm>
#include <optional>

namespace tasim {
namespace {

struct ModelIdentification {
    int model;
    const char* line;
};

constexpr ModelIdentification kModels[] = {
    {1, "5R50"}, {2, "5R51"}, {3, "5RR0"}, {4, "Vexa-256/KP    "}, {10, "5R52"}, {11, "5RR1"},
};

// Noise never holds CR, LF, letters or digits, so it cannot end a line or
// spell a result code on its own.
bool IsNoiseByte(unsigned char b) {
    if (b == '\r' || b == '\n') return false;
    if ((b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z')) return false;
    return b != ' ';
}

}  // namespace

std::string IdentificationOfModel(int model) {
    for (const ModelIdentification& entry : kModels) {
        if (entry.model == model) return entry.line;
    }
    return {};
}

Engine::Engine(AdapterState state) : m_state(std::move(state)) {}

void Engine::OnHostBytes(std::string_view bytes) {
    if (m_hungUp) return;
    m_assembler.Feed(bytes, [this](CommandLine&& line) {
        if (!m_hungUp) OnCommandLine(std::move(line));
    });
}

std::vector<OutputChunk> Engine::TakeOutput() {
    std::vector<OutputChunk> out;
    out.swap(m_output);
    return out;
}

void Engine::OnCommandLine(CommandLine&& line) {
    if (m_log) m_log(line.text);
    bool hangUpAfter = m_faults.CountForHangUp(line.text);
    std::optional<Fault> fault = m_faults.TakeReplyFault(line.text);
    std::string echo = m_interpreter.EchoOn() ? line.text + "\r" : std::string();
    std::string bytes;
    if (!fault) {
        bytes = echo + Answer(line);
    } else {
        switch (fault->kind) {
        case FaultKind::Silence:
        case FaultKind::HangUp:
            break;
        case FaultKind::Error:
            bytes = echo + ResultText(ResultCode::Error);
            break;
        case FaultKind::NoCarrier:
            bytes = echo + ResultText(ResultCode::NoCarrier);
            break;
        case FaultKind::Garbage:
            bytes = GarbageBytes(fault->value);
            bytes += echo + Answer(line);
            break;
        case FaultKind::Overlong:
            bytes = echo + "\r\n" + std::string(fault->value, '9') + "\r\n";
            bytes += Answer(line);
            break;
        case FaultKind::Split:
            QueueSplit(echo + Answer(line), fault->value);
            break;
        case FaultKind::Late:
            // Carried out at once; only the reply after the echo is held back.
            m_output.push_back(OutputChunk{echo, 0});
            m_output.push_back(OutputChunk{Answer(line), static_cast<uint32_t>(fault->value)});
            break;
        }
    }
    if (!bytes.empty()) m_output.push_back(OutputChunk{std::move(bytes), 0});
    if (hangUpAfter) m_hungUp = true;
}

std::string Engine::Answer(const CommandLine& line) {
    if (line.overflowed) return ResultText(ResultCode::Error);
    AdapterState before = m_state;
    Reply reply = m_interpreter.Execute(line.text, m_state);
    if (!(m_state == before)) ++m_stateVersion;
    return ReplyText(reply);
}

std::string Engine::ResultText(ResultCode result) const {
    static const char* const kWords[] = {"OK", "ERROR", "NO CARRIER"};
    static const char* const kDigits[] = {"0", "4", "3"};
    int index = static_cast<int>(result);
    if (m_interpreter.Verbose()) return std::string("\r\n") + kWords[index] + "\r\n";
    return std::string(kDigits[index]) + "\r";
}

std::string Engine::ReplyText(const Reply& reply) const {
    std::string text;
    if (m_interpreter.Verbose() && !reply.info.empty()) text += "\r\n";
    for (const std::string& line : reply.info) text += line + "\r\n";
    return text + ResultText(reply.result);
}

std::string Engine::GarbageBytes(int count) {
    std::string bytes;
    while (static_cast<int>(bytes.size()) < count) {
        m_noise ^= m_noise << 13;
        m_noise ^= m_noise >> 17;
        m_noise ^= m_noise << 5;
        unsigned char b = static_cast<unsigned char>(m_noise >> 24);
        if (IsNoiseByte(b)) bytes.push_back(static_cast<char>(b));
    }
    return bytes;
}

// The first line with content is cut in its middle: the host reads the first
// part, and the rest only after the pause.
void Engine::QueueSplit(std::string bytes, uint32_t pauseMs) {
    size_t start = bytes.find_first_not_of("\r\n");
    if (start == std::string::npos) {
        m_output.push_back(OutputChunk{std::move(bytes), 0});
        return;
    }
    size_t end = bytes.find_first_of("\r\n", start);
    size_t cut = start + std::max<size_t>(1, (end - start) / 2);
    m_output.push_back(OutputChunk{bytes.substr(0, cut), 0});
    m_output.push_back(OutputChunk{bytes.substr(cut), pauseMs});
}

}  // namespace tasim
