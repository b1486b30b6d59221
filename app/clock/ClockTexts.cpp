/*
 * Turns the clock dialogs' texts into numbers and numbers into two-digit texts.
 */
#include "app/clock/ClockTexts.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int kLargest = 99999;

}  // namespace

int LeadingNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    int value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Checking the cap after each digit keeps value * 10 + 9 within int; "123456" stops at
        // 123456 and returns 99999.
        if (value > kLargest) return kLargest;
    }
    return value;
}

std::string TwoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

std::string TwoCharsAt(const char* text, size_t at) {
    const size_t length = std::strlen(text);
    if (at >= length) return {};
    // At 3 of "0730" this gives "0".
    return std::string(text + at, length - at < 2 ? length - at : 2);
}
