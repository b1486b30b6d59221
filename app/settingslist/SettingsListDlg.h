#pragma once
// 設定値の一覧表示: the settings of both ports as aligned text lines side by
// side, and the five file actions: save and load settings, factory values
// (default.apd in the program's folder), save and load speed-dial numbers.
// The records and the adapter change only through those actions; the lists
// are filled again after loading settings and after factory values.
#include "link/AdapterSession.h"
#include <string>

#include "model/FileLoad.h"
#include "platform/dialog/Dialog.h"
#include "platform/gfx/Font.h"

class CSettingsListDlg : public platform::Dialog {
public:
    // programDir: the program's folder with its trailing '/'; listFont,
    // when given, for the two lists.
    CSettingsListDlg(CAdapterSession& session, std::string programDir, const platform::Font* listFont = nullptr);

    // The file dialogs' file name buffer: room for the long paths of a Linux
    // home folder (names in UTF-8 take three bytes a character).
    static constexpr size_t kPathBufferSize = 4096;

protected:
    bool OnInitDialog() override;

private:
    CAdapterSession& m_session;
    void FillLists();
    // The path chosen in the Open or Save As dialog; false on Cancel.
    bool AskPath(bool save, FileKind kind, std::string* path);

    void SaveSettings();
    void LoadSettings();
    void FactoryValues();
    void SaveSpeedDial();
    void LoadSpeedDial();

    std::string m_szProgramDir;
    const platform::Font* m_pListFont;
};
