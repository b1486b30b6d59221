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

// True when byte b starts a two-byte CP932 character.
inline bool IsCp932LeadByte(unsigned char b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

}  // namespace platform

namespace platform {

// The CP932 form of a UTF-8 literal, converted once and kept for the life of
// the process. For the program's own fixed texts only.
const char* Cp932Literal(const char* utf8);

}  // namespace platform
