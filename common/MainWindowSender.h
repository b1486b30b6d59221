#pragma once
// The one way the program's windows ask the main window for an adapter
// transaction (UM_TACOMMAND), from any window it owns directly or through
// other dialogs. Each call says what the adapter answered.
#include "model/TaCommandSender.h"
#include "platform/ui/Hwnd.h"

class CAnaSetting;

class CMainWindowSender : public CTaCommandSender {
public:
    // window: any window whose chain of owners ends at the main window.
    explicit CMainWindowSender(platform::Hwnd window) : m_window(window) {}
    TaResult SendTaCommand(int nTransaction, const char* text) override;

    // Formats one setting of one record and sends it.
    TaAnswer SendSetting(const CAnaSetting& record, int nSetting);

private:
    platform::Hwnd m_window;
};
