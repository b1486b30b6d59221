#pragma once
// The way the settings model asks for an adapter transaction; the adapter
// session (link/AdapterSession.h) answers it. Every transaction says what the
// adapter answered.
#include <cstdint>

// Transaction kinds.
enum TaTransaction {
    TA_SEND = 0,            // send the text, wait for "OK"
    TA_CONTRACT_CHECK = 1,  // send the text; cdSeen tells whether a reply line contained "CD"
    TA_FORWARDING = 2,      // the forwarding block
    TA_READ_SPEEDDIAL = 3,  // both speed-dial lists
    TA_READ_CLOCK = 4,      // the adapter clock
    TA_READ_SETTINGS = 5,   // "AT\T": every setting of both records
    TA_HAS_ADAPTER = 6,     // sends nothing: Ok when an adapter takes commands, else NoAdapter
};

// What the adapter answered to a command, or why nothing was heard. The
// first four keep the numbers of the link's wait results.
enum class TaAnswer : uint8_t {
    Error = 0,       // "ERROR": the adapter refused the command
    Ok = 1,
    NoAnswer = 2,    // nothing conclusive within the wait
    NoCarrier = 3,   // "NO CARRIER"
    DeviceGone = 4,  // the serial device vanished
    NoAdapter = 5,   // no adapter was accepted: nothing was sent
};

// The outcome of one transaction. For a transaction of several commands,
// `answer` is that of the first command that was not answered with "OK".
struct TaResult {
    TaAnswer answer = TaAnswer::Ok;
    bool cdSeen = false;  // a reply line contained "CD"
    // The command never went out: no adapter, the port gone, or the link
    // could not get back in step with the adapter first.
    bool notSent = false;

    bool Ok() const { return answer == TaAnswer::Ok; }
};

// True for the answers after which the adapter is not heard at all.
bool IsSilence(TaAnswer answer);

// A short CP932 text of an answer for messages: "ERROR", "応答なし", …
const char* TaAnswerText(TaAnswer answer);

class CTaCommandSender {
public:
    virtual ~CTaCommandSender() = default;
    virtual TaResult SendTaCommand(int nTransaction, const char* text) = 0;
};
