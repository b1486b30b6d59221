#pragma once
// Finding the adapter: the port and model from the command line first, then
// a scan of every port the link lists, in order; identification by the reply
// to "ATI3"; and, for an accepted model, the first full read of both ports'
// settings.
#include <cstdio>
#include <string>
#include <vector>

#include "link/ComLink.h"
#include "link/SessionObserver.h"
#include "model/TaCommandSender.h"

struct IdentificationRule {
    const char* line;
    bool exact;  // otherwise the first three characters
    int model;
    const char* name;
    bool accepted;
};
extern const IdentificationRule IdentificationTable[6];

// A port or model number as a person types it on a command line: digits
// only, a port from 1 to kMaxComPortNumber, a model of the table above.
// The value is set only when it is taken.
constexpr int kMaxComPortNumber = 255;
bool ParsePortNumber(const std::string& text, int* port);
bool ParseModelNumber(const std::string& text, int* model);

// The program's command line, checked before anything is opened: nothing,
// PORT, or PORT MODEL; a missing model counts as 0, which no adapter
// reports. False with the reason in `error` for anything else.
bool CheckCommandLine(const std::vector<std::string>& words, std::string* error);

// The rule matching `line`, or null. Prefix rules apply only when allowed.
const IdentificationRule* IdentifyAdapter(const char* line, bool allowPrefix);

// Writes the model into both records; true for the supported models 1, 2, 10.
bool SetModel(CComLink& link, int nModel);

// A port that was tried and not used, and why (UTF-8, for a person reading
// standard error).
struct PortAttempt {
    int nComPort = 0;
    std::string reason;
};

struct DetectionResult {
    bool bAccepted = false;
    bool bFromCommandLine = false;
    int nComPort = 0;
    int nModel = 0;
    std::string device;   // how the port's device is named (its by-id entry where it has one)
    std::string message;  // the found or not-found message, CP932
    TaAnswer settingsRead = TaAnswer::NoAdapter;  // how the first full read went
    std::vector<PortAttempt> rejected;
};

DetectionResult DetectAdapter(CComLink& link, const char* cmdLine, CSessionObserver& ui);

// Detection on one port alone, for a device that has just appeared: the
// scanning popup while it asks, and, when an accepted adapter answers, the
// found popup and the first full read as after a scan. A port without one
// is passed over with its reason and no warning box.
DetectionResult DetectAdapterOn(CComLink& link, const platform::ComPort& port, CSessionObserver& ui);

// What asking one port for its identification gave; the port is released
// again. For listing ports, not for using one.
struct PortProbe {
    const IdentificationRule* rule = nullptr;  // null when no rule matched
    std::string reason;                        // why not, for a person
};
PortProbe ProbeComPort(CComLink& link, const platform::ComPort& port);

// The first full read: echo on, then every setting of both ports. The first
// answer that was not "OK", if any.
TaAnswer ReadAllSettings(CComLink& link);
