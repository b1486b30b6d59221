#pragma once
// What every speed-dial dialog does with the adapter: read both speed-dial
// lists through the main window, and write the slots whose text differs
// from what the record holds, one command per slot in ascending order.
#include <span>
#include <string>

#include "model/AnaSetting.h"
#include "platform/dialog/DataExchange.h"
#include "platform/ui/Hwnd.h"

// The longest number the adapter reports for a slot; the edits take no more.
constexpr int kSlotTextLimit = 21;


// Asks the main window to read both speed-dial lists into the records.
void ReadSpeedDialNumbers(platform::Hwnd dialog);
// Asks the main window to send one command line and wait for the adapter.
void SendTaCommand(platform::Hwnd dialog, const std::string& command);

// The command that stores text in slot nSlot of port nPort (1 or 2).
std::string SpeedDialCommand(int nPort, int nSlot, const std::string& text);

// Sends, for slot firstSlot + i of record, the command of texts[i] when it
// differs from the record's own command for that slot. Returns how many
// were sent.
int SendChangedSlots(platform::Hwnd dialog, const CAnaSetting& record, int firstSlot,
                     std::span<const std::string> texts);

// Makes an edit take only the characters a slot command can carry (the
// others are refused with the warning beep) and at most kSlotTextLimit bytes.
void LimitSlotEdit(platform::Hwnd edit);

// The exchange of one slot edit. Taking it checks the length and, when the
// text differs from the record's, that it can go into a command line; a
// failure shows its message and puts the focus on the edit.
void DDX_SlotText(platform::DataExchange& dx, int id, std::string& text, const char* recordText);
