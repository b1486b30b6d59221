/*
 * Runs adapter transactions on a CComLink and implements the three main-screen toggles. Transact
 * is the base: it checks CanTransact, sends one line, and maps the WaitReply result to a TaAnswer.
 * SendAndWait, SendAndParse and RunTaCommand build on it. Each toggle that is not refused works
 * out the next state from both records and stores it in them. ApplyToggle then shows that state
 * and writes the setting for each port through a CBulkWrite, restoring the earlier value of a
 * failed port when no read-back happened.
 */
#include "link/TaTransactions.h"

#include "model/ForwardingBlock.h"

namespace {

TaAnswer AnswerOf(WaitReplyResult reply) {
    switch (reply) {
        case REPLY_OK: return TaAnswer::Ok;
        case REPLY_TIMEOUT: return TaAnswer::NoAnswer;
        case REPLY_NO_CARRIER: return TaAnswer::NoCarrier;
        case REPLY_DEVICE_GONE: return TaAnswer::DeviceGone;
        case REPLY_ERROR: break;
    }
    // REPLY_ERROR, and any value the switch does not list, answers Error.
    return TaAnswer::Error;
}

// Sends a read command with the given parsers on for its reply, and off again after it.
TaAnswer SendAndParse(CComLink& link, const char* text, const ReplyParsers& parsers) {
    link.SetParsers(parsers);
    const TaAnswer answer = SendAndWait(link, text);
    // The parsers are switched off whatever the answer, so they never apply to the reply of a
    // later command.
    link.SetParsers({});
    return answer;
}

// The first answer that is not OK of a transaction of several commands.
TaAnswer Worst(TaAnswer first, TaAnswer second) { return first != TaAnswer::Ok ? first : second; }

TaResult SendForwardingBlock(CComLink& link) {
    CLinkCommandSender sender(link);
    CBulkWrite write(sender);
    WriteForwardingBlock(write, link.Records());
    // With no failure the TaResult stays default-constructed; otherwise only the first failure's
    // answer is returned.
    if (write.Failures().empty()) return {};
    return {write.Failures().front().answer};
}

TaResult ReadSpeedDialNumbers(CComLink& link) {
    TaResult result;
    result.answer = SendAndParse(link, "AT\\T1", {.speedDialPort = 1});
    // TAT2 is sent even when TAT1 failed, and Worst keeps TAT1's answer in that case.
    result.answer = Worst(result.answer, SendAndParse(link, "AT\\T2", {.speedDialPort = 2}));
    result.cdSeen = link.CdSeen();
    return result;
}

TaResult ReadClock(CComLink& link) { return {SendAndParse(link, "AT&T", {.date = true})}; }

// Any non-zero value counts as on. For example, tel1 = 5 and tel2 = 0 give 1, meaning TEL1 only.
int BitsOf(int tel1, int tel2) { return (tel1 != 0 ? 1 : 0) + 2 * (tel2 != 0 ? 1 : 0); }

// One toggle's field in both records.
struct ToggleField {
    int nToggle;
    int nSetting;
    int CAnaSetting::*field;
};

constexpr ToggleField kForwardingField{TOGGLE_FORWARDING, 7, &CAnaSetting::m_anaTyakusinnTennsou};
constexpr ToggleField kRelayField{TOGGLE_RELAY, 1, &CAnaSetting::m_anaTyuukei};
constexpr ToggleField kCallBackField{TOGGLE_CALLBACK, 0, &CAnaSetting::m_anaCallBack};

// Shows the state the records hold, and writes the setting for TEL1 then
// TEL2; on a failure, brings the records back to what the adapter holds.
// `previous` are the field's values before the new state was stored.
ToggleResult ApplyToggle(CComLink& link, CSessionObserver* display, const ToggleField& toggle, const int previous[2]) {
    CAnaSetting* records = link.Records();
    ToggleResult result;
    // The state shown first is the new one the caller has already stored in the records.
    result.nState = BitsOf(records[0].*toggle.field, records[1].*toggle.field);
    if (display) display->ShowToggle(toggle.nToggle, result.nState, true);
    if (!link.CanTransact()) {
        // Without an adapter the records keep the new state and nothing is sent.
        result.result.answer = TaAnswer::NoAdapter;
        return result;
    }
    CLinkCommandSender sender(link);
    CBulkWrite write(sender);
    for (int port = 0; port < 2; ++port) {
        char command[kTextBufferSize];
        records[port].FormatCommand(toggle.nSetting, command);
        const size_t failuresBefore = write.Failures().size();
        write.Send({records[port].m_nPort, toggle.nSetting, -1, TaAnswer::Error}, command);
        // Comparing the failure count before and after each send keeps failedCommands in step with
        // failures.
        if (write.Failures().size() > failuresBefore) result.failedCommands.emplace_back(command);
    }
    if (write.AllOk()) return result;
    result.failures = write.Failures();
    result.result.answer = result.failures.front().answer;
    result.bStopped = write.Stopped();
    result.bReadBack = !write.Stopped() && !write.ReadBackFailed();
    // After a successful read-back the records already hold the adapter's values. Otherwise each
    // failed port, numbered 1 or 2 by m_nPort, gets its previous value back.
    if (!result.bReadBack) {
        for (const TaFailure& failure : result.failures) {
            records[failure.nPort - 1].*toggle.field = previous[failure.nPort - 1];
        }
    }
    result.nState = BitsOf(records[0].*toggle.field, records[1].*toggle.field);
    if (display) display->ShowToggle(toggle.nToggle, result.nState, true);
    return result;
}

}  // namespace

TaResult Transact(CComLink& link, const char* text) {
    // Nothing is sent, so notSent is true; the middle field, cdSeen, stays false.
    if (!link.CanTransact()) return {TaAnswer::NoAdapter, false, true};
    const bool sent = link.SendLine(text);
    return {AnswerOf(link.WaitReply("OK")), false, !sent};
}

TaAnswer SendAndWait(CComLink& link, const char* text) { return Transact(link, text).answer; }

TaAnswer SendSetting(CComLink& link, const CAnaSetting& record, int nSetting) {
    char command[kTextBufferSize];
    record.FormatCommand(nSetting, command);
    return SendAndWait(link, command);
}

TaAnswer ReadSettingsDump(CComLink& link) { return SendAndParse(link, "AT\\T", {.dump = true}); }

TaResult RunTaCommand(CComLink& link, int nTransaction, const char* text) {
    switch (nTransaction) {
        case TA_SEND:
            return Transact(link, text);
        case TA_CONTRACT_CHECK: {
            // The carrier flag is cleared first, so CdSeen reflects only this transaction.
            link.ForgetCd();
            TaResult result = Transact(link, text);
            result.cdSeen = link.CdSeen();
            return result;
        }
        case TA_FORWARDING:
            return SendForwardingBlock(link);
        case TA_READ_SPEEDDIAL:
            return ReadSpeedDialNumbers(link);
        case TA_READ_CLOCK:
            return ReadClock(link);
        case TA_READ_SETTINGS:
            return {ReadSettingsDump(link)};
        case TA_HAS_ADAPTER:
            // Only reports whether an adapter is accepted; nothing goes out, so notSent is true.
            return {link.CanTransact() ? TaAnswer::Ok : TaAnswer::NoAdapter, false, true};
        default:
            return {TaAnswer::Error};
    }
}

int WriteForwardingBlock(CBulkWrite& write, const CAnaSetting* records) {
    int planned = 0;
    for (int port = 0; port < 2; ++port) {
        // Every setting is counted as planned, even when the write has stopped or failed.
        for (int nSetting : ForwardingBlockSettings(port)) {
            write.SendSetting(records[port], nSetting);
            ++planned;
        }
    }
    return planned;
}

ToggleResult ToggleForwarding(CComLink& link, CSessionObserver* display) {
    CAnaSetting& tel1 = link.Records()[0];
    CAnaSetting& tel2 = link.Records()[1];
    const int previous[2] = {tel1.m_anaTyakusinnTennsou, tel2.m_anaTyakusinnTennsou};
    const int state = BitsOf(previous[0], previous[1]);
    // A self address or a private call on either port makes forwarding cycle through the four
    // states. Otherwise it is all or nothing, keyed on TEL1: for example, state 2 (TEL2 only) goes
    // to 3.
    const bool perPort = tel1.HasSelfAddress() || tel2.HasSelfAddress() || tel1.m_anaPrivateCall != 0 ||
                         tel2.m_anaPrivateCall != 0;
    int next;
    if (perPort) next = (state + 1) % 4;
    else next = tel1.m_anaTyakusinnTennsou != 0 ? 0 : 3;
    if (tel1.m_anaTyakusinnTennsouNo[0] == '\0' && tel2.m_anaTyakusinnTennsouNo[0] == '\0') {
        // With no destination on either port, switching on from all off is refused: the records
        // are untouched and nMissingPorts names the ports that would have been switched on. From
        // any other state, forwarding goes off.
        if (state == 0) {
            ToggleResult refused;
            refused.nMissingPorts = next;
            return refused;
        }
        next = 0;
    }
    tel1.m_anaTyakusinnTennsou = (next & 1) ? 1 : 0;
    tel2.m_anaTyakusinnTennsou = (next & 2) ? 1 : 0;
    return ApplyToggle(link, display, kForwardingField, previous);
}

ToggleResult ToggleRelay(CComLink& link, CSessionObserver* display) {
    CAnaSetting& tel1 = link.Records()[0];
    CAnaSetting& tel2 = link.Records()[1];
    const int previous[2] = {tel1.m_anaTyuukei, tel2.m_anaTyuukei};
    // A port is free for relay while neither callback nor forwarding is on there.
    const bool free1 = tel1.m_anaCallBack == 0 && tel1.m_anaTyakusinnTennsou == 0;
    const bool free2 = tel2.m_anaCallBack == 0 && tel2.m_anaTyakusinnTennsou == 0;
    int next = 0;
    switch (BitsOf(previous[0], previous[1])) {
        // Relay moves to the first free port, then to TEL2, then to both, and otherwise goes off.
        // For example, with only TEL2 free, 0 goes to 2, and 2 goes back to 0 because TEL1 is not
        // free.
        case 0: next = free1 ? 1 : (free2 ? 2 : 0); break;
        case 1: next = free2 ? 2 : 0; break;
        case 2: next = (free1 && free2) ? 3 : 0; break;
        default: next = 0; break;
    }
    tel1.m_anaTyuukei = (next & 1) ? 1 : 0;
    tel2.m_anaTyuukei = (next & 2) ? 1 : 0;
    return ApplyToggle(link, display, kRelayField, previous);
}

ToggleResult ToggleCallBack(CComLink& link, CSessionObserver* display) {
    CAnaSetting& tel1 = link.Records()[0];
    CAnaSetting& tel2 = link.Records()[1];
    const int previous[2] = {tel1.m_anaCallBack, tel2.m_anaCallBack};
    const int next = (BitsOf(previous[0], previous[1]) + 1) % 4;
    // Callback cycles 0, 1, 2, 3 in turn; a port switched on takes its own record's
    // m_nCallBackOnValue rather than 1.
    tel1.m_anaCallBack = (next & 1) ? tel1.m_nCallBackOnValue : 0;
    tel2.m_anaCallBack = (next & 2) ? tel2.m_nCallBackOnValue : 0;
    return ApplyToggle(link, display, kCallBackField, previous);
}
