#pragma once
// The answers of the initial setup wizard and the rules that turn the port
// records into answers and answers back into records.
#include <cstddef>

#include "model/AnaSetting.h"

// A number of the wizard, terminator included.
constexpr size_t kWizNumberSize = 40;

// What the wizard and its pages share. Whoever opens the wizard keeps them
// between its runs: a number typed in one run shows in the next when the
// own addresses do not hold it.
struct WizardAnswers {
    int dialIn = 0;                     // 0 no dial-in contract, 1 dial-in contract
    int globalCall = 0;                 // 1 when "グローバル着信あり" is checked
    int ringStyle = 0;                  // dial-in ringing style, 0 or 1
    int ports = 0;                      // 0 TEL1 only, 1 TEL2 only, 2 both
    int bothIdleMode = 0;               // 0 both at once, 1 TEL1 only, 2 TEL2 delayed
    char number1[kWizNumberSize] = "";  // TEL1 number ("契約者番号")
    char number2[kWizNumberSize] = "";  // TEL2 number ("追加番号")
};

// The choices of the pages, in the order of their radio buttons.
enum WizPorts { WIZ_TEL1_ONLY = 0, WIZ_TEL2_ONLY = 1, WIZ_BOTH_PORTS = 2 };
enum WizBothIdleMode { WIZ_RING_BOTH = 0, WIZ_RING_TEL1 = 1, WIZ_RING_TEL2_LATER = 2 };

// Dial-in, global call, ringing style and, where the own addresses hold
// them, the two numbers, from the own addresses of the records.
void WizAnswersFromRecords(WizardAnswers& answers, const CAnaSetting& tel1, const CAnaSetting& tel2);

// Initial choices from the incoming call types (setting 15) of TEL1 and
// TEL2. Those returning bool leave choice alone and return false for a
// pair they do not know.
int WizPortsFromTypes(int tel1, int tel2);
int WizBothIdleModeFromRecords(int tel1, int tel2, int tel2Delay);
bool WizCatchBothFromTypes(int tel1, int tel2, int& choice);
bool WizCatchOneFromTypes(int tel1, int tel2, int& choice);
bool WizCatchDialInFromTypes(int globalCall, int tel1, int tel2, int& choice);

// The incoming call types for a catch choice: false, types unchanged, for
// a choice the rule does not cover.
bool WizTypesForCatchBoth(int choice, int mode, int& tel1, int& tel2);
bool WizTypesForCatchDialIn(int globalCall, int ringStyle, int choice, int& tel1, int& tel2);

// The own addresses (setting 18) of a dial-in contract. Each is the marker
// "*" or nothing, then a number or nothing.
struct WizOwnAddress {
    bool marker = false;
    int number = 0;  // 0 none, 1 number 1, 2 number 2
};
struct WizOwnAddresses {
    WizOwnAddress tel1, tel2;
};
WizOwnAddresses WizOwnAddressesFor(int globalCall, int ringStyle);

// The longest number the wizard takes: what an own address holds behind its
// "*" marker. The edits, the check at the finish and its message share it.
constexpr size_t kWizNumberDigits = sizeof(CAnaSetting::m_anaGenteiTyakusinn) - 2;
// Whether a number may go into an own address: digits only, at most
// kWizNumberDigits of them.
bool WizNumberFits(const char* number);
// Writes an own address into a field of the record; false, field left
// alone, when the number may not go there.
bool WizSetOwnAddress(const WizOwnAddress& address, const char* number1, const char* number2, char* field,
                      size_t size);
