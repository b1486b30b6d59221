#pragma once
// The adapter transactions that the rest of the program asks for, and the
// three on/off toggles of the main screen. Each runs synchronously; with no
// adapter accepted, each sends nothing and returns at once.
#include <string>
#include <vector>

#include "link/ComLink.h"
#include "link/SessionObserver.h"
#include "model/BulkWrite.h"
#include "model/TaCommandSender.h"

// One transaction on the link, selected by its kind. An unknown kind
// answers Error and sends nothing.
TaResult RunTaCommand(CComLink& link, int nTransaction, const char* text);

// Sends one command line and waits for "OK": what the adapter answered,
// NoAdapter (nothing sent) without an accepted adapter; notSent tells
// whether the command went out at all.
TaResult Transact(CComLink& link, const char* text);
TaAnswer SendAndWait(CComLink& link, const char* text);

// "AT\T" with the dump parser on: refreshes every setting of both records.
TaAnswer ReadSettingsDump(CComLink& link);

enum ToggleNumber { TOGGLE_FORWARDING = 0, TOGGLE_RELAY = 1, TOGGLE_CALLBACK = 2 };

// What a toggle did. When a write was not answered with "OK", the records
// are read again from the adapter (bReadBack); when that read fails too, a
// port whose write failed gets its previous value back. Either way nState
// is the state the records hold afterwards, and the toggle is shown in it.
// Without an adapter the records keep the new state and answer is NoAdapter.
struct ToggleResult {
    int nState = 0;
    TaResult result;                 // the first answer that was not "OK"
    std::vector<TaFailure> failures; // every write that failed
    std::vector<std::string> failedCommands;  // their command lines (CP932), in the same order
    bool bReadBack = false;
    // The ports the toggle would have switched on without a forwarding
    // destination (bit 0 TEL1, bit 1 TEL2): then nothing was sent.
    int nMissingPorts = 0;
    bool bStopped = false;  // the adapter stopped answering: not read back

    bool Ok() const { return result.Ok(); }
};

// With a forwarding destination on neither port, forwarding is only ever
// switched off: a press that would switch a port on sends nothing and names
// the ports in nMissingPorts.
ToggleResult ToggleForwarding(CComLink& link, CSessionObserver* display);
ToggleResult ToggleRelay(CComLink& link, CSessionObserver* display);
ToggleResult ToggleCallBack(CComLink& link, CSessionObserver* display);

// The forwarding block (model/ForwardingBlock.h) of both records, TEL1
// first, through `write` (which stops after two unanswered commands).
// Returns the number of commands planned.
int WriteForwardingBlock(CBulkWrite& write, const CAnaSetting* records);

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
