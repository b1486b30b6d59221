#pragma once
// The one way the program's windows ask the main window for an adapter
// transaction (UM_TACOMMAND), from any window it owns directly or through
// other dialogs. Each call says what the adapter answered. Windows write
// settings through CAdapterWrite (app/common/AdapterWrite.h), which uses it.
#include "model/TaCommandSender.h"
#include "platform/ui/Hwnd.h"

class CMainWindowSender : public CTaCommandSender {
public:
    // window: any window whose chain of owners ends at the main window.
    explicit CMainWindowSender(platform::Hwnd window) : m_window(window) {}
    TaResult SendTaCommand(int nTransaction, const char* text) override;

private:
    platform::Hwnd m_window;
};
