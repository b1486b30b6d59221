#pragma once
// The way the settings model asks for an adapter transaction. The program's
// main window answers it with its UM_TACOMMAND handler; the command-line tool
// with the link directly.

// Transaction kinds, the wParam of UM_TACOMMAND.
enum TaTransaction {
    TA_SEND = 0,            // send the text, wait for "OK"; result 1
    TA_CONTRACT_CHECK = 1,  // result 1 when no reply line contained "CD"
    TA_FORWARDING = 2,      // the forwarding block
    TA_READ_SPEEDDIAL = 3,  // both speed-dial lists
    TA_READ_CLOCK = 4,      // the adapter clock
};

class CTaCommandSender {
public:
    virtual ~CTaCommandSender() = default;
    virtual int SendTaCommand(int nTransaction, const char* text) = 0;
};
