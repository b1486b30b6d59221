#pragma once
// The adapter transactions that the rest of the program asks for, and the
// three on/off toggles of the main screen. Each runs synchronously; with no
// adapter accepted, each sends nothing and returns at once.
#include "link/ComLink.h"
#include "model/TaCommandSender.h"

// The body of UM_TACOMMAND: wParam selects the transaction. An unknown
// transaction answers Error and sends nothing.
TaResult RunTaCommand(CComLink& link, int nTransaction, const char* text);

// Sends one command line and waits for "OK": what the adapter answered,
// NoAdapter (nothing sent) without an accepted adapter.
TaAnswer SendAndWait(CComLink& link, const char* text);

// "AT\T" with the dump parser on: refreshes every setting of both records.
TaAnswer ReadSettingsDump(CComLink& link);

// The main screen shows a toggle in its new display state: 0 = both ports
// off, 1 = TEL1 only, 2 = TEL2 only, 3 = both.
class CToggleDisplay {
public:
    virtual ~CToggleDisplay() = default;
    virtual void ShowToggle(int nToggle, int nState, bool bRedrawNow) = 0;
};

enum ToggleNumber { TOGGLE_FORWARDING = 0, TOGGLE_RELAY = 1, TOGGLE_CALLBACK = 2 };

// Each returns the new display state.
int ToggleForwarding(CComLink& link, CToggleDisplay* display);
int ToggleRelay(CComLink& link, CToggleDisplay* display);
int ToggleCallBack(CComLink& link, CToggleDisplay* display);

// Sends the command of one setting for one record and waits for "OK".
TaAnswer SendSetting(CComLink& link, const CAnaSetting& record, int nSetting);

// A CTaCommandSender that runs the transactions on a link directly.
class CLinkCommandSender : public CTaCommandSender {
public:
    explicit CLinkCommandSender(CComLink& link) : m_link(link) {}
    TaResult SendTaCommand(int nTransaction, const char* text) override {
        return RunTaCommand(m_link, nTransaction, text);
    }

private:
    CComLink& m_link;
};
