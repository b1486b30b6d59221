/*
 * Builds the adapter's information lines from its state by padding fields to fixed columns, so
 * each line's layout depends only on the widths set here and in the setting table. The dump and
 * the speed-dial list pair two values per line, and the clock line prints the broken-down fields
 * of a time that is already local.
 */
#include "tools/tasim/ReplyText.h"

#include <cstdio>
#include <ctime>

namespace tasim {
namespace {

constexpr size_t kDumpHalfWidth = 30;  // code 4, separator 2, value 19, gap 5

// Pads with spaces up to `width` but never cuts, so a longer text pushes every later column to the
// right.
std::string Padded(std::string_view text, size_t width) {
    std::string out(text);
    if (out.size() < width) out.append(width - out.size(), ' ');
    return out;
}

// An own address or subaddress carrying the "*" marker is reported under
// the code with a second "*", the value without it.
std::string DumpHalf(const SettingSpec& spec, const std::string& value) {
    std::string code(spec.code);
    std::string shown = value;
    if (spec.textRule == TextRule::MarkedDigits && value.starts_with('*')) {
        code += '*';
        shown = value.substr(1);
    }
    return Padded(code, 4) + ": " + Padded(shown, kMaxValueLength);
}

}  // namespace

std::vector<std::string> FormatSettingsDump(const AdapterState& state) {
    std::vector<std::string> lines;
    for (const SettingSpec& spec : SettingSpecs()) {
        // Settings without a code and the value-less end command get no dump line.
        if (spec.code.empty() || spec.form == ValueForm::CodeAlone) continue;
        std::string left = DumpHalf(spec, state.ports[0].values[spec.number]);
        std::string right = DumpHalf(spec, state.ports[1].values[spec.number]);
        lines.push_back(Padded(left, kDumpHalfWidth) + right);
    }
    return lines;
}

std::vector<std::string> FormatSpeedDialList(const PortState& port) {
    std::vector<std::string> lines;
    constexpr int kRows = kSpeedDialSlots / 2;
    for (int row = 0; row < kRows; ++row) {
        char first[16];
        char second[16];
        // Row 0 pairs slot 00 with slot 20; the trailing space is what puts the number at column
        // 3.
        std::snprintf(first, sizeof first, "%02d ", row);
        std::snprintf(second, sizeof second, "%02d ", row + kRows);
        lines.push_back(first + Padded(port.speedDial[row], kMaxDialLength) + "    " + second +
                        Padded(port.speedDial[row + kRows], kMaxDialLength));
    }
    return lines;
}

std::string FormatClockLine(int64_t localSeconds) {
    time_t t = static_cast<time_t>(localSeconds);
    tm parts{};
    // gmtime_r is used because the seconds are already local; converting with localtime would
    // apply the time zone a second time.
    gmtime_r(&t, &parts);
    char text[32];
    std::snprintf(text, sizeof text, "%02d-%02d-%02d %02d:%02d", parts.tm_year % 100, parts.tm_mon + 1,
                  parts.tm_mday, parts.tm_hour, parts.tm_min);
    return text;
}

}  // namespace tasim
