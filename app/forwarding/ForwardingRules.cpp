/*
 * Pure functions, with no window, that keep the forwarding dialog's stored codes, button steps,
 * code checks and confirmation choice consistent.
 */
#include "app/forwarding/ForwardingRules.h"

#include <cstring>

#include "model/BulkWrite.h"
#include "platform/text/Cp932.h"

// Stored 1 means allowed with a disconnect tone, 2 allowed with an announcement, 3 allowed with a
// ring of the TEL port, and 0 prohibited with no failure action.
FreeTensouChoice DecodeFreeTensou(int nStored) {
    switch (nStored) {
    case 0: return {0, -1};
    case 1: return {1, 1};
    case 2: return {1, 0};
    case 3: return {1, 2};
    default: return {-1, -1};
    }
}

// This is the inverse of DecodeFreeTensou for the allowed cases: failure 0 gives 2, 1 gives 1 and
// 2 gives 3. Prohibited stores 0 whatever the failure is.
int EncodeFreeTensou(const FreeTensouChoice& choice, int nFromDestinationPage) {
    if (choice.nPermission == 0) return 0;
    switch (choice.nFailure) {
    case 0: return 2;
    case 1: return 1;
    case 2: return 3;
    default: return nFromDestinationPage;
    }
}

// Yes gives 3 (ring the TEL port) and anything else gives 2 (announcement).
int FreeTensouFromFailureQuestion(int nYes) { return nYes == 1 ? 3 : 2; }

// Stored 3 gives index 2, and index 2 stores 3 again.
int TalkieIndexFromStored(int nStored) { return nStored >= 1 && nStored <= 4 ? nStored - 1 : -1; }

int TalkieStoredFromIndex(int nIndex) { return nIndex >= 0 && nIndex <= 3 ? nIndex + 1 : 0; }

int NextForwardingState(int nTel1On, int nTel2On, bool bCommonMode) {
    const int tel1 = nTel1On != 0 ? 1 : 0;
    const int tel2 = nTel2On != 0 ? 1 : 0;
    if (bCommonMode) return tel1 ? 0 : 3;
    // The state is tel1 + 2*tel2, so separate ports count 0→1→2→3→0. Common mode toggles only
    // between 0 and 3.
    return (tel1 + 2 * tel2 + 1) % 4;
}

ForwardingStep NextForwardingStep(int nFrom, bool bCommonMode, bool bTel1HasDestination, bool bTel2HasDestination) {
    const int reachable = (bTel1HasDestination ? 1 : 0) | (bTel2HasDestination ? 2 : 0);
    const int aimed = NextForwardingState(nFrom & 1, nFrom & 2, bCommonMode);
    // Example: from 1 on separate ports with no TEL2 destination, the button aims at 2 with
    // reachable 1. That gives state 0, missing 2 and resume 2, so the next press aims at 3 and
    // gives state 1.
    ForwardingStep step{aimed & reachable, aimed & ~reachable, -1};
    if (step.nMissingPorts == 0) return step;
    // Common mode would otherwise leave one port on, but both ports must match.
    if (bCommonMode) step.nState = 0;
    else step.nResumeFrom = aimed;
    return step;
}

std::string MissingPortNames(int nMissingPorts) {
    std::string ports;
    // Named in TEL1, TEL2 order, with a separator only between names. A value of 0 gives an empty
    // string.
    for (int port : {1, 2}) {
        if ((nMissingPorts & port) == 0) continue;
        if (!ports.empty()) ports += platform::Cp932Literal("、");
        ports += PortMessageName(port);
    }
    return ports;
}

bool IsAcceptableRemoteCode(const char* code) {
    const size_t length = std::strlen(code);
    // code must be a NUL-terminated string. An empty code is taken before the length check.
    if (length == 0) return true;
    if (length != 4) return false;
    for (size_t n = 0; n < length; ++n) {
        if (code[n] < '0' || code[n] > '9') return false;
    }
    return true;
}

bool IsSameCodePair(const char* setCode, const char* releaseCode) {
    // Two empty codes never count as the same pair.
    return setCode[0] != '\0' && std::strcmp(setCode, releaseCode) == 0;
}

ConfirmPicture ChooseConfirmPicture(const char* destination, const char* followOn, int nRingCount, int nFailureYes) {
    if (destination[0] == '\0') return {207, false, false, true};
    const bool both = followOn[0] != '\0';
    const bool yes = nFailureYes == 1;
    int bitmap = 0;
    if (nRingCount != 0) {
        bitmap = both ? (yes ? 206 : 214) : (yes ? 213 : 212);
    } else {
        bitmap = both ? (yes ? 211 : 210) : (yes ? 209 : 208);
    }
    // This is true for exactly the bitmaps picked when followOn is non-empty.
    const bool followOnLine = bitmap == 206 || bitmap == 210 || bitmap == 211 || bitmap == 214;
    return {bitmap, true, followOnLine, false};
}
