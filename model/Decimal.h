#pragma once
#include <string>

// Reads a signed decimal integer from the start of a text: leading spaces,
// an optional sign, then digits up to the first other character. Returns
// false (and 0) when no digit follows. Values beyond the int range saturate.
bool ParseDecimal(const char* text, int* value);

// True when the whole text is one decimal integer within the int range:
// spaces around it and a sign allowed, nothing else. `value` is set only
// then.
bool ParseWholeDecimal(const char* text, int* value);

// True when `text` is a whole decimal number, digits only (no sign, no
// blanks), within [min, max]; `value` is set only then. For numbers a person
// types on a command line.
bool ParseWholeNumber(const std::string& text, int min, int max, int* value);
