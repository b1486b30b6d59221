#pragma once
// The backup made before a dialog's write of many commands (the forwarding
// block, the wizard's finish, the speed-dial dialogs' OK): what the program
// holds in the session's records is kept in its backup folder as it is, without reading
// the adapter. The records hold what the adapter holds: they are read at
// start, the speed-dial lists by the dialog as it opens, and after every
// write that did not all go through they are read back. Called before the
// caller changes a record.
#include "model/Backups.h"
#include "platform/ui/Hwnd.h"

class CAdapterSession;

// True when the write may go on: the backup was made (or the newest one
// holds the same), or there is no adapter (nothing will be sent). When the
// files could not be written, asks in a message box owned by owner whether
// to write without a backup (No is the default). `halves` says whether the
// records' speed-dial lists were read by the dialog.
bool BackUpBeforeWriting(platform::Hwnd owner, CAdapterSession& session, BackupHalves halves);

// Whether a write may go on after this backup: as above, and when the
// adapter did not answer the backup's read, says so in a message box and
// returns false: an adapter that does not answer a read takes no write
// either, and nothing may be changed that could not be brought back.
bool MayWriteAfter(platform::Hwnd owner, const BackupResult& backup);
