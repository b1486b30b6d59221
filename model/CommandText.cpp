#include "model/CommandText.h"

bool IsSafeCommandText(const char* text) {
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        if (*p <= 0x20 || *p >= 0x7F || *p == '#' || *p == ';') return false;
    }
    return true;
}
