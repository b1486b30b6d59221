/*
 * Checks conversions between UTF-8 and CP932. Each table pair must convert exactly in both
 * directions. Undecodable input becomes a replacement character while neighbouring characters
 * survive, and Cp932Literal returns one stored pointer per literal text.
 */
#include <gtest/gtest.h>

#include "platform/text/Cp932.h"

TEST(Cp932, RoundTripsJapaneseAndKeepsTheBackslash) {
    const struct {
        const char* utf8;
        const char* cp932;
    } cases[] = {
        {"AT\\T1", "AT\\T1"},
        {"表", "\x95\x5C"},        // trail byte 0x5C
        {"ソ", "\x83\x5C"},
        {"～", "\x81\x60"},        // the wave dash as Windows writes it
        {"ｸｲﾙﾓ", "\xB8\xB2\xD9\xD3"},
        {"：", "\x81\x46"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::Utf8ToCp932(c.utf8), c.cp932) << c.utf8;
        EXPECT_EQ(platform::Cp932ToUtf8(c.cp932), c.utf8) << c.utf8;
    }
}

TEST(Cp932, BadBytesBecomeReplacementsWithoutLosingTheRest) {
    // A lead byte at the end of input with no trail byte becomes one U+FFFD, written in UTF-8 as
    // EF BF BD.
    EXPECT_EQ(platform::Cp932ToUtf8("A\x81"), "A\xEF\xBF\xBD");
    EXPECT_EQ(platform::Cp932ToUtf8("A\xA0Z"), "A\xEF\xBF\xBDZ");
    // All four bytes of the one character collapse into a single '?', and the Z after it is kept.
    EXPECT_EQ(platform::Utf8ToCp932("A\xF0\x9F\x98\x80Z"), "A?Z");  // no CP932 form
    // The literal is split because a hex escape would otherwise absorb the following A as another
    // hex digit.
    EXPECT_EQ(platform::Cp932ToUtf32("\x95\x5C" "A"), std::u32string(U"表A"));
}

TEST(Cp932, LiteralsAreConvertedOnceAndStay) {
    const char* a = platform::Cp932Literal("検出");
    const char* b = platform::Cp932Literal("検出");
    // Compares pointers, so the second call must return the same converted storage as the first.
    EXPECT_EQ(a, b);
    EXPECT_STREQ(a, "\x8C\x9F\x8F\x6F");
}
