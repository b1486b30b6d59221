#pragma once
// What quilmo-cli says on standard error about the adapter's answers: one
// line for each command that was not answered with "OK", naming the command,
// the port and setting when known, and the answer; and, for a write of many
// commands that stopped, how far it got.
#include <string>
#include <vector>

#include "link/AdapterSession.h"
#include "model/BulkWrite.h"

// "the adapter answered ERROR to AT\T2/9*02", "no answer from the adapter
// to AT\T" (UTF-8); `command` is CP932.
std::string AnswerPhrase(TaAnswer answer, const std::string& command);

// One line: "quilmo-cli: [SUBJECT: ]PHRASE"; `subject` is CP932, may be empty.
void ReportAnswer(TaAnswer answer, const std::string& command, const std::string& subject = {});

// Sends through the session and keeps the command text of every answer that was
// not "OK", in order, so a bulk write's failures can be told with them.
class CReportingSender : public CTaCommandSender {
public:
    explicit CReportingSender(CAdapterSession& session) : m_session(session) {}
    TaResult SendTaCommand(int nTransaction, const char* text) override;
    const std::vector<std::string>& FailedCommands() const { return m_failed; }

private:
    CAdapterSession& m_session;
    std::vector<std::string> m_failed;
};

// Tells every failure of the write and, when it stopped, how far it got:
// "stopped after 10 of 56 commands", counting the commands that went out,
// answered or not. Returns 0 when every command got "OK", else 1.
int ReportBulkWrite(const CBulkWrite& write, const CReportingSender& sender);
