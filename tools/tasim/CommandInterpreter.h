#pragma once
// Executes one AT command line against the adapter state: the basic
// commands E, V, Z and I3, the clock "&T", and the "\T" family (settings
// dump, speed-dial lists, forwarding contract, writes). A line either runs
// completely or is refused with ERROR and changes nothing.
#include <string>
#include <string_view>
#include <vector>

#include "tools/tasim/AdapterState.h"
#include "tools/tasim/LocalClock.h"

namespace tasim {

enum class ResultCode { Ok, Error, NoCarrier };

struct Reply {
    std::vector<std::string> info;  // information lines, without line ends
    ResultCode result = ResultCode::Ok;
};

class CommandInterpreter {
public:
    CommandInterpreter();

    Reply Execute(std::string_view line, AdapterState& state);

    void SetIdentification(std::string line) { m_identification = std::move(line); }
    const std::string& Identification() const { return m_identification; }
    void SetForwardingContract(bool on) { m_contract = on; }
    void SetLocalClock(LocalClock clock) { m_clock = std::move(clock); }
    int64_t AdapterClockSeconds(const AdapterState& state) const { return m_clock() + state.clockOffsetSeconds; }

    bool EchoOn() const { return m_flags.echo; }
    bool Verbose() const { return m_flags.verbose; }

private:
    struct Flags {
        bool echo = true;  // on at power-up, as on a modem
        bool verbose = true;
    };

    bool RunBasic(std::string_view commands, Flags& flags, Reply& reply) const;
    bool RunExtended(std::string_view command, AdapterState& state, Reply& reply) const;
    bool RunBackslashT(std::string_view rest, AdapterState& state, Reply& reply) const;
    bool RunClock(std::string_view rest, AdapterState& state, Reply& reply) const;

    Flags m_flags;
    std::string m_identification = "5R50";
    bool m_contract = false;
    LocalClock m_clock;
};

}  // namespace tasim
