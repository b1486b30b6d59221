/*
 * Checks the two text helpers of the clock dialogs: LeadingNumber takes leading digits after
 * spaces, with no sign and capped at 99999. TwoCharsAt returns up to two characters, fewer near
 * the end.
 */
#include <gtest/gtest.h>

#include "app/clock/ClockTexts.h"

TEST(ClockTexts, LeadingNumberReadsOnlyTheDigitsAtTheStart) {
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"07", 7}, {"  12", 12}, {"9x", 9}, {"x9", 0}, {"", 0}, {"-5", 0}, {"+5", 0}, {"99999999999", 99999},
    };
    for (const auto& c : cases) EXPECT_EQ(LeadingNumber(c.text), c.value) << c.text;
}

TEST(ClockTexts, TwoCharsAtTakesWhatTheTextHas) {
    EXPECT_EQ(TwoCharsAt("0730", 0), "07");
    EXPECT_EQ(TwoCharsAt("0730", 2), "30");
    EXPECT_EQ(TwoCharsAt("073", 2), "3");
    EXPECT_EQ(TwoCharsAt("07", 2), "");
    EXPECT_EQ(TwoCharsAt("", 8), "");
}
