#pragma once
// Test helpers: CP932 texts from UTF-8 literals, and lines built column by column.
#include <string>

#include "platform/text/Cp932.h"

inline std::string Sjis(const char* utf8) { return platform::Utf8ToCp932(utf8); }

// Places `text` at column `at` of `line`, padding with spaces.
inline std::string& Put(std::string& line, size_t at, const std::string& text) {
    if (line.size() < at + text.size()) line.resize(at + text.size(), ' ');
    line.replace(at, text.size(), text);
    return line;
}

// A settings dump line: TEL1 code and value on the left, TEL2's on the right.
inline std::string DumpLine(const std::string& code1, const std::string& value1, const std::string& code2,
                            const std::string& value2) {
    std::string line;
    Put(line, 0, code1);
    Put(line, 6, value1);
    if (!code2.empty() || !value2.empty()) {
        Put(line, 30, code2);
        Put(line, 36, value2);
    }
    return line;
}
