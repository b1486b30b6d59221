#pragma once
// The simulated adapter as the far end of an in-process serial port, for the
// program's tests. Replies reach the port at once, or paced at 19200 baud in
// the clock time the port passes in.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/serial/SimulatedPort.h"
#include "tools/tasim/Engine.h"
#include "tools/tasim/OutputSchedule.h"

namespace tasim {

class AdapterPeer : public platform::SerialPeer {
public:
    explicit AdapterPeer(Engine& engine, bool paced = false) : m_engine(engine), m_schedule(paced) {}

    void OnHostBytes(std::string_view bytes, uint64_t nowMs) override;
    std::string TakeOutput(uint64_t nowMs) override;
    uint64_t NextOutputTimeMs() const override;
    // True once the adapter has hung up and its last reply has been delivered.
    bool HasHungUp() const override;

    Engine& GetEngine() { return m_engine; }

private:
    Engine& m_engine;
    OutputSchedule m_schedule;
};

}  // namespace tasim
