#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "link/ComLink.h"
#include "tests/link/ScriptedPeer.h"
#include "tests/support/DeviceFolder.h"

class RecordingLog : public CReplyLog {
public:
    void AppendLogLine(const char* line) override { lines.emplace_back(line); }
    std::vector<std::string> lines;
};

class RecordingLinkUi : public CLinkUi {
public:
    void ShowReadError(const char* text) override { messages.emplace_back(text); }
    std::vector<std::string> messages;
};

// A link whose COM port `port` is a simulated port on `peer`; other ports
// are missing.
class LinkFixture : public ::testing::Test {
protected:
    void SetUp() override {
        records[1].m_nPort = 2;
        link.m_pRecords = records;
        link.m_pLog = &log;
        link.m_pUi = &ui;
        link.m_openPort = [this](int n, platform::PortStatus& status) -> std::unique_ptr<platform::SerialPort> {
            if (n != adapterPort) {
                status = {platform::PortError::NotFound, {}};
                return nullptr;
            }
            auto simulated = std::make_unique<platform::SimulatedPort>(peer);
            port = simulated.get();
            return simulated;
        };
        link.m_listPorts = [] { return testsupport::NumberedPorts(4); };
    }
    void Open() {
        link.m_nComPort = static_cast<uint8_t>(adapterPort);
        ASSERT_EQ(link.OpenPort(), 1);
        link.m_bLinkActive = true;
    }
    uint64_t Now() { return clockScope.clock.NowMs(); }

    VirtualClockScope clockScope;
    ScriptedPeer peer;
    CAnaSetting records[2];
    CComLink link;
    RecordingLog log;
    RecordingLinkUi ui;
    platform::SimulatedPort* port = nullptr;
    int adapterPort = 1;
};
