/*
 * Builds and sends speed-dial commands for the slot dialogs. Each dialog reads the lists first,
 * then checks its edits through DDX_SlotText. At OK it counts the changed slots with
 * ChangedSlotCount to decide on a backup, and then sends them with SendChangedSlots. A slot counts
 * as changed when its built command differs from the one the record formats for it.
 */
#include "app/speeddial/SlotCommands.h"

#include <cstdio>

#include "app/common/MessageBoxes.h"
#include "model/CommandText.h"
#include "model/SettingTables.h"
#include "platform/dialog/ControlRefs.h"
#include "platform/dialog/Dialog.h"
#include "platform/text/Cp932.h"

bool ReadSpeedDialNumbers(CAdapterSession& session, platform::Hwnd dialog) {
    // The read takes an empty argument, and a missing adapter counts as success, so the dialog
    // still opens on the records' contents.
    const TaAnswer answer = session.SendTaCommand(TA_READ_SPEEDDIAL, "").answer;
    if (answer == TaAnswer::Ok || answer == TaAnswer::NoAdapter) return true;
    ShowMessage(dialog, res::Msg::SpeedDialReadFailed, {TaAnswerText(answer)});
    return false;
}

std::string SpeedDialCommand(int nPort, int nSlot, const std::string& text) {
    char prefix[16];
    // For example, port 1, slot 5 and text "0312" give the prefix "AT\T1/0*05" and the command
    // "AT\T1/0*050312#"; the slot is always two digits.
    std::snprintf(prefix, sizeof prefix, "AT\\T%d/0*%02d", nPort, nSlot);
    return prefix + text + "#";
}

namespace {

// Builds the record's own command for the slot and compares it with the new one, so equal text
// means nothing is sent.
bool SlotChanged(const CAnaSetting& record, int nSlot, const std::string& command) {
    char stored[kTextBufferSize];
    record.FormatSpeedDialCommand(nSlot, stored);
    return command != stored;
}

}  // namespace

// Runs the same loop as SendChangedSlots without sending, so a caller can ask for a backup only
// when something will be written.
int ChangedSlotCount(const CAnaSetting& record, int firstSlot, std::span<const std::string> texts) {
    int changed = 0;
    for (size_t i = 0; i < texts.size(); ++i) {
        const int slot = firstSlot + static_cast<int>(i);
        if (SlotChanged(record, slot, SpeedDialCommand(record.m_nPort, slot, texts[i]))) ++changed;
    }
    return changed;
}

int SendChangedSlots(CAdapterWrite& write, const CAnaSetting& record, int firstSlot,
                     std::span<const std::string> texts) {
    int sent = 0;
    for (size_t i = 0; i < texts.size(); ++i) {
        // With firstSlot 20, texts[3] is slot 23.
        const int slot = firstSlot + static_cast<int>(i);
        const std::string command = SpeedDialCommand(record.m_nPort, slot, texts[i]);
        if (!SlotChanged(record, slot, command)) continue;
        write.SendSlot(record.m_nPort, slot, command);
        ++sent;
    }
    return sent;
}

void LimitSlotEdit(platform::Hwnd edit) {
    platform::EditRef ref;
    ref.Attach(edit);
    ref.SetAllowedChars(kDialChars);
    ref.SetSkippedChars(kNumberSeparators);
    ref.LimitText(kSlotTextLimit);
}

// A text taken from the record may hold what the user cannot type; it is
// only refused once the user changed it, since an unchanged slot is not sent.
void DDX_SlotText(platform::DataExchange& dx, int id, std::string& text, const char* recordText) {
    platform::DDX_Text(dx, id, text);
    platform::DDV_MaxChars(dx, id, text, kSlotTextLimit);
    // Leaves without a check when loading, after an earlier failure, when the text equals the
    // record's, or when the text is allowed in a dial string.
    if (!dx.Saving() || dx.Failed() || text == recordText || IsDialAllowed(text)) return;
    dx.Fail(id, res::MessageLiteral(res::Msg::SlotTextBadChars));
}
