#include "link/AdapterSession.h"

class CAdapterSession::BusyScope {
public:
    explicit BusyScope(bool& busy) : m_busy(busy) { m_busy = true; }
    ~BusyScope() { m_busy = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& m_busy;
};

CAdapterSession::CAdapterSession() {
    m_records[0].m_nPort = 1;
    m_records[1].m_nPort = 2;
    m_link.SetRecords(m_records);
}

void CAdapterSession::SetObserver(CSessionObserver* observer) {
    m_pObserver = observer;
    m_link.SetObserver(observer);
}

CSessionObserver& CAdapterSession::ObserverOrQuiet() { return m_pObserver ? *m_pObserver : m_quiet; }

TaResult CAdapterSession::SendTaCommand(int nTransaction, const char* text) {
    if (m_bBusy) return {TaAnswer::NoAnswer, false, true};
    BusyScope busy(m_bBusy);
    return RunTaCommand(m_link, nTransaction, text);
}

WaitReplyResult CAdapterSession::SendTypedLine(const char* text) {
    if (m_bBusy) return REPLY_TIMEOUT;
    BusyScope busy(m_bBusy);
    m_link.SendLine(text);
    return m_link.WaitReply("OK");
}

ToggleResult CAdapterSession::Toggle(int nToggle) {
    if (m_bBusy) {
        // Nothing changed and nothing sent: the press is passed over.
        ToggleResult passed;
        passed.result = {TaAnswer::NoAdapter, false, true};
        return passed;
    }
    BusyScope busy(m_bBusy);
    switch (nToggle) {
        case TOGGLE_FORWARDING: return ToggleForwarding(m_link, m_pObserver);
        case TOGGLE_RELAY: return ToggleRelay(m_link, m_pObserver);
        default: return ToggleCallBack(m_link, m_pObserver);
    }
}

// The warning that no adapter was found waits in a message box of its own,
// and a device plugged in meanwhile answers it: the start-up's detection
// leaves the session free for the hot-plug look.
DetectionResult CAdapterSession::Detect(const char* cmdLine) {
    return DetectAdapter(m_link, cmdLine, ObserverOrQuiet());
}

DetectionResult CAdapterSession::DetectOn(const platform::ComPort& port) {
    BusyScope busy(m_bBusy);
    return DetectAdapterOn(m_link, port, ObserverOrQuiet());
}
