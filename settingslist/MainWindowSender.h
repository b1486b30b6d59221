#pragma once
// Adapter transactions asked of the main window with UM_TACOMMAND, from a
// dialog that it owns (directly or through other dialogs).
#include "model/TaCommandSender.h"
#include "platform/ui/Hwnd.h"

class CMainWindowSender : public CTaCommandSender {
public:
    // window: any window whose chain of owners ends at the main window.
    explicit CMainWindowSender(platform::Hwnd window) : m_window(window) {}
    int SendTaCommand(int nTransaction, const char* text) override;

private:
    platform::Hwnd m_window;
};
