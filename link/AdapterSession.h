#pragma once
// One session with the adapter: the serial link, the two port records
// (TEL1, TEL2) that hold what the adapter holds, the folder of the backups
// made before writes, and the transactions. The program makes one and hands
// it to every window that reads or writes the adapter; the command-line tool
// and the tests make their own. What happens on the way (status lines, the
// reply log, lamps, a lost device) goes to one observer.
//
// Transactions run one at a time: one asked for while another runs (from a
// message box's loop inside a wait, say) is not sent and answers NoAnswer,
// and the hot-plug look waits while Busy() (a transaction, a toggle or the
// look at a new device runs).
#include <string>

#include "link/ComLink.h"
#include "link/Detection.h"
#include "link/SessionObserver.h"
#include "link/TaTransactions.h"
#include "model/AnaSetting.h"
#include "model/TaCommandSender.h"

class CAdapterSession : public CTaCommandSender {
public:
    CAdapterSession();
    CAdapterSession(const CAdapterSession&) = delete;
    CAdapterSession& operator=(const CAdapterSession&) = delete;

    CComLink& Link() { return m_link; }
    const CComLink& Link() const { return m_link; }
    // TEL1 at [0], TEL2 at [1].
    CAnaSetting (&Records())[2] { return m_records; }
    const CAnaSetting (&Records() const)[2] { return m_records; }
    CAnaSetting& Record(int index) { return m_records[index == 1 ? 1 : 0]; }

    // Who is told; null tells nobody.
    void SetObserver(CSessionObserver* observer);
    CSessionObserver* Observer() const { return m_pObserver; }

    // Where backups are kept; empty when there is no such folder.
    void SetBackupFolder(std::string folder) { m_backupFolder = std::move(folder); }
    const std::string& BackupFolder() const { return m_backupFolder; }

    // Whether an adapter takes commands now.
    bool HasAdapter() const { return m_link.CanTransact(); }
    bool Busy() const { return m_bBusy; }

    // One transaction (TaTransaction): what the adapter answered.
    TaResult SendTaCommand(int nTransaction, const char* text) override;
    // A line the user typed, sent as it is (quilmo-cli's send): what the
    // link's wait for "OK" ended with.
    WaitReplyResult SendTypedLine(const char* text);
    // A main-screen toggle (ToggleNumber), its lamps shown to the observer.
    ToggleResult Toggle(int nToggle);

    // Detection, its popups and warning shown to the observer.
    DetectionResult Detect(const char* cmdLine);
    DetectionResult DetectOn(const platform::ComPort& port);

private:
    class BusyScope;
    CSessionObserver& ObserverOrQuiet();

    CAnaSetting m_records[2];
    CComLink m_link;
    CSessionObserver* m_pObserver = nullptr;
    CSessionObserver m_quiet;
    std::string m_backupFolder;
    bool m_bBusy = false;
};
