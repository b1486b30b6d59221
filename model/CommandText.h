#pragma once
// Texts that go into an AT command line after its code: telephone numbers,
// codes and dial strings. They come from files and the user, so they may not
// carry anything that ends the value or the line early or starts another
// command: no control character, no space, no "#" and no ";".
bool IsSafeCommandText(const char* text);
// The single-byte characters IsSafeCommandText lets through, as a
// zero-terminated list for the edits whose text goes into a command.
const char* CommandTextChars();

// What the number edits take: the digits of a telephone number (and "*" in
// a dial string), and the separators people write in one, which the edits
// leave out.
inline constexpr const char* kDigitChars = "0123456789";
inline constexpr const char* kDialChars = "0123456789*";
inline constexpr const char* kNumberSeparators = " -().[]";
