/*
 * Sends a planned series of setting and speed-dial commands one by one through the sender,
 * counting the ones asked for and the ones sent and keeping a failure for each answer other than
 * Ok. Two silent answers in a row, a vanished device or a missing adapter stop it, and from then
 * on every Send returns NoAnswer without sending. ReadBackFailed rereads the lists that had
 * failures so that the records match the adapter again, and BulkWriteReport turns the failures
 * into one CP932 message.
 */
#include "model/BulkWrite.h"

#include <cstdio>

#include "model/AnaSetting.h"
#include "platform/text/Cp932.h"
#include "res/Messages.h"

namespace {

// Failures listed by name in a report; the rest are counted.
constexpr size_t kListedFailures = 10;

std::string SlotNumber(int nSlot) {
    char slot[16];
    std::snprintf(slot, sizeof slot, "%02d", nSlot);
    return slot;
}

}  // namespace

TaAnswer CBulkWrite::SendSetting(const CAnaSetting& record, int nSetting) {
    char command[kTextBufferSize];
    record.FormatCommand(nSetting, command);
    // nSlot -1 marks this as a setting failure; Send replaces the answer with the real one.
    return Send({record.m_nPort, nSetting, -1, TaAnswer::Error}, command);
}

TaAnswer CBulkWrite::SendSlot(const CAnaSetting& record, int nSlot) {
    char command[kTextBufferSize];
    record.FormatSpeedDialCommand(nSlot, command);
    return Send({record.m_nPort, -1, nSlot, TaAnswer::Error}, command);
}

TaAnswer CBulkWrite::Send(const TaFailure& what, const char* command) {
    ++m_nAsked;
    // Calls after a stop still count as asked, so a report can set what was planned against what
    // was sent.
    if (m_bStopped) return TaAnswer::NoAnswer;
    const TaResult result = m_sender.SendTaCommand(TA_SEND, command);
    const TaAnswer answer = result.answer;
    // A command the port went away under is counted with the ones not sent:
    // it may never have left the machine.
    if (!result.notSent && answer != TaAnswer::DeviceGone) ++m_nSent;
    if (answer == TaAnswer::Ok) {
        m_nSilentInRow = 0;
        return answer;
    }
    TaFailure failure = what;
    failure.answer = answer;
    m_failures.push_back(failure);
    // Only NoAnswer extends the run and every other answer resets it: NoAnswer, Error, NoAnswer
    // does not stop, but two NoAnswers in a row do.
    m_nSilentInRow = answer == TaAnswer::NoAnswer ? m_nSilentInRow + 1 : 0;
    if (m_nSilentInRow >= 2 || answer == TaAnswer::DeviceGone || answer == TaAnswer::NoAdapter) m_bStopped = true;
    return answer;
}

bool CBulkWrite::ReadBackFailed() {
    // Nothing is reread when every command went through or when the write was stopped.
    if (AllOk() || m_bStopped) return false;
    // The member pointer picks nSetting or nSlot, so the settings are reread only after a setting
    // failed and the speed dials only after a slot failed; the first failed read returns true.
    const auto failed = [this](int TaFailure::*field) {
        for (const TaFailure& failure : m_failures) {
            if (failure.*field >= 0) return true;
        }
        return false;
    };
    if (failed(&TaFailure::nSetting) && !m_sender.SendTaCommand(TA_READ_SETTINGS, "").Ok()) return true;
    return failed(&TaFailure::nSlot) && !m_sender.SendTaCommand(TA_READ_SPEEDDIAL, "").Ok();
}

std::string TaFailureSubject(const TaFailure& failure) {
    std::string text = "TEL" + std::to_string(failure.nPort);
    if (failure.nSetting >= 0) {
        text += ' ';
        text += SettingNameTable[failure.nSetting];
    } else if (failure.nSlot >= 0) {
        text += ' ';
        text += platform::Cp932Literal("短縮番号");
        text += SlotNumber(failure.nSlot);
    }
    return text;
}

const char* PortMessageName(int nPort) { return res::MessageLiteral(nPort == 2 ? res::Msg::PortTel2 : res::Msg::PortTel1); }

std::string TaFailureText(const TaFailure& failure) {
    const char* answer = TaAnswerText(failure.answer);
    // A failure with a slot and no setting gets the slot message; any other uses the setting
    // message, with an empty name when neither is set.
    if (failure.nSlot >= 0 && failure.nSetting < 0) {
        return res::MessageText(res::Msg::FailedSlot, {PortMessageName(failure.nPort), SlotNumber(failure.nSlot), answer});
    }
    const char* name = failure.nSetting >= 0 ? SettingNameTable[failure.nSetting] : "";
    return res::MessageText(res::Msg::FailedSetting, {PortMessageName(failure.nPort), name, answer});
}

std::string BulkWriteReport(const CBulkWrite& write, int nPlanned) {
    if (write.AllOk()) return {};
    const std::vector<TaFailure>& failures = write.Failures();
    std::string text;
    // A last failure of NoAdapter stops the write, and one message then replaces the list.
    if (!failures.empty() && failures.back().answer == TaAnswer::NoAdapter) {
        return res::MessageText(res::Msg::NothingSentNoAdapter);
    }
    if (write.Stopped()) {
        text = res::MessageText(res::Msg::WriteStopped,
                                {std::to_string(nPlanned), std::to_string(write.SentCount())}) + "\n";
    }
    text += res::MessageText(res::Msg::NotTakenHeader);
    // The first kListedFailures are listed; with 14 failures, ten lines are followed by a count of
    // 4 more.
    for (size_t i = 0; i < failures.size() && i < kListedFailures; ++i) {
        text += '\n';
        text += TaFailureText(failures[i]);
    }
    if (failures.size() > kListedFailures) {
        text += '\n';
        text += res::MessageText(res::Msg::MoreItems, {std::to_string(failures.size() - kListedFailures)});
    }
    return text;
}
