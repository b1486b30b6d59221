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
    EXPECT_EQ(platform::Cp932ToUtf8("A\x81"), "A\xEF\xBF\xBD");
    EXPECT_EQ(platform::Cp932ToUtf8("A\xA0Z"), "A\xEF\xBF\xBDZ");
    EXPECT_EQ(platform::Utf8ToCp932("A\xF0\x9F\x98\x80Z"), "A?Z");  // no CP932 form
    // A broken UTF-8 sequence is one bad character; what follows it is kept.
    EXPECT_EQ(platform::Utf8ToCp932("A\xE8" "BC"), "A?BC");
    EXPECT_EQ(platform::Utf8ToCp932("A\xE8\xA1" "B"), "A?B");
    EXPECT_EQ(platform::Utf8ToCp932("\xC0\x80" "Z"), "??Z");  // an overlong form: two bad bytes
    EXPECT_EQ(platform::Cp932ToUtf32("\x95\x5C" "A"), std::u32string(U"表A"));
}

TEST(Cp932, LiteralsAreConvertedOnceAndStay) {
    const char* a = platform::Cp932Literal("検出");
    const char* b = platform::Cp932Literal("検出");
    EXPECT_EQ(a, b);
    EXPECT_STREQ(a, "\x8C\x9F\x8F\x6F");
}

TEST(Cp932, WholeCharactersAreNeverSplit) {
    // "表" has the trail byte 0x5C, which alone would be a backslash.
    const std::string text = "A\x95\x5C" "B";
    const struct {
        size_t maxBytes;
        size_t prefix;
    } cuts[] = {{0, 0}, {1, 1}, {2, 1}, {3, 3}, {4, 4}, {99, 4}};
    for (const auto& c : cuts) EXPECT_EQ(platform::Cp932WholePrefix(text, c.maxBytes), c.prefix) << c.maxBytes;
    EXPECT_EQ(platform::Cp932CharLength(text, 1), 2u);
    EXPECT_EQ(platform::Cp932CharLength(text, 3), 1u);
    // A lead byte at the very end stands alone.
    EXPECT_EQ(platform::Cp932CharLength("A\x95", 1), 1u);
    EXPECT_EQ(platform::Cp932WholePrefix("A\x95", 2), 2u);
}

TEST(Cp932, CheckedLengthPairsALeadByteOnlyWithATrailByte) {
    const struct {
        const char* text;
        size_t length;
    } cases[] = {
        {"\x95\x5C", 2},      // "表": a trail byte that alone would be a backslash
        {"\x81\x40", 2},      // lowest trail byte
        {"\x81\xFC", 2},      // highest trail byte
        {"\x81\x7F", 1},      // DEL cannot end a character
        {"\x8B.apd", 1},       // the end of a UTF-8 "か" before the dot
        {"\x81;", 1},          // a separator after a stray lead byte
        {"\x81", 1},           // a lead byte at the very end
        {"A\x81\x40", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::Cp932CharLengthChecked(c.text, 0), c.length) << c.text;
}

TEST(Cp932, ComparisonFoldsAsciiLettersOnly) {
    const struct {
        const char* a;
        const char* b;
        int order;
    } cases[] = {
        {"quilmo", "QUILMO", 0},
        {"_", "a", -1},             // letters fold to lower case: '_' sorts before 'a'
        {"\x82\x60", "\x82\x81", -1},  // "Ａ" and "ａ" are different characters
        {"\x95\x5C", "\x95\x7C", -1},  // trail bytes are never folded
        {"ab", "abc", -1},
        {"\x95\x5C", "\x95", 1},
    };
    for (const auto& c : cases) {
        const int got = platform::Cp932CompareNoCase(c.a, c.b);
        EXPECT_EQ((got > 0) - (got < 0), c.order) << c.a << " / " << c.b;
        const int back = platform::Cp932CompareNoCase(c.b, c.a);
        EXPECT_EQ((back > 0) - (back < 0), -c.order) << c.b << " / " << c.a;
    }
    EXPECT_TRUE(platform::Cp932StartsWithNoCase("Tel\x95\x5C", "TEL"));
    EXPECT_TRUE(platform::Cp932StartsWithNoCase("Tel\x95\x5C", "tel\x95\x5C"));
    EXPECT_FALSE(platform::Cp932StartsWithNoCase("Tel\x95\x5C", "tel\x95"));  // half a character
    EXPECT_FALSE(platform::Cp932StartsWithNoCase("Te", "tel"));
}

TEST(Cp932, AsciiFoldedTakesFullWidthFormsSpacesAndDashesAsAscii) {
    using platform::AsciiFolded;
    using platform::Utf8ToCp932;
    EXPECT_EQ(AsciiFolded(Utf8ToCp932("０３－１２（Ａ）．＊　ー‐―ｰ")), "03-12(A).* ----");
    EXPECT_EQ(AsciiFolded(Utf8ToCp932("表ｶ03〓")), Utf8ToCp932("表ｶ03〓"));
    EXPECT_EQ(AsciiFolded(""), "");
    EXPECT_EQ(AsciiFolded("\x82"), "\x82");  // a lead byte cut off at the end
}
