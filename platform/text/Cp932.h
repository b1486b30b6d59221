#pragma once
// Conversion between the program's Shift-JIS (code page 932) bytes and Unicode.
// Uses glibc iconv "CP932", which keeps 0x5C as the backslash and maps the
// wave dash the way Windows does. Bytes that do not convert become U+FFFD
// (to Unicode) or '?' (to CP932); nothing throws.
#include <string>
#include <string_view>

namespace platform {

std::string Cp932ToUtf8(std::string_view cp932);
std::string Utf8ToCp932(std::string_view utf8);
std::u32string Cp932ToUtf32(std::string_view cp932);

// The mark shown for one character that CP932 cannot hold (〓).
inline constexpr const char* kCp932ReplacementMark = "\x81\xAC";
// UTF-8 to CP932 leaving out what CP932 cannot hold; *dropped counts the
// characters left out.
std::string Utf8ToCp932Dropping(std::string_view utf8, size_t* dropped);
// UTF-8 to CP932 with one replacement mark per character CP932 cannot hold.
std::string Utf8ToCp932Marked(std::string_view utf8);
bool IsUtf8(std::string_view text);
// The CP932 bytes of one Unicode character; empty when CP932 has none.
std::string Cp932OfChar(char32_t c);
// CP932 text with the full-width forms of ASCII characters (０, Ａ, －, （),
// the ideographic space and the dashes (‐, ―, −, ー, ｰ) as the ASCII
// character they stand for; everything else as it is.
std::string AsciiFolded(std::string_view cp932);

// True when byte b starts a two-byte CP932 character.
inline bool IsCp932LeadByte(unsigned char b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// Whole characters: a lead byte with a byte after it is one two-byte
// character; anything else, a lead byte at the very end included, is one
// byte. Cutting, stepping and comparing text go by these, never between the
// two bytes of a character.

// Bytes of the character that starts at text[at] (at < text.size()).
size_t Cp932CharLength(std::string_view text, size_t at);
// The same for text that need not be CP932 at all, such as a file name from
// the system: a lead byte makes a two-byte character only when the byte
// after it can end one (0x40-0x7E, 0x80-0xFC), so a separator or dot after
// a stray lead byte stays a character of its own.
size_t Cp932CharLengthChecked(std::string_view text, size_t at);
// The length of the longest prefix of at most maxBytes bytes that ends on a
// whole character.
size_t Cp932WholePrefix(std::string_view text, size_t maxBytes);
// Orders texts character by character, ASCII letters folded to lower case,
// two-byte characters by their bytes: <0, 0 or >0.
int Cp932CompareNoCase(std::string_view a, std::string_view b);
// True when text begins with prefix, compared as Cp932CompareNoCase does,
// and prefix ends on a whole character of text.
bool Cp932StartsWithNoCase(std::string_view text, std::string_view prefix);

// The CP932 form of a UTF-8 literal, converted once and kept for the life of
// the process. For the program's own fixed texts only.
const char* Cp932Literal(const char* utf8);

}  // namespace platform
