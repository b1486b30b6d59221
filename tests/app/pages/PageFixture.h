#pragma once
// Pages in a small host window, writing through an adapter session over a
// link to the simulated adapter in-process. The records are
// filled from the adapter's settings dump; tests then look at the exact
// command lines the adapter received, and at the message boxes shown (each
// answered with Enter).
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "common/PrivateMessages.h"
#include "link/AdapterSession.h"
#include "app/pages/SettingPage.h"
#include "platform/controls/ControlMessages.h"
#include "platform/dialog/HeadlessDriver.h"
#include "platform/serial/SimulatedPort.h"
#include "platform/text/Cp932.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/headless/Headless.h"
#include "model/Backups.h"
#include "tests/support/AdapterCommands.h"
#include "tests/support/Files.h"
#include "tools/tasim/AdapterPeer.h"
#include "tools/tasim/Engine.h"

class PageHost : public platform::Window {
public:
    bool CreateHost() {
        platform::CreateParams p;
        p.windowClass = {"QuilmoPageHost", 0, platform::Rgb(192, 192, 192)};
        p.style = platform::WS_CAPTION | platform::WS_SYSMENU | platform::WS_VISIBLE;
        p.title = "Quilmo";
        platform::Rect r = platform::AdjustWindowRect({0, 0, 630, 440}, p.style, 0);
        p.x = 20;
        p.y = 20;
        p.width = r.Width();
        p.height = r.Height();
        return Create(p);
    }
};

// The session of the pages, noting every command text they ask it to send.
class RecordingSession : public CAdapterSession {
public:
    TaResult SendTaCommand(int nTransaction, const char* text) override {
        requested.emplace_back(text ? text : "");
        return CAdapterSession::SendTaCommand(nTransaction, text);
    }
    std::vector<std::string> requested;
};

class PageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(platform::headless::Start());
        ResetRecords();
        session.SetBackupFolder(BackupFolderIn(m_stateFolder.Path() + "/"));
        boxTexts.clear();
        m_boxAnswers = std::make_unique<platform::headless::MessageBoxAnswers>(
            [](platform::Hwnd box) { boxTexts.push_back(platform::headless::ReadMessageBox(box).text); });
    }

    void ResetRecords() {
        for (int port = 0; port < 2; ++port) {
            records[port] = CAnaSetting();
            records[port].m_nPort = port + 1;
            records[port].m_nModel = 2;
        }
        state = tasim::AdapterState::Factory();
    }

    void TearDown() override {
        session.SetBackupFolder({});
        m_boxAnswers.reset();
        m_host.reset();
        platform::headless::Stop();
    }

    // Starts the adapter with `state`, reads its dump into the records and
    // opens the host window.
    void Connect() {
        m_engine = std::make_unique<tasim::Engine>(state);
        m_engine->SetCommandLog([this](std::string_view line) { received.emplace_back(line); });
        m_peer = std::make_unique<tasim::AdapterPeer>(*m_engine);
        link.SetPortOpener([this](int, platform::PortStatus&) -> std::unique_ptr<platform::SerialPort> {
            return std::make_unique<platform::SimulatedPort>(*m_peer);
        });
        link.SelectPort(1);
        ASSERT_EQ(link.OpenPort(), 1);
        link.SetActive(true);
        ReadSettingsDump(link);
        received.clear();
        m_host = std::make_unique<PageHost>();
        ASSERT_TRUE(m_host->CreateHost());
    }

    // Closes the host and the link, so that the next Connect starts afresh.
    void Disconnect() {
        m_host.reset();
        link.ClosePort();
        link.SetActive(false);
        ResetRecords();
    }

    // A fault of the adapter from now on (after Connect).
    void AddFault(tasim::FaultKind kind, const std::string& prefix = {}, int count = tasim::Fault::kForever) {
        m_engine->AddFault(tasim::Fault::Make(kind, prefix, count));
    }
    const tasim::AdapterState& AdapterNow() const { return m_engine->State(); }

    platform::Hwnd Host() const { return m_host->Handle(); }
    // Every command text the pages asked the session to send.
    std::vector<std::string>& Requested() { return session.requested; }

    // Creates the page in the host at the pages' place and shows it.
    void Create(CSettingPage& page) {
        page.SetSession(session);
        ASSERT_TRUE(page.CreatePage(Host()));
        platform::SetWindowPos(page.Handle(), platform::kNoWindow, 328, 58, 0, 0,
                               platform::SWP_NOSIZE | platform::SWP_NOZORDER | platform::SWP_SHOWWINDOW);
        platform::headless::RunUntilIdle();
    }
    void Load(CSettingPage& page) {
        EXPECT_EQ(platform::SendMessage(page.Handle(), UM_PAGELOAD), 1);
        platform::headless::RunUntilIdle();
    }
    // The command lines the adapter received for the store.
    std::vector<std::string> Store(CSettingPage& page) {
        received.clear();
        Requested().clear();
        EXPECT_EQ(platform::SendMessage(page.Handle(), UM_PAGESTORE), 1);
        return received;
    }
    void CreateAndLoad(CSettingPage& page) {
        Create(page);
        Load(page);
    }

    void Click(CSettingPage& page, int id) {
        platform::Hwnd control = page.GetDlgItem(id);
        ASSERT_TRUE(control) << id;
        platform::Rect r = platform::GetClientRect(control);
        // Near the left end: on the box of a radio button or check box.
        platform::headless::Click(control, {std::min(6, r.Width() / 2), r.Height() / 2});
        platform::headless::RunUntilIdle();
    }
    static bool Checked(CSettingPage& page, int id) { return page.IsDlgButtonChecked(id) == platform::BST_CHECKED; }
    static bool Enabled(CSettingPage& page, int id) { return platform::IsWindowEnabled(page.GetDlgItem(id)); }
    // The index of the checked button among ids, -1 when none is checked
    // and -2 when more than one is.
    static int CheckedRow(CSettingPage& page, std::span<const int> ids) {
        int row = -1;
        for (size_t i = 0; i < ids.size(); ++i) {
            if (!Checked(page, ids[i])) continue;
            if (row != -1) return -2;
            row = static_cast<int>(i);
        }
        return row;
    }

    tasim::AdapterState state;
    RecordingSession session;
    CComLink& link = session.Link();
    // The session's records: TEL1 at [0], TEL2 at [1].
    CAnaSetting (&records)[2] = session.Records();
    std::vector<std::string> received;
    // Message boxes, answered with Enter; their texts in UTF-8.
    static inline std::vector<std::string> boxTexts;

private:
    std::unique_ptr<tasim::Engine> m_engine;
    std::unique_ptr<tasim::AdapterPeer> m_peer;
    std::unique_ptr<PageHost> m_host;
    std::unique_ptr<platform::headless::MessageBoxAnswers> m_boxAnswers;
    testsupport::TempFolder m_stateFolder{"quilmo-pages"};
};
