/*
 * Converts between the port records and the wizard's answers through fixed tables. Reading starts
 * from the records: the own addresses give dial-in, global call, ringing style and the numbers.
 * The pairs of incoming call types give each page's initial choice by table lookup. Writing goes
 * the other way: a catch choice gives the call types, and the own-address layout for a global call
 * and style gives the address fields, which WizSetOwnAddress fills.
 */
#include "app/wizard/WizardAnswers.h"

#include <cstring>
#include <string>
#include <utility>

namespace {

using TypePair = std::pair<int, int>;

struct PairChoice {
    TypePair types;
    int choice;
};

template <size_t N>
bool ChoiceOfPair(const PairChoice (&table)[N], int tel1, int tel2, int& choice) {
    // A linear search in which the first matching pair wins; on a miss, choice keeps its value.
    for (const PairChoice& row : table) {
        if (row.types == TypePair{tel1, tel2}) {
            choice = row.choice;
            return true;
        }
    }
    return false;
}

// Most choices have two pairs, the types WizTypesForCatchBoth writes for TEL1 ringing alone and
// for the other modes. For example, (1, 1) and (1, 3) both give choice 0.
constexpr PairChoice kCatchBothChoices[] = {
    {{1, 1}, 0}, {{5, 1}, 1}, {{2, 2}, 4}, {{1, 2}, 5}, {{1, 3}, 0},
    {{5, 3}, 1}, {{1, 5}, 2}, {{5, 5}, 3}, {{2, 4}, 4}, {{1, 4}, 5},
};
constexpr PairChoice kCatchOneChoices[] = {{{1, 0}, 0}, {{5, 0}, 1}, {{0, 3}, 0}, {{0, 5}, 1}};
constexpr PairChoice kCatchDialInGlobalChoices[] = {
    {{1, 1}, 0}, {{5, 1}, 1}, {{1, 2}, 2}, {{5, 2}, 3}, {{1, 3}, 0}, {{5, 3}, 1}, {{1, 4}, 2}, {{5, 4}, 3},
};
// The pairs in which only TEL1 rings while both ports are idle.
constexpr TypePair kTel1RingsPairs[] = {{1, 1}, {5, 1}, {2, 2}, {1, 2}};

// Types (TEL1, TEL2) by catch choice, both ports in use.
constexpr TypePair kCatchBothTypes[] = {{1, 3}, {5, 3}, {1, 5}, {5, 5}, {2, 4}, {1, 4}};
// Choices 2 and 3 have no types for TEL1 ringing alone. Their zero pairs are never read, because
// WizTypesForCatchBoth rejects those choices first.
constexpr TypePair kCatchBothTel1RingsTypes[] = {{1, 1}, {5, 1}, {0, 0}, {0, 0}, {2, 2}, {1, 2}};

// Drops the first character of a non-empty string, whatever that character is, and returns an
// empty string as it is.
const char* AfterMarker(const char* address) { return address[0] ? address + 1 : address; }

// A lone "*" is the marker of a number left empty, not a number: not in an
// own address written without its marker, nor in a number kept from it.
const char* WithoutLoneMarker(const char* address) { return std::strcmp(address, "*") == 0 ? "" : address; }

}  // namespace

void WizAnswersFromRecords(WizardAnswers& answers, const CAnaSetting& tel1Record, const CAnaSetting& tel2Record) {
    const char* tel1 = tel1Record.m_anaGenteiTyakusinn;
    const char* tel2 = tel2Record.m_anaGenteiTyakusinn;
    // With no own address on either port there is no dial-in contract. The numbers are left alone,
    // so numbers typed in an earlier run remain.
    if (!tel1Record.HasSelfAddress() && !tel2Record.HasSelfAddress()) {
        answers.dialIn = 0;
        answers.globalCall = 0;
        answers.ringStyle = 0;
        return;
    }
    answers.dialIn = 1;
    const bool tel1IsMarker = std::strcmp(tel1, "*") == 0;
    // The four branches match the four layouts of WizOwnAddressesFor. TEL2 empty means global 0,
    // style 1; both marked means global 0, style 0; TEL1 unmarked means global 1, style 0; TEL1 a
    // lone marker means global 1, style 1.
    if (tel2[0] == '\0') {
        answers.globalCall = 0;
        answers.ringStyle = 1;
        CopyText(answers.number1, sizeof answers.number1, AfterMarker(tel1));
        // In this layout number 2 is in no own address, so it is taken from TEL1's m_anaSubDialNo.
        CopyText(answers.number2, sizeof answers.number2, WithoutLoneMarker(tel1Record.m_anaSubDialNo));
    } else if (!tel1IsMarker && tel1[0] == '*' && tel2[0] == '*') {
        answers.globalCall = 0;
        answers.ringStyle = 0;
        CopyText(answers.number1, sizeof answers.number1, AfterMarker(tel1));
        CopyText(answers.number2, sizeof answers.number2, AfterMarker(tel2));
    } else if (!tel1IsMarker) {
        answers.globalCall = 1;
        answers.ringStyle = 0;
        CopyText(answers.number1, sizeof answers.number1, tel1);
        CopyText(answers.number2, sizeof answers.number2, AfterMarker(tel2));
    } else {
        answers.globalCall = 1;
        answers.ringStyle = 1;
        // Here TEL1's own address holds no number, so number 1 is taken from m_anaDialNo.
        CopyText(answers.number1, sizeof answers.number1, WithoutLoneMarker(tel1Record.m_anaDialNo));
        CopyText(answers.number2, sizeof answers.number2, WithoutLoneMarker(tel2));
    }
}

int WizPortsFromTypes(int tel1, int tel2) {
    // TEL2 is tested first, so two types of 0 give WIZ_TEL1_ONLY.
    if (tel2 == 0) return WIZ_TEL1_ONLY;
    if (tel1 == 0) return WIZ_TEL2_ONLY;
    return WIZ_BOTH_PORTS;
}

int WizBothIdleModeFromRecords(int tel1, int tel2, int tel2Delay) {
    int mode = WIZ_RING_BOTH;
    if (tel2Delay != 0) mode = WIZ_RING_TEL2_LATER;
    // A pair in the table overrides the delay. Example: (1, 3) with delay 2 gives
    // WIZ_RING_TEL2_LATER, while (1, 1) with delay 2 gives WIZ_RING_TEL1.
    for (const TypePair& pair : kTel1RingsPairs) {
        if (pair == TypePair{tel1, tel2}) mode = WIZ_RING_TEL1;
    }
    return mode;
}

bool WizCatchBothFromTypes(int tel1, int tel2, int& choice) { return ChoiceOfPair(kCatchBothChoices, tel1, tel2, choice); }

bool WizCatchOneFromTypes(int tel1, int tel2, int& choice) { return ChoiceOfPair(kCatchOneChoices, tel1, tel2, choice); }

bool WizCatchDialInFromTypes(int globalCall, int tel1, int tel2, int& choice) {
    if (globalCall == 1) return ChoiceOfPair(kCatchDialInGlobalChoices, tel1, tel2, choice);
    // Without global call, type 5 adds 1 for TEL1 and 2 for TEL2, and any other type adds 0. For
    // example, (5, 5) gives 3, and this branch always succeeds.
    choice = (tel1 == 5 ? 1 : 0) + (tel2 == 5 ? 2 : 0);
    return true;
}

bool WizTypesForCatchBoth(int choice, int mode, int& tel1, int& tel2) {
    if (choice < 0 || choice > 5) return false;
    if (mode == WIZ_RING_TEL1 && (choice == 2 || choice == 3)) return false;
    // Every mode other than WIZ_RING_TEL1 uses the same types.
    const TypePair types = mode == WIZ_RING_TEL1 ? kCatchBothTel1RingsTypes[choice] : kCatchBothTypes[choice];
    tel1 = types.first;
    tel2 = types.second;
    return true;
}

bool WizTypesForCatchDialIn(int globalCall, int ringStyle, int choice, int& tel1, int& tel2) {
    if (choice < 0 || choice > 3) return false;
    // TEL2's type without and with the catch tone, by global call and style.
    TypePair tel2Types;
    if (globalCall != 1) tel2Types = ringStyle == 0 ? TypePair{1, 5} : TypePair{3, 5};
    else tel2Types = ringStyle == 0 ? TypePair{1, 2} : TypePair{3, 4};
    // Example: global call 1, style 1, choice 2 gives TEL1 type 1 and TEL2 type 4.
    tel1 = (choice == 1 || choice == 3) ? 5 : 1;
    tel2 = (choice == 2 || choice == 3) ? tel2Types.second : tel2Types.first;
    return true;
}

WizOwnAddresses WizOwnAddressesFor(int globalCall, int ringStyle) {
    if (globalCall != 1) {
        if (ringStyle == 0) return {{true, 1}, {true, 2}};
        return {{true, 1}, {false, 0}};
    }
    if (ringStyle == 0) return {{false, 1}, {true, 2}};
    return {{true, 0}, {false, 2}};
}

bool WizNumberFits(const char* number) {
    const size_t length = std::strlen(number);
    // An empty number fits.
    if (length > kWizNumberDigits) return false;
    for (size_t i = 0; i < length; ++i) {
        if (number[i] < '0' || number[i] > '9') return false;
    }
    return true;
}

bool WizSetOwnAddress(const WizOwnAddress& address, const char* number1, const char* number2, char* field,
                      size_t size) {
    // Address number 0 selects an empty number, so only the marker, or nothing, is written.
    const char* number = address.number == 1 ? number1 : address.number == 2 ? number2 : "";
    if (!WizNumberFits(number)) return false;
    const std::string text = std::string(address.marker ? "*" : "") + number;
    // The text must leave room for the terminator. Since kWizNumberDigits is the field size minus
    // 2, a number of full length behind its marker takes size - 1 characters and just fits.
    if (text.size() >= size) return false;
    std::memcpy(field, text.c_str(), text.size() + 1);
    return true;
}
