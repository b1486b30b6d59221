/*
 * Finds and accepts the adapter for a session. DetectAdapter first tries the port and model given
 * on the command line. It then walks the link's port list, asking each port through AskPort for
 * its identification and matching the reply against IdentificationTable. The first match ends the
 * scan, and AcceptScanned either rejects an unsupported model or fills the result and runs the
 * first full settings read. Every port passed over goes through Reject, so the result's rejected
 * list and the observer get the same reasons. An accepted port stays open and active; a port that
 * was opened and then rejected is deactivated and released.
 */
#include "link/Detection.h"

#include <cstdio>
#include <cstring>

#include "link/TaTransactions.h"
#include "model/Decimal.h"
#include "platform/text/Cp932.h"
#include "res/Messages.h"

// Exact rules are matched against the whole line, trailing spaces included. Prefix rules are used
// only on a scan, and only by their first three characters. The model numbers from 10 up belong to
// the prefix rules, which is what FoundMessage chooses its wording by.
const IdentificationRule IdentificationTable[6] = {
    {"5R50", true, 1, "PX-LN4470 ", true},
    {"5R51", true, 2, "PX-LN4470 Ver2 ", true},
    {"5RR0", true, 3, "PX-LN4471 ", false},
    {"Vexa-256/KP    ", true, 4, "Vexa-256/KP ", false},
    {"5R5", false, 10, "LN4470 ", true},
    {"5RR", false, 11, "LN4471 ", false},
};

namespace {

std::string PortReason(const CComLink& link) {
    // The link's open status turned into a person's reason, named by the port's COMn name.
    return platform::DescribePortStatus("COM" + std::to_string(link.ComPort()), link.OpenStatus());
}

// Keeps the reason in the result and tells it at once.
void Reject(DetectionResult& result, CSessionObserver& ui, int port, std::string reason) {
    ui.ReportRejectedPort(reason);
    result.rejected.push_back({port, std::move(reason)});
}

std::string Printable(const char* cp932) {
    // The quotes mark where the converted reply starts and ends, so an empty or space-padded reply
    // still shows in the reason.
    std::string text(1, '\'');
    text += platform::Cp932ToUtf8(cp932);
    text += '\'';
    return text;
}

// Reads "%d %d": the port and model; a missing number counts as 0.
void ParseCommandLine(const char* cmdLine, int* port, int* model) {
    // Both numbers are zeroed first. A line with only a port leaves the model at 0, which no table
    // rule has, so the command-line try is rejected as "found, 0 asked".
    const char* p = cmdLine;
    *port = *model = 0;
    ParseDecimal(p, port);
    while (*p == ' ') ++p;
    while (*p && *p != ' ') ++p;
    ParseDecimal(p, model);
}

// The port is selected and its events created before OpenPort. On false the caller still has to
// release the link.
bool PrepareAndOpen(CComLink& link, int nComPort) {
    link.SelectPort(nComPort);
    link.CreateLinkEvents();
    return link.OpenPort() != 0;
}

// The first command of the identification that did not get "OK", and what
// it got instead; reply REPLY_OK when all three did.
struct IdentificationReply {
    const char* command = nullptr;
    WaitReplyResult reply = REPLY_OK;
};

// "AT", "ATE0V1", "ATI3", each waiting for "OK". A scan stops at the first
// that does not get it; the command-line try sends all.
IdentificationReply AskIdentification(CComLink& link, bool stopAtFailure) {
    static const char* const kCommands[] = {"AT", "ATE0V1", "ATI3"};
    IdentificationReply first;
    for (const char* command : kCommands) {
        link.SendLine(command);
        const WaitReplyResult reply = link.WaitReply("OK");
        // Only the first failing command is kept: once first.reply is not REPLY_OK, later failures
        // are skipped. Without stopAtFailure, a failure at ATE0V1 still sends ATI3, so the last
        // line read can still identify the adapter.
        if (reply == REPLY_OK || first.reply != REPLY_OK) continue;
        first = {command, reply};
        if (stopAtFailure) break;
    }
    return first;
}

// Why a port that did not get through its identification was passed over:
// what it answered, or that it did not.
std::string UnansweredReason(const IdentificationReply& failed) {
    // Callers use this only when reply is not REPLY_OK, and command is always set together with
    // such a reply, so it is never null here. A timeout falls to the default.
    const std::string command = failed.command;
    switch (failed.reply) {
        case REPLY_ERROR: return "answered ERROR to " + command;
        case REPLY_NO_CARRIER: return "answered NO CARRIER to " + command;
        case REPLY_DEVICE_GONE: return "the device went away at " + command;
        default: return "no answer";
    }
}

std::string FoundMessage(int port, const IdentificationRule& rule) {
    return res::MessageText(rule.model < 10 ? res::Msg::AdapterFound : res::Msg::AdapterFoundUnsupported,
                            {std::to_string(port), rule.name});
}

// " (DEVICE)" for a port the link lists, by its by-id entry where it has one.
std::string DeviceNote(const platform::ComPort& port) {
    const std::string name = platform::ComPortDeviceName(port);
    return name.empty() ? "" : " (" + name + ")";
}

bool TryCommandLine(CComLink& link, const char* cmdLine, DetectionResult& result, CSessionObserver& ui) {
    int port = 0, model = 0;
    ParseCommandLine(cmdLine, &port, &model);
    // An out-of-range number is rejected before anything is opened, so there is no link to
    // release.
    if (port < 1 || port > kMaxComPortNumber) {
        Reject(result, ui, port, "COM" + std::to_string(port) + ": not a port number (command line)");
        return false;
    }
    if (!PrepareAndOpen(link, port)) {
        Reject(result, ui, port, PortReason(link) + " (command line)");
        link.ReleaseLink();
        return false;
    }
    link.SetActive(true);
    const IdentificationReply failed = AskIdentification(link, false);
    // The line is identified even after a failed command, with exact rules only. A recognised rule
    // outweighs a failed reply. The reason is chosen in order: unanswered, unrecognised, a model
    // other than the one asked for, and an unsupported model.
    const IdentificationRule* rule = IdentifyAdapter(link.PreviousLine(), false);
    std::string reason;
    if (!rule && failed.reply != REPLY_OK) reason = UnansweredReason(failed);
    else if (!rule) reason = "identification not recognised: " + Printable(link.PreviousLine());
    else if (rule->model != model) reason = "model " + std::to_string(rule->model) + " found, " + std::to_string(model) + " asked";
    else if (!SetModel(link, rule->model)) reason = "model " + std::to_string(rule->model) + " not supported";
    // Looked up only for the device name, in the reason or in the result.
    const platform::ComPort listed =
        platform::FindComPort(link.ListPorts(), port);
    if (!reason.empty()) {
        Reject(result, ui, port, "COM" + std::to_string(port) + ": " + reason + DeviceNote(listed) + " (command line)");
        link.SetActive(false);
        link.ReleaseLink();
        return false;
    }
    // On this path the port stays open and active for the session.
    result.bAccepted = true;
    result.bFromCommandLine = true;
    result.nComPort = port;
    result.nModel = rule->model;
    result.device = platform::ComPortDeviceName(listed);
    result.message = FoundMessage(port, *rule);  // not shown on this path; for logs and tools
    result.settingsRead = ReadAllSettings(link);
    return true;
}

// Opens the port and asks for its identification. The identified rule with
// the port left open, or null with the reason (port released).
const IdentificationRule* AskPort(CComLink& link, const platform::ComPort& port, std::string* reason) {
    if (!PrepareAndOpen(link, port.number)) {
        *reason = PortReason(link);
        link.ReleaseLink();
        return nullptr;
    }
    link.SetActive(true);
    const IdentificationRule* rule = nullptr;
    std::string why;
    const IdentificationReply failed = AskIdentification(link, true);
    // On a scan, the first failed command ends the questions and the line is not identified;
    // prefix rules are allowed here.
    if (failed.reply != REPLY_OK) why = UnansweredReason(failed);
    else if (!(rule = IdentifyAdapter(link.PreviousLine(), true)))
        why = "identification not recognised: " + Printable(link.PreviousLine());
    if (!rule) {
        *reason = "COM" + std::to_string(port.number) + ": " + why + DeviceNote(port);
        link.SetActive(false);
        link.ReleaseLink();
    }
    return rule;
}

// Tries one scanned port; the identified rule, or null (port released).
const IdentificationRule* TryScannedPort(CComLink& link, const platform::ComPort& port, DetectionResult& result,
                                         CSessionObserver& ui) {
    std::string reason;
    const IdentificationRule* rule = AskPort(link, port, &reason);
    if (!rule) Reject(result, ui, port.number, reason);
    return rule;
}

// A rule matched on a scanned port: an unsupported model is passed over
// (port released, false), a supported one read as the scan does.
bool AcceptScanned(CComLink& link, const platform::ComPort& port, const IdentificationRule& rule,
                   DetectionResult& result, CSessionObserver& ui) {
    // SetModel has already written the rule's model into both records, even when it returns false.
    if (!SetModel(link, rule.model)) {
        Reject(result, ui, port.number,
               "COM" + std::to_string(port.number) + ": model " + std::to_string(rule.model) + " (" + rule.name +
                   ") not supported" + DeviceNote(port));
        link.SetActive(false);
        if (link.IsPortOpen()) link.ReleaseLink();
        return false;
    }
    // From here on the link's previous line holds the rule's display name instead of the raw
    // reply.
    link.ReplacePreviousLine(rule.name);
    result.bAccepted = true;
    result.nComPort = port.number;
    result.nModel = rule.model;
    result.device = platform::ComPortDeviceName(port);
    result.message = FoundMessage(port.number, rule);
    // The found popup stays up through the settings read, a repaint and a pause, and is closed
    // only afterwards.
    ui.ShowStatusPopup(result.message.c_str());
    result.settingsRead = ReadAllSettings(link);
    ui.RepaintMain();
    ui.Pause(2000);
    ui.CloseStatusPopup();
    ui.FocusMain();
    return true;
}

}  // namespace

bool ParsePortNumber(const std::string& text, int* port) {
    return ParseWholeNumber(text, 1, kMaxComPortNumber, port);
}

bool ParseModelNumber(const std::string& text, int* model) {
    int number = 0;
    if (!ParseWholeNumber(text, 1, 99, &number)) return false;
    // A number in range must also be some rule's model. For example, "5" passes the 1 to 99 check,
    // but no rule has model 5, so the result is false and *model is left untouched.
    for (const IdentificationRule& rule : IdentificationTable) {
        if (rule.model != number) continue;
        *model = number;
        return true;
    }
    return false;
}

bool CheckCommandLine(const std::vector<std::string>& words, std::string* error) {
    for (const std::string& word : words) {
        // A word starting with '-' is an unknown option even when it reads as a negative number,
        // such as "-3". Options are checked before the word count.
        if (word.rfind('-', 0) == 0) {
            *error = "unknown option '" + word + "'";
            return false;
        }
    }
    if (words.size() > 2) {
        *error = "too many arguments: at most PORT and MODEL";
        return false;
    }
    // Scratch only: the parsed values are discarded, and just their validity matters.
    int number = 0;
    if (!words.empty() && !ParsePortNumber(words[0], &number)) {
        *error = "PORT is a port number from 1 to " + std::to_string(kMaxComPortNumber) + ", not '" + words[0] + "'";
        return false;
    }
    if (words.size() == 2 && !ParseModelNumber(words[1], &number)) {
        *error = "MODEL is 1, 2, 3, 4, 10 or 11, not '" + words[1] + "'";
        return false;
    }
    return true;
}

const IdentificationRule* IdentifyAdapter(const char* line, bool allowPrefix) {
    for (const IdentificationRule& rule : IdentificationTable) {
        // Every exact rule is tried before any prefix rule, so an exact match wins wherever it
        // stands in the table.
        if (rule.exact && std::strcmp(line, rule.line) == 0) return &rule;
    }
    if (!allowPrefix) return nullptr;
    for (const IdentificationRule& rule : IdentificationTable) {
        if (!rule.exact && std::strncmp(line, rule.line, 3) == 0) return &rule;
    }
    return nullptr;
}

bool SetModel(CComLink& link, int nModel) {
    link.Records()[0].m_nModel = nModel;
    link.Records()[1].m_nModel = nModel;
    // The model goes into both records whatever it is; only 1, 2 and 10 report supported.
    return nModel == 1 || nModel == 2 || nModel == 10;
}

TaAnswer ReadAllSettings(CComLink& link) {
    link.SetActive(true);
    // The dump is read even when ATE1 failed, and then ATE1's answer is the one returned.
    const TaAnswer echo = SendAndWait(link, "ATE1");
    const TaAnswer dump = ReadSettingsDump(link);
    // The port's read time-outs change here on the original platform; reads
    // here only ever take what has arrived, so there is nothing to set.
    return echo != TaAnswer::Ok ? echo : dump;
}

DetectionResult DetectAdapter(CComLink& link, const char* cmdLine, CSessionObserver& ui) {
    DetectionResult result;
    // A failed command-line try falls through to the scan, and its rejection stays in
    // result.rejected.
    if (cmdLine && *cmdLine && TryCommandLine(link, cmdLine, result, ui)) return result;

    ui.ShowStatusPopup(res::MessageLiteral(res::Msg::DetectingPorts));
    const IdentificationRule* rule = nullptr;
    platform::ComPort port;
    for (const platform::ComPort& candidate : link.ListPorts()) {
        // The copy makes port name the matched entry after the break. With an empty list, rule
        // stays null and the warning follows.
        port = candidate;
        if ((rule = TryScannedPort(link, port, result, ui))) break;
    }
    ui.CloseStatusPopup();

    // An empty scan and an unsupported model both end in the not-found warning, with the port
    // released if it is still open.
    if (!rule || !AcceptScanned(link, port, *rule, result, ui)) {
        result.message = res::MessageText(res::Msg::NoAdapterFound);
        ui.ShowWarning(result.message.c_str());
        link.SetActive(false);
        ui.FocusMain();
        if (link.IsPortOpen()) link.ReleaseLink();
    }
    return result;
}

DetectionResult DetectAdapterOn(CComLink& link, const platform::ComPort& port, CSessionObserver& ui) {
    DetectionResult result;
    ui.ShowStatusPopup(res::MessageLiteral(res::Msg::DetectingPorts));
    const IdentificationRule* rule = TryScannedPort(link, port, result, ui);
    ui.CloseStatusPopup();
    // Unlike DetectAdapter, a miss here shows no warning; the rejection is already reported, and
    // any opened port is already released.
    if (!rule || !AcceptScanned(link, port, *rule, result, ui)) link.SetActive(false);
    return result;
}

PortProbe ProbeComPort(CComLink& link, const platform::ComPort& port) {
    PortProbe probe;
    // The port is deactivated and released afterwards whether or not a rule matched.
    probe.rule = AskPort(link, port, &probe.reason);
    link.SetActive(false);
    link.ReleaseLink();
    return probe;
}
