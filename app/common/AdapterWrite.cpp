#include "app/common/AdapterWrite.h"

#include "app/common/MessageBoxes.h"
#include "platform/ui/WindowApi.h"

CAdapterWrite::CAdapterWrite(CAdapterSession& session, platform::Hwnd window)
    : m_window(window), m_session(session), m_write(session), m_before{session.Record(0), session.Record(1)} {}

TaAnswer CAdapterWrite::SendSetting(CAnaSetting& record, int nSetting) {
    char command[kTextBufferSize];
    record.FormatCommand(nSetting, command);
    if (command[0] == '\0') return m_session.SendTaCommand(TA_SEND, command).answer;
    const TaAnswer answer = NoteOffline(m_write.Send({record.m_nPort, nSetting, -1, TaAnswer::Error}, command));
    if (answer != TaAnswer::Ok && !m_bOffline) RestoreSetting(record, nSetting);
    return answer;
}

TaAnswer CAdapterWrite::SendSlot(int nPort, int nSlot, const std::string& command) {
    return NoteOffline(m_write.Send({nPort, -1, nSlot, TaAnswer::Error}, command.c_str()));
}

// No adapter at the first command: the program works offline.
TaAnswer CAdapterWrite::NoteOffline(TaAnswer answer) {
    if (answer == TaAnswer::NoAdapter && m_write.AskedCount() == 1) m_bOffline = true;
    return answer;
}

// The value before the action is what the adapter still holds after a
// refusal, and the best guess after silence; the read-back corrects it.
void CAdapterWrite::RestoreSetting(CAnaSetting& record, int nSetting) {
    const int index = &record == &m_session.Record(1) ? 1 : 0;
    if (&record != &m_session.Record(index)) return;
    const CAnaSetting& before = m_before[index];
    const CAnaSetting::Field field = record.FieldOf(nSetting);
    if (field.number) {
        if (const int* value = before.NumberField(nSetting)) *field.number = *value;
    } else if (field.text) {
        if (const char* text = before.TextField(nSetting)) CopyText(field.text, field.size, text);
    }
}

void SayWriteFailures(platform::Hwnd window, const std::string& report, bool bReadBackFailed) {
    std::string text = report;
    if (bReadBackFailed) {
        text += '\n';
        text += res::MessageText(res::Msg::ReadBackFailed);
    }
    ShowMessage(platform::GetTopLevel(window), res::Msg::NotTakenBox, {text});
}

// An adapter that stopped the write (silent twice in a row, or gone) is not
// asked again: the settings it did not take already have their old values,
// and the report says the screen may differ.
bool CAdapterWrite::Finish() {
    if (m_bOffline || m_write.AllOk()) return true;
    const bool readBackFailed = m_write.ReadBackFailed();
    SayWriteFailures(m_window, BulkWriteReport(m_write, m_write.AskedCount()), readBackFailed);
    return false;
}
