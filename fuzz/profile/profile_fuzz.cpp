// Arbitrary profile files: lookups, and a write that must keep every other
// line of the file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/profile/PrivateProfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    platform::ProfileDocument doc;
    doc.Parse(text);
    std::string value;
    doc.Get("TEL1", "No00", &value);
    doc.Get("Quilmo", "DialNo", &value);
    doc.Set("Quilmo", "DialNo", "0312345678");
    if (doc.Get("quilmo", "dialno", "") != "0312345678") __builtin_trap();
    // Parsing what was written gives the same document again.
    platform::ProfileDocument again;
    again.Parse(doc.ToText());
    if (again.ToText() != doc.ToText()) __builtin_trap();
    return 0;
}
