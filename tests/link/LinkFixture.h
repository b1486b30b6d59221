#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "link/ComLink.h"
#include "tests/link/ScriptedPeer.h"
#include "tests/support/DeviceFolder.h"
#include "tools/tasim/AdapterPeer.h"
#include "tools/tasim/Engine.h"

// What the link tells: the reply lines and the read errors.
class RecordingObserver : public CSessionObserver {
public:
    void AppendLogLine(const char* line) override { lines.emplace_back(line); }
    void ShowReadError(const char* text) override { messages.emplace_back(text); }
    std::vector<std::string> lines;
    std::vector<std::string> messages;
};

// A link whose COM port `port` is a simulated port on `peer`; other ports
// are missing.
class LinkFixture : public ::testing::Test {
protected:
    void SetUp() override {
        records[1].m_nPort = 2;
        link.SetRecords(records);
        link.SetObserver(&log);
        link.SetPortOpener([this](int n, platform::PortStatus& status) -> std::unique_ptr<platform::SerialPort> {
            if (n != adapterPort) {
                status = {platform::PortError::NotFound, {}};
                return nullptr;
            }
            auto simulated = std::make_unique<platform::SimulatedPort>(peer);
            port = simulated.get();
            return simulated;
        });
        link.SetPortLister([] { return testsupport::NumberedPorts(4); });
    }
    void Open() {
        link.SelectPort(static_cast<uint8_t>(adapterPort));
        ASSERT_EQ(link.OpenPort(), 1);
        link.SetActive(true);
    }
    uint64_t Now() { return clockScope.clock.NowMs(); }

    VirtualClockScope clockScope;
    ScriptedPeer peer;
    CAnaSetting records[2];
    CComLink link;
    RecordingObserver log;
    RecordingObserver& ui = log;
    platform::SimulatedPort* port = nullptr;
    int adapterPort = 1;
};

// The same link with the simulated adapter at the far end, as detection
// leaves it: echo on, so each reply follows its command's echo.
class TasimLinkFixture : public LinkFixture {
protected:
    void SetUp() override {
        LinkFixture::SetUp();
        link.SetPortOpener([this](int, platform::PortStatus&) -> std::unique_ptr<platform::SerialPort> {
            auto simulated = std::make_unique<platform::SimulatedPort>(adapter);
            port = simulated.get();
            return simulated;
        });
        Open();
        link.SendLine("ATE1");
        ASSERT_EQ(link.WaitReply("OK"), REPLY_OK);
        ASSERT_TRUE(link.EchoOn());
        engine.SetCommandLog([this](std::string_view line) { commands.emplace_back(line); });
    }
    void EchoOff() {
        link.SendLine("ATE0");
        ASSERT_EQ(link.WaitReply("OK"), REPLY_OK);
        ASSERT_FALSE(link.EchoOn());
    }
    void AddFault(const std::string& spec) {
        tasim::Fault fault;
        std::string error;
        ASSERT_TRUE(tasim::ParseFault(spec, fault, error)) << error;
        engine.AddFault(fault);
    }
    // The commands the adapter received since the fixture's own.
    std::vector<std::string> commands;
    tasim::Engine engine{[] {
        tasim::AdapterState state = tasim::AdapterState::Factory();
        state.ports[0].speedDial[5] = "0311112222";
        state.ports[1].speedDial[5] = "0622223333";
        return state;
    }()};
    tasim::AdapterPeer adapter{engine};
};
