// Hot plug: the program runs without an adapter and a serial device
// appears. That device alone is asked; when an accepted adapter answers, its
// settings are read and shown as after a start with it. A device that was
// there before is never asked again. The devices are watched from before
// detection on, so that one plugged in while the warning that no adapter
// was found is up answers the warning: it goes, and the device is asked.
#include <utility>

#include "platform/system/Tick.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/WindowApi.h"
#include "app/shell/main/MainWnd.h"

using namespace platform;

void CMainWnd::StartHotPlug() {
    if (m_link.IsActive() || m_portMonitor || !m_link.Lister()) return;
    m_portMonitor = std::make_unique<NewPortMonitor>(m_link.Lister(), ProgramPortSources(IniPath()).roots,
                                                     CurrentClock().NowMs());
    SetTimer(Handle(), kHotPlugTimer, kHotPlugTimerMs);
}

void CMainWnd::StopHotPlug() {
    if (!m_portMonitor) return;
    KillTimer(Handle(), kHotPlugTimer);
    m_portMonitor.reset();
    m_newPorts.clear();
}

void CMainWnd::OnHotPlugTimer() {
    if (!m_portMonitor || m_session.Busy()) return;
    if (m_bNoAdapterWarning) {
        TakeNewPorts();
        if (!m_newPorts.empty()) PostMessage(InnermostModalWindow(), WM_COMMAND, IDOK);
        return;
    }
    // A sub-screen's pages and any open dialog show the records that a read
    // would replace under them: the new device waits until they are closed.
    if (m_nScreen != SCREEN_TOP || !IsWindowEnabled(Handle())) return;
    TakeNewPorts();
    AskNewPorts();
}

void CMainWnd::TakeNewPorts() {
    for (ComPort& port : m_portMonitor->Poll(CurrentClock().NowMs())) m_newPorts.push_back(std::move(port));
}

void CMainWnd::AskNewPorts() {
    if (!m_portMonitor || m_newPorts.empty()) return;
    const std::vector<ComPort> ports = std::exchange(m_newPorts, {});
    for (const ComPort& port : ports) {
        if (m_session.DetectOn(port).bAccepted) break;
    }
    if (!m_link.IsActive()) return;
    StopHotPlug();
    RefreshTopView();
    InvalidateAll();
}
