#pragma once
// The backup made before a write of many commands (a file load, the factory
// values, the forwarding block, the wizard's finish, the speed-dial
// dialogs' OK): the adapter's settings and speed-dial numbers are read and
// kept in g_szBackupFolder. g_anaSetting holds afterwards what it held
// before, so a dialog may call it after putting its values into the records.
#include "model/Backups.h"
#include "platform/ui/Hwnd.h"

class CTaCommandSender;

// True when the write may go on: the backup was made, or there is no
// adapter (nothing will be sent). When the adapter did not answer a read,
// says so in a message box owned by owner and returns false: an adapter that
// does not answer a read takes no write either, and nothing may be changed
// that could not be brought back. When the files could not be written, asks
// whether to write without a backup (No is the default).
bool BackUpBeforeWriting(platform::Hwnd owner, CTaCommandSender& sender);

// The same through the main window, from any window it owns; called before
// the caller changes a record.
bool BackUpBeforeBulkWrite(platform::Hwnd window);

// The same for a backup already tried, e.g. in tests.
bool MayWriteAfter(platform::Hwnd owner, const BackupResult& backup);
