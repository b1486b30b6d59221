#pragma once
// Reads a signed decimal integer from the start of a text: leading spaces,
// an optional sign, then digits up to the first other character. Returns
// false (and 0) when no digit follows. Values beyond the int range saturate.
bool ParseDecimal(const char* text, int* value);
