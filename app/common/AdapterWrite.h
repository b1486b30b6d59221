#pragma once
// The writes that one action of the user makes to the adapter from a window:
// a sub-screen visit's page stores, a dialog's OK or set/release button, a
// switch. Every command goes through one CBulkWrite on the adapter session;
// this adds what a window needs around it. A setting the adapter
// does not take (refused, unanswered, or not sent because the write stopped)
// gets its record field back as it was before the action. Finish then says
// in one message box what did not go through and reads the records back, so
// that every window shows what the adapter holds. Without an adapter the
// program works offline: the records keep the new values, nothing is said.
#include <string>

#include "link/AdapterSession.h"
#include "model/AnaSetting.h"
#include "model/BulkWrite.h"
#include "platform/ui/Hwnd.h"

// Says in one message box captioned "Quilmo", owned by window's top-level
// window, what the adapter did not take (report), and, when a read back of
// the records was tried and failed, that the screen may differ from the
// adapter.
void SayWriteFailures(platform::Hwnd window, const std::string& report, bool bReadBackFailed);

class CAdapterWrite {
public:
    // window: the window that writes; its top-level window owns the message.
    // The session's records as they are now are what a failed setting
    // returns to.
    CAdapterWrite(CAdapterSession& session, platform::Hwnd window);
    CAdapterWrite(const CAdapterWrite&) = delete;
    CAdapterWrite& operator=(const CAdapterWrite&) = delete;

    // Sends one setting of one of the session's two records. A setting
    // without a code has an empty command: it is passed on, and its answer
    // is not a failure, since no setting of the adapter can take it.
    TaAnswer SendSetting(CAnaSetting& record, int nSetting);
    // Sends the command that stores a speed-dial slot of port nPort (1, 2).
    TaAnswer SendSlot(int nPort, int nSlot, const std::string& command);

    // Ends the action. When a command did not get "OK" (and an adapter is
    // there): reads back what failed (settings, speed-dial lists) unless the
    // write stopped, and shows one message box captioned "Quilmo" with the
    // failures and, when the write stopped, how far it got. Returns true when
    // every command got "OK" or the program works offline.
    bool Finish();

private:
    TaAnswer NoteOffline(TaAnswer answer);
    void RestoreSetting(CAnaSetting& record, int nSetting);

    platform::Hwnd m_window;
    CAdapterSession& m_session;
    CBulkWrite m_write;
    CAnaSetting m_before[2];
    bool m_bOffline = false;
};
