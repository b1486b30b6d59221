#pragma once
// Helpers shared by the simulator's tests: talking to an engine line by
// line, and reading dump and list columns the way the program reads them.
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "tools/tasim/Engine.h"

namespace tasim::test {

// Sends one command line (CR appended) and returns every byte of the reply.
inline std::string Send(Engine& engine, std::string_view line) {
    engine.OnHostBytes(std::string(line) + "\r");
    std::string bytes;
    for (const OutputChunk& chunk : engine.TakeOutput()) bytes += chunk.bytes;
    return bytes;
}

// The reply lines between the command's echo and the final result, without
// empty lines.
inline std::vector<std::string> InfoLines(const std::string& reply) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < reply.size()) {
        size_t end = reply.find("\r\n", start);
        if (end == std::string::npos) break;
        std::string line = reply.substr(start, end - start);
        start = end + 2;
        if (!line.empty() && line != "OK" && line.find('\r') == std::string::npos) lines.push_back(line);
    }
    return lines;
}

// Columns [first, first + width) of a line, cut at the end of the line.
inline std::string Columns(const std::string& line, size_t first, size_t width) {
    if (first >= line.size()) return {};
    return line.substr(first, width);
}

// A value column as the program takes it: up to the first space.
inline std::string ValueColumns(const std::string& line, size_t first, size_t width) {
    std::string value = Columns(line, first, width);
    return value.substr(0, value.find(' '));
}

struct DumpEntry {
    std::string code;  // four columns, spaces kept
    std::string value;
};

// The half of a dump line that belongs to port 0 (TEL1) or 1 (TEL2).
inline DumpEntry DumpHalf(const std::string& line, int port) {
    size_t base = port == 0 ? 0 : 30;
    return DumpEntry{Columns(line, base, 4), ValueColumns(line, base + 6, 19)};
}

// The value reported for a padded code on one port; "<absent>" when no line has it.
inline std::string DumpValue(const std::vector<std::string>& dump, int port, std::string_view paddedCode) {
    for (const std::string& line : dump) {
        DumpEntry entry = DumpHalf(line, port);
        if (entry.code == paddedCode) return entry.value;
    }
    return "<absent>";
}

// A test name made of the case's index and the letters and digits of its text.
inline std::string CaseName(size_t index, std::string_view text) {
    std::string name = "c" + std::to_string(index) + "_";
    for (char c : text) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

}  // namespace tasim::test
