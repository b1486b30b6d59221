#pragma once
// What a scripted session adds to a backend: a virtual clock that moves only
// when the script says so, actions to run when a loop runs dry, and the end of
// the message loop noted instead of acted on. The headless backend always has
// one; the X11 backend has one when asked to, so that a script can drive the
// program on a real display.
#include <cstdint>
#include <deque>
#include <functional>

#include "platform/system/Tick.h"

namespace platform {

class ScriptState {
public:
    ScriptState() { SetCurrentClock(&m_clock); }
    ~ScriptState() {
        if (&CurrentClock() == &m_clock) SetCurrentClock(nullptr);
    }
    ScriptState(const ScriptState&) = delete;
    ScriptState& operator=(const ScriptState&) = delete;

    VirtualClock& Clock() { return m_clock; }

    void AddIdleAction(std::function<void()> action) { m_idle.push_back(std::move(action)); }
    // Runs the next idle action; false when there is none.
    bool RunIdleAction() {
        if (m_idle.empty()) return false;
        auto action = std::move(m_idle.front());
        m_idle.pop_front();
        action();
        return true;
    }

    void NoteQuit(int code) {
        m_quitSeen = true;
        m_exitCode = code;
    }
    bool QuitSeen() const { return m_quitSeen; }
    int ExitCode() const { return m_exitCode; }

private:
    VirtualClock m_clock;
    std::deque<std::function<void()>> m_idle;
    bool m_quitSeen = false;
    int m_exitCode = 0;
};

}  // namespace platform
