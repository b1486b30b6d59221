#pragma once
// The backend without a display: windows render into their surfaces only,
// time is a virtual clock that moves when a test says so, and input comes
// from the test API (Headless.h).
#include <map>

#include "platform/ui/Backend.h"
#include "platform/ui/Script.h"

namespace platform {

class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(Size screen) : m_screen(screen) {}

    bool IsHeadless() const override { return true; }
    Size ScreenSize() const override { return m_screen; }
    int Dpi() const override { return m_dpi; }
    // Runs the next idle action, if any; without one nothing can happen.
    bool Wait(int64_t timeoutMs) override;
    ScriptState* Script() override { return &m_script; }
    uint64_t FindForeignWindow(const std::string& title) override;
    bool CloseForeignWindow(uint64_t id) override;
    void Beep() override { ++m_beeps; }
    int BeepCount() const { return m_beeps; }

    void SetScreenSize(Size screen) { m_screen = screen; }
    void SetDpi(int dpi) { m_dpi = dpi; }
    uint64_t AddForeignWindow(const std::string& title);
    int ForeignCloseCount(uint64_t id) const;

private:
    struct Foreign {
        std::string title;
        int closes = 0;
    };
    Size m_screen;
    int m_dpi = 96;
    ScriptState m_script;
    std::map<uint64_t, Foreign> m_foreign;
    uint64_t m_nextForeign = 1;
    int m_beeps = 0;
};

}  // namespace platform
