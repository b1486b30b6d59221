#pragma once
// The AT command window: a top-level window with two tab pages, " ＡＴログ "
// (every reply line of the adapter, list 1001 of page 144) and " コマンド "
// (the member values of the TEL1 and TEL2 records, lists 1002 and 1003 of
// page 145). The main window creates it once and keeps it hidden; it logs
// from then on. The user cannot close it; minimizing hides it and posts
// UM_MESSWNDHIDE 0 to the owner. Made with platform::CreateOwned: the object
// goes with its window.
#include "model/AnaSetting.h"
#include "platform/dialog/Dialog.h"
#include "platform/gfx/Font.h"
#include "platform/ui/Window.h"
#include "res/dialogs/LinkControlIds.h"

class CMessWnd : public platform::Window {
public:
    // tabFont, when given, for the tab control.
    explicit CMessWnd(platform::Hwnd hwndOwner, const platform::Font* tabFont = nullptr)
        : m_hwndOwner(hwndOwner), m_pTabFont(tabFont) {}

    // Creates the window, owned by the owner given at construction, hidden.
    bool Create();

    // Appends a line to the AT log, keeping it in view.
    void AppendLogLine(const char* line);
    // Appends the member values of both records to the value lists: every
    // setting number 0 to 39 that has a member name (all but 25, 26, 27 and
    // 37). The lists are not emptied first.
    void AppendSettingValues(const CAnaSetting& tel1, const CAnaSetting& tel2);

    platform::Hwnd TabControl() const { return m_hwndTab; }
    platform::Hwnd LogPage() const { return m_pageLog.Handle(); }
    platform::Hwnd ValuePage() const { return m_pageValues.Handle(); }

    platform::LResult WindowProc(uint32_t message, platform::WParam wParam, platform::LParam lParam) override;

private:
    int OnCreate();
    void OnTabSelChange();
    void OnSize(platform::WParam wParam);
    static void AppendToList(platform::Hwnd list, const char* line);

    platform::Hwnd m_hwndOwner;
    const platform::Font* m_pTabFont;
    platform::Hwnd m_hwndTab;
    platform::Dialog m_pageLog;
    platform::Dialog m_pageValues;
};
