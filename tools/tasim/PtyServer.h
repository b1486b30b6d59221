#pragma once
// Serves the engine on a pseudo-terminal. The simulator keeps a descriptor
// of the device open itself, so the master side never sees a hang-up when
// the program closes and reopens its port; when the last other user closes
// the device, pending replies are dropped and exclusive mode is cleared, so
// the program can open it again.
#include <cstdint>
#include <functional>
#include <string>

#include "tools/tasim/Engine.h"
#include "tools/tasim/OutputSchedule.h"

namespace tasim {

class PtyServer {
public:
    enum class StopReason { Signal, HangUp, Failure };

    PtyServer(Engine& engine, bool paced) : m_engine(engine), m_schedule(paced) {}
    ~PtyServer();
    PtyServer(const PtyServer&) = delete;
    PtyServer& operator=(const PtyServer&) = delete;

    bool Open(std::string& error);
    const std::string& DevicePath() const { return m_devicePath; }

    // Answers until `stopRequested` turns true (checked whenever a signal
    // interrupts the wait), the adapter hangs up, or the device fails.
    // `saveState` runs once the state has changed and the line has been
    // quiet for a second.
    StopReason Run(const volatile int& stopRequested, const std::function<void()>& saveState);
    const std::string& FailureText() const { return m_failure; }

private:
    bool ConfigureRaw(std::string& error);
    void WatchDevice();
    bool ReadHost();
    bool ReopenDevice();
    bool WriteArrived();
    void OnDeviceEvents();
    void WaitUntilHostHasRead();
    void HangUp();
    int PollTimeoutUs(uint64_t nowUs, uint64_t lastInputUs, bool saveDue) const;

    Engine& m_engine;
    OutputSchedule m_schedule;
    std::string m_devicePath;
    std::string m_unwritten;  // arrived bytes the device did not take yet
    std::string m_failure;
    int m_master = -1;
    int m_slave = -1;
    int m_inotify = -1;
    int m_otherOpens = 0;
};

}  // namespace tasim
