/*
 * Turns an adapter answer into one line on standard error. Through CReportingSender, it also
 * collects the command texts of failed sends so that a bulk write's failures can be named.
 * ReportBulkWrite pairs the write's failures with those texts by index and returns the exit code.
 */
#include "tools/cli/CliReport.h"

#include <cstdio>

#include "link/TaTransactions.h"
#include "platform/text/Cp932.h"

std::string AnswerPhrase(TaAnswer answer, const std::string& command) {
    const std::string text = platform::Cp932ToUtf8(command.c_str());
    switch (answer) {
        case TaAnswer::Ok: return "the adapter answered OK to " + text;
        case TaAnswer::Error: return "the adapter answered ERROR to " + text;
        case TaAnswer::NoCarrier: return "the adapter answered NO CARRIER to " + text;
        case TaAnswer::NoAnswer: return "no answer from the adapter to " + text;
        case TaAnswer::DeviceGone: return "the adapter's port went away at " + text;
        // NoAdapter, and any value outside the listed cases, falls through to the "not sent"
        // wording.
        case TaAnswer::NoAdapter: break;
    }
    return "no adapter: " + text + " not sent";
}

void ReportAnswer(TaAnswer answer, const std::string& command, const std::string& subject) {
    // An empty subject gives no prefix, so the line is just "quilmo-cli: PHRASE".
    const std::string prefix = subject.empty() ? "" : platform::Cp932ToUtf8(subject.c_str()) + ": ";
    std::fprintf(stderr, "quilmo-cli: %s%s\n", prefix.c_str(), AnswerPhrase(answer, command).c_str());
}

TaResult CReportingSender::SendTaCommand(int nTransaction, const char* text) {
    const TaResult result = m_session.SendTaCommand(nTransaction, text);
    // A null text is kept as an empty string, so the list still gets one entry for each failure.
    if (!result.Ok()) m_failed.emplace_back(text ? text : "");
    return result;
}

int ReportBulkWrite(const CBulkWrite& write, const CReportingSender& sender) {
    const std::vector<TaFailure>& failures = write.Failures();
    const std::vector<std::string>& commands = sender.FailedCommands();
    for (size_t i = 0; i < failures.size(); ++i) {
        // A failure without a matching kept text is reported with an empty command instead of
        // reading past the list.
        ReportAnswer(failures[i].answer, i < commands.size() ? commands[i] : std::string(),
                     TaFailureSubject(failures[i]));
    }
    // Stopped only adds the how-far line; the exit code comes from AllOk alone.
    if (write.Stopped()) {
        std::fprintf(stderr, "quilmo-cli: stopped after %d of %d commands\n", write.SentCount(),
                     write.AskedCount());
    }
    return write.AllOk() ? 0 : 1;
}
