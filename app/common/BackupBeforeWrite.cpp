#include "app/common/BackupBeforeWrite.h"

#include "app/common/MainWindowSender.h"
#include "model/AnaSetting.h"
#include "platform/dialog/FileDialogModel.h"
#include "platform/dialog/MessageBox.h"
#include "platform/text/Cp932.h"

bool BackUpBeforeWriting(platform::Hwnd owner, CTaCommandSender& sender) {
    // The reads refill the records; what the caller put there is what it
    // is about to write, so it comes back.
    CAnaSetting kept[2] = {g_anaSetting[0], g_anaSetting[1]};
    const BackupResult backup = MakeBackup(sender, g_anaSetting, g_szBackupFolder);
    g_anaSetting[0] = kept[0];
    g_anaSetting[1] = kept[1];
    return MayWriteAfter(owner, backup);
}

bool BackUpBeforeBulkWrite(platform::Hwnd window) {
    CMainWindowSender sender(window);
    return BackUpBeforeWriting(window, sender);
}

bool MayWriteAfter(platform::Hwnd owner, const BackupResult& backup) {
    switch (backup.status) {
        case BackupStatus::Written:
        case BackupStatus::NoAdapter: return true;
        case BackupStatus::ReadFailed:
            platform::MessageBox(owner, BackupFailureText(backup), "Quilmo", platform::MB_OK | platform::MB_ICONERROR);
            return false;
        case BackupStatus::WriteFailed:
        case BackupStatus::NoFolder: break;
    }
    std::string text = BackupFailureText(backup);
    if (backup.error != 0) {
        text += '\n';
        text += platform::FileErrorText(backup.error);
    }
    text += '\n';
    text += platform::Cp932Literal("バックアップなしでＴＡに書き込みますか？");
    return platform::MessageBox(owner, text, "Quilmo",
                                platform::MB_YESNO | platform::MB_ICONWARNING | platform::MB_DEFBUTTON2) ==
           platform::IDYES;
}
