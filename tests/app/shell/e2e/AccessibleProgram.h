#pragma once
// The real program on a virtual X server with openbox, against tasim, read
// from outside through the accessibility bus as a screen reader reads it.
// The test process and the program share one private session bus for the
// whole run; skipped, saying why, where that bus cannot start.
#include <stdlib.h>

#include <functional>
#include <memory>
#include <string>

#include "tests/app/shell/e2e/AtspiDesktop.h"
#include "tests/app/shell/e2e/ProgramOnXvfb.h"
#include "tests/support/AccessibilityBus.h"

class AccessibleProgram : public ProgramOnXvfb {
protected:
    void SetUp() override {
        ProgramOnXvfb::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        if (!xvfb::OnPath("openbox")) GTEST_SKIP() << "openbox not installed";
        const std::string why = JoinBus();
        if (!why.empty()) GTEST_SKIP() << why;
        ASSERT_TRUE(StartWindowManager()) << "openbox did not start";
        m_focus = std::make_unique<atspitest::EventLog>("object:state-changed:focused");
        ASSERT_TRUE(m_focus->Registered()) << "no focus events from the registry";
        m_main = StartProgram({"NO_AT_BRIDGE=0"});
        ASSERT_FALSE(m_main.empty());
        ASSERT_TRUE(atspitest::WaitFor([&] { return bool(m_app = atspitest::Application(m_quilmo.Pid())); }))
            << "the program is not on the desktop";
    }

    void TearDown() override {
        m_focus.reset();
        ProgramOnXvfb::TearDown();
    }

    // The program's top-level window of this role and name, waiting for
    // it; none when it does not come.
    atspitest::Object WaitForWindow(AtspiRole role, const std::string& name) {
        atspitest::Object window;
        atspitest::WaitFor([&] {
            for (const atspitest::Object& w : m_app.Children()) {
                if (w.Role() == role && w.Name() == name) window = w;
            }
            return bool(window);
        });
        return window;
    }
    atspitest::Object MainFrame() { return WaitForWindow(ATSPI_ROLE_FRAME, "Quilmo"); }

    // Waits until the program's top-level window of this name has gone.
    bool WaitForNoWindow(const std::string& name) {
        return atspitest::WaitFor([&] {
            for (const atspitest::Object& w : m_app.Children()) {
                if (w.Name() == name && w.Has(ATSPI_STATE_SHOWING)) return false;
            }
            return true;
        });
    }

    // The object of this role and name in window, waiting for it.
    static atspitest::Object WaitForObject(const atspitest::Object& window, AtspiRole role, const std::string& name) {
        atspitest::Object found;
        atspitest::WaitFor([&] { return bool(found = window.Find(role, name)); });
        return found;
    }

    // The program's focus events that gained the focus, from the events
    // that came since the last call.
    std::vector<atspitest::Object> FocusGained() {
        std::vector<atspitest::Object> gained;
        for (const atspitest::Event& e : m_focus->Take()) {
            if (e.detail1 == 1 && e.source.Pid() == m_quilmo.Pid()) gained.push_back(e.source);
        }
        return gained;
    }

    // Presses keys and returns the objects that gained the focus: waits for
    // the first event, then makes one round trip to the program so that
    // every event it sent for the keys has come too.
    std::vector<atspitest::Object> FocusAfterKeys(const std::string& keys) {
        FocusGained();
        Keys(keys);
        std::vector<atspitest::Object> gained;
        atspitest::WaitFor([&] {
            for (const atspitest::Object& o : FocusGained()) gained.push_back(o);
            return !gained.empty();
        });
        if (gained.empty()) return gained;
        m_app.RoundTrip();
        for (const atspitest::Object& o : FocusGained()) gained.push_back(o);
        return gained;
    }

    // Presses Tab until a control for which match holds gains the focus;
    // none when none does.
    atspitest::Object TabUntil(const std::function<bool(const atspitest::Object&)>& match) {
        for (int tab = 0; tab < 40; ++tab) {
            const std::vector<atspitest::Object> gained = FocusAfterKeys("Tab");
            if (!gained.empty() && match(gained.back())) return gained.back();
        }
        return {};
    }
    atspitest::Object TabTo(const std::string& text) {
        return TabUntil([&](const atspitest::Object& o) { return o.Name().find(text) != std::string::npos; });
    }

    std::string m_main;
    atspitest::Object m_app;
    std::unique_ptr<atspitest::EventLog> m_focus;

private:
    // Puts this process on the shared private bus once; the reason when it
    // cannot, else empty.
    static std::string JoinBus() {
        static testsupport::AccessibilityBus bus;
        static const std::string why = [] {
            if (!testsupport::AccessibilityBus::Available()) return std::string("dbus-daemon or at-spi2-core not installed");
            std::string reason;
            if (!bus.Start(&reason)) return reason;
            // The programs started from here inherit the bus; the desktop's
            // own display and accessibility bus stay out of reach.
            setenv("DBUS_SESSION_BUS_ADDRESS", bus.Address().c_str(), 1);
            unsetenv("AT_SPI_BUS_ADDRESS");
            unsetenv("DISPLAY");
            if (atspi_init() > 1) return std::string("libatspi did not start");
            return std::string();
        }();
        return why;
    }
};
