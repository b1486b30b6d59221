#pragma once
// What every speed-dial dialog does with the adapter: write the slots whose
// text differs from what the record holds, one command per slot in
// ascending order, as part of the dialog's write.
#include "link/AdapterSession.h"
#include <span>
#include <string>

#include "app/common/AdapterWrite.h"
#include "model/AnaSetting.h"
#include "platform/dialog/DataExchange.h"
#include "platform/ui/Hwnd.h"

// The longest number the adapter reports for a slot; the edits take no more.
constexpr int kSlotTextLimit = 21;


// The command that stores text in slot nSlot of port nPort (1 or 2).
std::string SpeedDialCommand(int nPort, int nSlot, const std::string& text);

// Reads both speed-dial lists into the records through the main window.
// When the adapter is there but the read fails, says so in a message box
// and returns false: the dialog then has nothing true to show and closes.
// Without an adapter it returns true, and the records keep what they hold.
bool ReadSpeedDialNumbers(CAdapterSession& session, platform::Hwnd dialog);

// How many slots SendChangedSlots would send.
int ChangedSlotCount(const CAnaSetting& record, int firstSlot, std::span<const std::string> texts);

// Sends, for slot firstSlot + i of record, the command of texts[i] when it
// differs from the record's own command for that slot. Returns how many
// were sent.
int SendChangedSlots(CAdapterWrite& write, const CAnaSetting& record, int firstSlot,
                     std::span<const std::string> texts);

// Makes an edit take only the characters of a dial string (digits and "*";
// full-width digits count as digits, the separators people write in a number
// are left out, anything else is refused with the warning beep) and at most
// kSlotTextLimit bytes.
void LimitSlotEdit(platform::Hwnd edit);

// The exchange of one slot edit. Taking it checks the length and, when the
// text differs from the record's, that it can go into a command line; a
// failure shows its message and puts the focus on the edit.
void DDX_SlotText(platform::DataExchange& dx, int id, std::string& text, const char* recordText);
