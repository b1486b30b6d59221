/*
 * Shows the settings of both ports as text lines in two list boxes and runs the dialog's five file
 * buttons. A button asks for a path where one is needed and hands the work to the settings file
 * actions. The settings buttons and the factory button then refill the lists from the session
 * records. The speed-dial buttons leave the lists as they are. The factory file is loaded as a
 * settings file from the program directory.
 */
#include "app/settingslist/SettingsListDlg.h"

#include <vector>

#include "model/AnaSetting.h"
#include "model/Backups.h"
#include "platform/dialog/ControlRefs.h"
#include "platform/dialog/FolderListing.h"
#include "platform/dialog/FileDialog.h"
#include "platform/text/Cp932.h"
#include "platform/ui/WindowApi.h"
#include "res/dialogs/SettingsListControlIds.h"
#include "res/dialogs/SettingsListDialogs.h"
#include "app/settingslist/SettingsFileActions.h"

namespace {

namespace ids = res::settings_list_ids;

// The filters are written in UTF-8 and converted to CP932 when the file dialog is set up.
constexpr const char* kSettingsFilter = "設定ファイル(*.APD)|*.APD|";
constexpr const char* kSpeedDialFilter = "短縮番号ファイル(*.APN)|*.APN|";
constexpr const char* kFactoryFile = "default.apd";

// Adds a line at the end and shows it: selecting the last line scrolls it
// into view, and the selection is then taken away again.
void AppendLine(const platform::ListBoxRef& list, const char* line) {
    // AddString returns the new line's index, and selecting that line scrolls it into view.
    list.SetCurSel(list.AddString(line));
    list.SetCurSel(-1);
}

}  // namespace

CSettingsListDlg::CSettingsListDlg(CAdapterSession& session, std::string programDir, const platform::Font* listFont)
    : platform::Dialog(&res::SettingsListTemplate()),
      m_session(session),
      m_szProgramDir(std::move(programDir)),
      m_pListFont(listFont) {
    OnClicked(ids::kSaveSettings, [this] { SaveSettings(); });
    OnClicked(ids::kLoadSettings, [this] { LoadSettings(); });
    OnClicked(ids::kFactoryValues, [this] { FactoryValues(); });
    OnClicked(ids::kSaveSpeedDial, [this] { SaveSpeedDial(); });
    OnClicked(ids::kLoadSpeedDial, [this] { LoadSpeedDial(); });
}

bool CSettingsListDlg::OnInitDialog() {
    const bool result = platform::Dialog::OnInitDialog();
    // The font is set only when one is given and valid; otherwise the lists keep their template
    // font.
    if (m_pListFont && m_pListFont->IsValid()) {
        for (int id : {ids::kTel1List, ids::kTel2List}) {
            platform::SendMessage(GetDlgItem(id), platform::WM_SETFONT, reinterpret_cast<platform::WParam>(m_pListFont),
                                  1);
        }
    }
    FillLists();
    return result;
}

void CSettingsListDlg::FillLists() {
    platform::ListBoxRef lists[2];
    lists[0].Attach(GetDlgItem(ids::kTel1List));
    lists[1].Attach(GetDlgItem(ids::kTel2List));
    // The lists are emptied first, so a refill does not repeat lines.
    for (const platform::ListBoxRef& list : lists) list.ResetContent();
    char line[kTextBufferSize];
    // Setting by setting, each port's list gets that setting's line. A setting whose formatted
    // line is empty is skipped for that port, so the two lists can differ in length.
    for (int n = 0; n < kSettingCount; ++n) {
        for (int port = 0; port < 2; ++port) {
            m_session.Records()[port].FormatDisplayLine(n, line);
            if (line[0] != '\0') AppendLine(lists[port], line);
        }
    }
}

bool CSettingsListDlg::AskPath(bool save, FileKind kind, std::string* path) {
    const bool settings = kind == FileKind::Settings;
    // The buffer is zero-filled, so the dialog opens with no file name and receives the chosen
    // path.
    std::vector<char> file(kPathBufferSize, '\0');
    char title[256] = "";
    platform::OpenFileName ofn;
    ofn.owner = Handle();
    ofn.filter = platform::Utf8ToCp932(settings ? kSettingsFilter : kSpeedDialFilter);
    ofn.filterIndex = 1;
    ofn.file = file.data();
    ofn.fileSize = file.size();
    ofn.fileTitle = title;
    ofn.fileTitleSize = sizeof title;
    // A save asks before overwriting a file, and an open accepts only an existing file.
    ofn.flags = save ? platform::OFN_OVERWRITEPROMPT : platform::OFN_FILEMUSTEXIST;
    ofn.defExt = settings ? "apd" : "apn";
    // The backups are offered where a file is loaded.
    if (!save && platform::IsFolder(m_session.BackupFolder())) {
        ofn.places.push_back({platform::Cp932Literal("バックアップ"), m_session.BackupFolder()});
    }
    const bool chosen = save ? platform::GetSaveFileName(ofn) : platform::GetOpenFileName(ofn);
    // On cancel, path is left untouched and false is returned.
    if (chosen) *path = file.data();
    return chosen;
}

void CSettingsListDlg::SaveSettings() {
    std::string path;
    if (!AskPath(true, FileKind::Settings, &path)) return;
    SaveSettingsOfBoth(Handle(), m_session, path);
    FillLists();  // read again for the file
}

void CSettingsListDlg::LoadSettings() {
    std::string path;
    if (!AskPath(false, FileKind::Settings, &path)) return;
    LoadSettingsOfBoth(Handle(), m_session, path);
    // The lists are refilled even when the file was refused.
    FillLists();
}

void CSettingsListDlg::FactoryValues() {
    // No path is asked for here. m_szProgramDir is joined directly to the file name, so it must
    // end with its separator.
    LoadSettingsOfBoth(Handle(), m_session, m_szProgramDir + kFactoryFile);
    FillLists();
}

// The slots are read from the adapter first, so that numbers changed on a
// telephone since the last read are saved as the adapter has them.
void CSettingsListDlg::SaveSpeedDial() {
    std::string path;
    if (!AskPath(true, FileKind::SpeedDial, &path)) return;
    SaveSpeedDialOfBoth(Handle(), m_session, path);
}

void CSettingsListDlg::LoadSpeedDial() {
    std::string path;
    if (!AskPath(false, FileKind::SpeedDial, &path)) return;
    LoadSpeedDialOfBoth(Handle(), m_session, path);
}
