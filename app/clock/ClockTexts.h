#pragma once
// Number texts of the clock and alarm dialogs.
#include <string>
#include <string_view>

// The value of the digits at the start of text (after leading spaces); 0
// when it starts with none. Capped at 99999 so that no text overflows.
int LeadingNumber(std::string_view text);

// "%02d" of value.
std::string TwoDigits(int value);

// Characters [at, at + 2) of text, or what of them it has.
std::string TwoCharsAt(const char* text, size_t at);
