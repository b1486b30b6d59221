#pragma once
// Reading UTF-8 one character at a time.
#include <cstddef>
#include <string_view>

namespace platform {

struct Utf8Char {
    char32_t code = 0;  // the code point of a valid character
    size_t length = 0;  // the bytes it takes
    bool valid = false;
};

// The character at the start of `text`. Valid is only the shortest form of
// a code point up to U+10FFFF that is no surrogate. Anything else is one bad
// character as long as the longest start of a valid sequence there (a lone
// byte, or a lead byte and the continuation bytes that fit it before the
// sequence breaks off or the text ends), so that a broken sequence never
// swallows the bytes after it. Empty text gives length 0.
Utf8Char DecodeUtf8(std::string_view text);

}  // namespace platform
