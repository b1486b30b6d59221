#include "model/BulkWrite.h"

#include <cstdio>

#include "model/AnaSetting.h"
#include "platform/text/Cp932.h"

namespace {

// Failures listed by name in a report; the rest are counted.
constexpr size_t kListedFailures = 10;

std::string Text(const char* utf8) { return platform::Cp932Literal(utf8); }

}  // namespace

TaAnswer CBulkWrite::SendSetting(const CAnaSetting& record, int nSetting) {
    char command[kTextBufferSize];
    record.FormatCommand(nSetting, command);
    return Send({record.m_nPort, nSetting, -1, TaAnswer::Error}, command);
}

TaAnswer CBulkWrite::SendSlot(const CAnaSetting& record, int nSlot) {
    char command[kTextBufferSize];
    record.FormatSpeedDialCommand(nSlot, command);
    return Send({record.m_nPort, -1, nSlot, TaAnswer::Error}, command);
}

TaAnswer CBulkWrite::Send(const TaFailure& what, const char* command) {
    ++m_nAsked;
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
    m_nSilentInRow = answer == TaAnswer::NoAnswer ? m_nSilentInRow + 1 : 0;
    if (m_nSilentInRow >= 2 || answer == TaAnswer::DeviceGone || answer == TaAnswer::NoAdapter) m_bStopped = true;
    return answer;
}

std::string TaFailureSubject(const TaFailure& failure) {
    std::string text = "TEL" + std::to_string(failure.nPort);
    if (failure.nSetting >= 0) {
        text += ' ';
        text += SettingNameTable[failure.nSetting];
    } else if (failure.nSlot >= 0) {
        char slot[16];
        std::snprintf(slot, sizeof slot, "%02d", failure.nSlot);
        text += ' ';
        text += Text("短縮番号");
        text += slot;
    }
    return text;
}

std::string TaFailureText(const TaFailure& failure) {
    return TaFailureSubject(failure) + ": " + TaAnswerText(failure.answer);
}

std::string BulkWriteReport(const CBulkWrite& write, int nPlanned) {
    if (write.AllOk()) return {};
    const std::vector<TaFailure>& failures = write.Failures();
    std::string text;
    if (!failures.empty() && failures.back().answer == TaAnswer::NoAdapter) {
        return Text("ＴＡが接続されていないため、何も送っていません。");
    }
    if (write.Stopped()) {
        text = Text("ＴＡの応答がないため、") + std::to_string(nPlanned) + Text("件のうち") +
               std::to_string(write.SentCount()) + Text("件を送ったところで中止しました。") + "\n";
    }
    text += Text("ＴＡが受け付けなかった設定:");
    for (size_t i = 0; i < failures.size() && i < kListedFailures; ++i) {
        text += '\n';
        text += TaFailureText(failures[i]);
    }
    if (failures.size() > kListedFailures) {
        text += '\n';
        text += Text("ほか") + std::to_string(failures.size() - kListedFailures) + Text("件");
    }
    return text;
}
