/*
 * Passes a transaction to the top owner window as a UM_TACOMMAND message, with the number in the
 * wParam and the text pointer in the lParam, and unpacks the returned value into a TaResult.
 */
#include "app/common/MainWindowSender.h"

#include "common/PrivateMessages.h"
#include "platform/ui/WindowApi.h"

TaResult CMainWindowSender::SendTaCommand(int nTransaction, const char* text) {
    const platform::Hwnd main = platform::GetRootOwner(m_window);
    return UnpackTaResult(static_cast<intptr_t>(platform::SendMessage(main, UM_TACOMMAND,
                                                                      static_cast<platform::WParam>(nTransaction),
                                                                      reinterpret_cast<platform::LParam>(text))));
}
