#include <gtest/gtest.h>

#include <string>

#include "platform/text/Utf8.h"

namespace {

using platform::DecodeUtf8;

TEST(Utf8, DecodesTheShortestFormsAndNothingElse) {
    const struct {
        std::string text;
        char32_t code;
        size_t length;
        bool valid;
    } cases[] = {
        {"A", U'A', 1, true},
        {std::string("\0", 1), 0, 1, true},
        {"\xC3\xA9x", U'é', 2, true},
        {"\xE8\xA1\xA8", U'表', 3, true},
        {"\xF0\x9F\x98\x80", 0x1F600, 4, true},
        {"\xF4\x8F\xBF\xBF", 0x10FFFF, 4, true},
        {"\xED\x9F\xBF", 0xD7FF, 3, true},
        {"\xEE\x80\x80", 0xE000, 3, true},
        // A stray continuation byte, and lead bytes no valid text has.
        {"\x80", 0, 1, false},
        {"\xBF" "A", 0, 1, false},
        {"\xC0\x80", 0, 1, false},  // overlong NUL
        {"\xC1\xBF", 0, 1, false},
        {"\xF5\x80\x80\x80", 0, 1, false},
        {"\xFF", 0, 1, false},
        // Overlong, surrogate and past U+10FFFF: the lead byte alone is bad.
        {"\xE0\x9F\xBF", 0, 1, false},
        {"\xF0\x8F\xBF\xBF", 0, 1, false},
        {"\xED\xA0\x80", 0, 1, false},  // U+D800
        {"\xED\xBF\xBF", 0, 1, false},  // U+DFFF
        {"\xF4\x90\x80\x80", 0, 1, false},
        // Broken off: the start that fits is one bad character, the rest stays.
        {"\xE8\xA1" "A", 0, 2, false},
        {"\xE8" "AB", 0, 1, false},
        {"\xF0\x9F\x98", 0, 3, false},  // truncated at the end
        {"\xC3", 0, 1, false},
        {"\xF0\x9F\x98" "A", 0, 3, false},
    };
    for (const auto& c : cases) {
        const platform::Utf8Char got = DecodeUtf8(c.text);
        EXPECT_EQ(got.valid, c.valid) << c.text;
        EXPECT_EQ(got.length, c.length) << c.text;
        if (c.valid) {
            EXPECT_EQ(got.code, c.code) << c.text;
        }
    }
    EXPECT_EQ(DecodeUtf8("").length, 0u);
}

}  // namespace
