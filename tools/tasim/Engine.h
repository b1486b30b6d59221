#pragma once
// The simulated adapter as a byte stream: bytes from the host go in, reply
// bytes come out in chunks, each after an optional pause. Owns the adapter
// state, the command interpreter, the faults in force and the command log.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/tasim/AdapterState.h"
#include "tools/tasim/CommandInterpreter.h"
#include "tools/tasim/FaultPlan.h"
#include "tools/tasim/LineAssembler.h"

namespace tasim {

struct OutputChunk {
    std::string bytes;
    uint32_t delayMs = 0;  // pause after the previous chunk before this one starts
};

// The identification line of a model number (1, 2, 3, 4, 10 or 11); empty
// for any other number.
std::string IdentificationOfModel(int model);

class Engine {
public:
    explicit Engine(AdapterState state = AdapterState::Factory());

    void SetIdentification(std::string line) { m_interpreter.SetIdentification(std::move(line)); }
    void SetForwardingContract(bool on) { m_interpreter.SetForwardingContract(on); }
    void SetLocalClock(LocalClock clock) { m_interpreter.SetLocalClock(std::move(clock)); }
    void AddFault(const Fault& fault) { m_faults.Add(fault); }
    void ClearFaults() { m_faults.Clear(); }
    // Receives every command line as it arrives, before it is answered.
    void SetCommandLog(std::function<void(std::string_view)> log) { m_log = std::move(log); }

    void OnHostBytes(std::string_view bytes);
    std::vector<OutputChunk> TakeOutput();
    // After a hang-up the adapter takes no more commands.
    bool HasHungUp() const { return m_hungUp; }

    const AdapterState& State() const { return m_state; }
    // Counts the commands that changed the state, so a saver knows when to write.
    uint64_t StateVersion() const { return m_stateVersion; }
    bool EchoOn() const { return m_interpreter.EchoOn(); }
    bool Verbose() const { return m_interpreter.Verbose(); }

private:
    void OnCommandLine(CommandLine&& line);
    std::string Answer(const CommandLine& line);
    std::string ResultText(ResultCode result) const;
    std::string ReplyText(const Reply& reply) const;
    std::string GarbageBytes(int count);
    void QueueSplit(std::string bytes, uint32_t pauseMs);

    AdapterState m_state;
    CommandInterpreter m_interpreter;
    FaultPlan m_faults;
    LineAssembler m_assembler;
    std::function<void(std::string_view)> m_log;
    std::vector<OutputChunk> m_output;
    bool m_hungUp = false;
    uint64_t m_stateVersion = 0;
    uint32_t m_noise = 0x2545F491u;
};

}  // namespace tasim
