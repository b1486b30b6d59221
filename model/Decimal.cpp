/*
 * Three readers of decimal integers, each stricter than the last: a read of a leading prefix that
 * saturates, a read of the whole text that refuses overflow, and a read of digits only within a
 * range the caller gives.
 */
#include "model/Decimal.h"

#include <charconv>
#include <climits>

bool ParseDecimal(const char* text, int* value) {
    const char* p = text;
    while (*p == ' ') ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = (*p++ == '-');
    long long result = 0;
    bool any = false;
    for (; *p >= '0' && *p <= '9'; ++p) {
        any = true;
        // Digits stop being added once the magnitude passes INT_MAX + 1, so the long long cannot
        // overflow: "99999999999" stops at 9999999999 and then clamps to INT_MAX.
        if (result <= static_cast<long long>(INT_MAX) + 1) result = result * 10 + (*p - '0');
    }
    if (negative) result = -result;
    if (result > INT_MAX) result = INT_MAX;
    if (result < INT_MIN) result = INT_MIN;
    *value = any ? static_cast<int>(result) : 0;
    return any;
}

bool ParseWholeDecimal(const char* text, int* value) {
    const char* p = text;
    while (*p == ' ') ++p;
    const bool negative = *p == '-';
    if (*p == '+' || *p == '-') ++p;
    long long result = 0;
    const char* digits = p;
    for (; *p >= '0' && *p <= '9'; ++p) {
        result = result * 10 + (*p - '0');
        // Checked after each digit. 2147483648 still passes here so that a leading '-' can make
        // INT_MIN; without the sign it is refused further down.
        if (result > static_cast<long long>(INT_MAX) + 1) return false;
    }
    if (p == digits) return false;
    while (*p == ' ') ++p;
    if (*p != '\0') return false;
    if (negative) result = -result;
    if (result > INT_MAX || result < INT_MIN) return false;
    *value = static_cast<int>(result);
    return true;
}

bool ParseWholeNumber(const std::string& text, int min, int max, int* value) {
    // Signs and blanks are refused here, before from_chars could take a leading '-'; a value too
    // large for int makes from_chars fail.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    int number = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (ec != std::errc() || end != text.data() + text.size() || number < min || number > max) return false;
    *value = number;
    return true;
}
