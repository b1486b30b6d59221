// The parsers of the adapter's replies (the settings dump, the speed-dial
// lists and the clock line) and of a settings file's values.
#include <algorithm>
#include <cstring>
#include <string>

#include "model/AnaSetting.h"
#include "model/Decimal.h"
#include "model/SettingTables.h"

namespace {

// Columns [first, first + count) of the line, cut at the end of the line.
std::string Columns(const char* line, size_t length, size_t first, size_t count) {
    // A first column beyond the end gives an empty text; with length 10, first 6 and count 19,
    // four bytes are returned.
    if (first >= length) return {};
    return std::string(line + first, std::min(count, length - first));
}

std::string CutAtSpace(std::string text) {
    size_t space = text.find(' ');
    if (space != std::string::npos) text.resize(space);
    return text;
}

}  // namespace

void CAnaSetting::ParseDumpLine(const char* line) {
    for (int n = 0; n < kSettingCount; ++n) ParseDumpLine(n, line);
}

void CAnaSetting::ParseDumpLine(int nSetting, const char* line) {
    const SettingRow* row = SettingRowOf(nSetting);
    if (!row) return;
    const size_t length = std::strlen(line);
    // A dump line carries port 1 in columns 0–29 and port 2 from column 30: the code in four
    // columns, the value from column 6 for up to 19 columns, cut at its first space.
    const size_t half = m_nPort == 1 ? 0 : 30;
    std::string code = Columns(line, length, half, 4);
    // A line too short for the code, or with another code, leaves this row's field as it was.
    if (code.size() < 4 || std::memcmp(code.data(), row->code, 4) != 0) return;
    std::string value = CutAtSpace(Columns(line, length, half + 6, 19));

    Field field = ValueOf(*row);
    if (field.number) {
        ParseDecimal(value.c_str(), field.number);
        // The reported kind of callback is the one switching it on picks.
        if (field.number == &m_anaCallBack) m_nCallBackOnValue = *field.number == 2 ? 2 : 1;
    } else if (field.text) {
        // Rows marked as addresses keep their value behind a '*' in the buffer of setting 18 or
        // 19.
        if (row->Has(kMarkedAddress)) value = "*" + value;
        CopyText(field.text, field.size, value.c_str());
    }
}

void CAnaSetting::ParseSpeedDialLine(const char* line) {
    const size_t length = std::strlen(line);
    // Lines of 30 bytes or fewer, lines starting with a space, and any line containing "AT" or
    // "OK" are skipped.
    if (length <= 30 || line[0] == ' ') return;
    if (std::strstr(line, "AT") || std::strstr(line, "OK")) return;
    // Each line holds two entries, at columns 0 and 28: a two-digit slot number, then the dial
    // number from three columns on, up to 21 columns and cut at a space.
    const size_t entries[2] = {0, 28};
    for (size_t first : entries) {
        int slot = 0;
        ParseDecimal(Columns(line, length, first, 2).c_str(), &slot);
        std::string dial = CutAtSpace(Columns(line, length, first + 3, 21));
        // A slot number outside the speed-dial list drops that entry.
        if (slot >= 0 && slot < kSpeedDialSlotCount) {
            CopyText(m_anaTansyukuNo[slot], sizeof m_anaTansyukuNo[slot], dial.c_str());
        }
    }
}

void CAnaSetting::ParseDateLine(const char* line) {
    // Only column 2 is checked; "26-12-16 14:35" keeps the pairs at columns 0, 3, 6, 9 and 12 and
    // stores "2612161435".
    if (std::strlen(line) < 14 || line[2] != '-') return;
    const size_t fields[5] = {0, 3, 6, 9, 12};
    char digits[11];
    for (int i = 0; i < 5; ++i) {
        digits[i * 2] = line[fields[i]];
        digits[i * 2 + 1] = line[fields[i] + 1];
    }
    digits[10] = '\0';
    CopyText(m_anaSetTime, sizeof m_anaSetTime, digits);
}

bool CAnaSetting::ParseFileValue(int nSetting, std::string_view text) {
    if (!IsStoredSetting(nSetting)) return false;
    Field field = FieldOf(nSetting);
    int number = 0;
    // FileValueRefusal both checks the text and yields the number, so a refused value leaves the
    // field untouched.
    if (FileValueRefusal(nSetting, text, &number) != ValueRefusal::None) return false;
    if (field.number) *field.number = number;
    if (field.text) CopyText(field.text, field.size, std::string(text).c_str());
    return true;
}
