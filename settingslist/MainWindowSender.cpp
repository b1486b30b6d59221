/*
 * Asks the main window for an adapter transaction by sending UM_TACOMMAND to the root owner of the
 * stored window. The transaction number goes in wParam, the text pointer in lParam, and the answer
 * comes back as an int.
 */
#include "settingslist/MainWindowSender.h"

#include "common/PrivateMessages.h"
#include "platform/ui/WindowApi.h"

int CMainWindowSender::SendTaCommand(int nTransaction, const char* text) {
    return static_cast<int>(platform::SendMessage(platform::GetRootOwner(m_window), UM_TACOMMAND,
                                                  static_cast<platform::WParam>(nTransaction),
                                                  reinterpret_cast<platform::LParam>(text)));
}
