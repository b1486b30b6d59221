/*
 * Checks command text byte by byte, and builds once the list of single bytes that check accepts.
 */
#include "model/CommandText.h"

#include <string>

bool IsSafeCommandText(const char* text) {
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        // Space, control bytes and every byte from 0x7F up fail, so CP932 double-byte text is
        // refused; an empty text passes.
        if (*p <= 0x20 || *p >= 0x7F || *p == '#' || *p == ';') return false;
    }
    return true;
}

const char* CommandTextChars() {
    static const std::string chars = [] {
        std::string list;
        // Each byte from 1 to 255 is tried alone, which leaves the printable ASCII characters
        // other than '#' and ';'.
        for (int c = 1; c < 0x100; ++c) {
            const char one[2] = {static_cast<char>(c), '\0'};
            if (IsSafeCommandText(one)) list += one[0];
        }
        return list;
    }();
    return chars.c_str();
}
