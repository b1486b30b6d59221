/*
 * Decides whether a write of many commands may go ahead. When an adapter is there, it backs up the
 * session's records first. It then turns the result of that backup into yes or no, asking the user
 * only when the backup files could not be written.
 */
#include "app/common/BackupBeforeWrite.h"

#include "link/AdapterSession.h"
#include "app/common/MessageBoxes.h"
#include "model/AnaSetting.h"
#include "platform/dialog/FileDialogModel.h"

bool BackUpBeforeWriting(platform::Hwnd owner, CAdapterSession& session, BackupHalves halves) {
    // With no adapter nothing will be sent, so no backup is made.
    if (session.SendTaCommand(TA_HAS_ADAPTER, "").answer == TaAnswer::NoAdapter) return true;
    return MayWriteAfter(owner, SaveBackup(session.Records(), halves, session.BackupFolder()));
}

bool MayWriteAfter(platform::Hwnd owner, const BackupResult& backup) {
    switch (backup.status) {
        case BackupStatus::Written:
        case BackupStatus::NoAdapter: return true;
        case BackupStatus::ReadFailed:
            ShowMessage(owner, res::Msg::BackupReadFailed, {TaAnswerText(backup.answer)});
            return false;
        case BackupStatus::WriteFailed:
        case BackupStatus::NoFolder: break;
    }
    // WriteFailed and NoFolder reach this point; a nonzero file error adds its text, and only Yes
    // lets the write go on.
    std::string text = BackupFailureText(backup);
    if (backup.error != 0) {
        text += '\n';
        text += platform::FileErrorText(backup.error);
    }
    return ShowMessage(owner, res::Msg::WriteWithoutBackup, {text}) == platform::IDYES;
}
