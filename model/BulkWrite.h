#pragma once
// The one way settings and speed-dial slots are written to the adapter: a
// page visit, a dialog's OK, a toggle, a settings or speed-dial file load,
// the factory values, the forwarding block, the wizard's finish, a restore,
// quilmo-cli's set. It sends each command through the sender, keeps every
// command the adapter did not answer with "OK", and stops for good after two
// commands in a row without an answer, once the device has gone, or at once
// when no adapter is there. ReadBack then reads again what failed, and
// BulkWriteReport says what did not go through.
#include <string>
#include <vector>

#include "model/TaCommandSender.h"

class CAnaSetting;

// One command of a bulk write that did not get "OK".
struct TaFailure {
    int nPort = 0;      // 1 or 2
    int nSetting = -1;  // the setting number, or -1
    int nSlot = -1;     // the speed-dial slot, or -1
    TaAnswer answer = TaAnswer::Error;
};

class CBulkWrite {
public:
    explicit CBulkWrite(CTaCommandSender& sender) : m_sender(sender) {}

    // Each sends one command unless the write has stopped, and returns its
    // answer; a command not sent because the write stopped answers NoAnswer
    // and is not counted.
    TaAnswer SendSetting(const CAnaSetting& record, int nSetting);
    TaAnswer SendSlot(const CAnaSetting& record, int nSlot);
    TaAnswer Send(const TaFailure& what, const char* command);

    bool Stopped() const { return m_bStopped; }
    bool AllOk() const { return m_failures.empty() && !m_bStopped; }
    // The commands that went out to the adapter, answered or not.
    int SentCount() const { return m_nSent; }
    // Every command asked for, the ones not sent after a stop included.
    int AskedCount() const { return m_nAsked; }
    const std::vector<TaFailure>& Failures() const { return m_failures; }

    // After a write that did not all go through and did not stop: reads
    // every setting when a setting failed, then both speed-dial lists when
    // a slot failed, so that the records hold what the adapter holds. A
    // stopped write is not read: the adapter is not asked again. Returns
    // true when a read was tried and failed.
    bool ReadBackFailed();

private:
    CTaCommandSender& m_sender;
    std::vector<TaFailure> m_failures;
    int m_nSent = 0;
    int m_nAsked = 0;
    int m_nSilentInRow = 0;
    bool m_bStopped = false;
};

// "ＴＥＬ１ 着信転送先：ERROR" (CP932): what failed, a line of the windows'
// messages.
std::string TaFailureText(const TaFailure& failure);
// "TEL1 着信転送先" or "TEL2 短縮番号05" (CP932): what failed, as
// quilmo-cli names it.
std::string TaFailureSubject(const TaFailure& failure);
// "ＴＥＬ１" or "ＴＥＬ２" (CP932), a port as the windows' messages name it.
const char* PortMessageName(int nPort);

// The one message after a bulk write that did not all go through (CP932):
// the commands refused or unanswered, and, when it stopped, how far it got
// out of nPlanned commands. Empty when every command got "OK".
std::string BulkWriteReport(const CBulkWrite& write, int nPlanned);
