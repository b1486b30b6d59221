#include "settingslist/MainWindowSender.h"

#include "common/PrivateMessages.h"
#include "platform/ui/WindowApi.h"

platform::Hwnd MainWindowOf(platform::Hwnd window) {
    platform::Hwnd top = platform::GetTopLevel(window);
    while (platform::Hwnd owner = platform::GetOwner(top)) top = owner;
    return top;
}

int CMainWindowSender::SendTaCommand(int nTransaction, const char* text) {
    return static_cast<int>(platform::SendMessage(MainWindowOf(m_window), UM_TACOMMAND,
                                                  static_cast<platform::WParam>(nTransaction),
                                                  reinterpret_cast<platform::LParam>(text)));
}
