/*
 * Holds the settings record of one adapter port and the lookups that tie each numbered setting to
 * the member that stores it. The constructor zeroes the speed-dial and own-number buffers, then
 * resets every numbered setting by passing a blank dump line for each code through ParseDumpLine.
 * FieldOf, NumberField and TextField go through the same table row and ValueOf as the parsers and
 * formatters, so they return the storage those read and write.
 */
#include "model/AnaSetting.h"

#include <cstring>

#include "platform/text/Cp932.h"

void CopyText(char* dest, size_t size, const char* src) {
    // With no room even for the terminating NUL, dest is left untouched.
    if (size == 0) return;
    // n is a byte count of at most size-1 that ends on a character boundary, so dest[n] is always
    // inside the buffer.
    const size_t n = platform::Cp932WholePrefix(src, size - 1);
    std::memcpy(dest, src, n);
    dest[n] = '\0';
}

CAnaSetting::CAnaSetting() {
    std::memset(m_anaTansyukuNo, 0, sizeof m_anaTansyukuNo);
    std::memset(m_anaDialNo, 0, sizeof m_anaDialNo);
    std::memset(m_anaSubDialNo, 0, sizeof m_anaSubDialNo);
    // Set before InitFromCodeTable because ParseDumpLine reads port 1's code from column 0, where
    // the blank lines put it.
    m_nPort = 1;
    m_nCallBackOnValue = 1;
    InitFromCodeTable();
}

void CAnaSetting::InitFromCodeTable() {
    char line[31];
    for (int n = 0; n < kSettingCount; ++n) {
        // The line is the four code bytes at columns 0–3 and spaces up to column 29, so the value
        // columns read as empty: text fields are cleared, except that rows marked as addresses get
        // a lone '*'.
        std::memcpy(line, SettingCodeTable[n], 4);
        std::memset(line + 4, ' ', 26);
        line[30] = '\0';
        ParseDumpLine(line);
    }
}

bool CAnaSetting::HasSelfAddress() const { return m_anaGenteiTyakusinn[0] != '\0'; }

CAnaSetting::Field CAnaSetting::ValueOf(const SettingRow& row) const {
    if (!row.field.in) return Field{};
    // The row's reader takes a mutable record; the const accessors hand out only const pointers.
    return row.field.in(const_cast<CAnaSetting&>(*this));
}

CAnaSetting::Field CAnaSetting::FieldOf(int nSetting) {
    const SettingRow* row = SettingRowOf(nSetting);
    // Marked-address rows share storage with settings 18 and 19, so FieldOf reports no field for
    // them.
    if (!row || row->Has(kMarkedAddress)) return Field{};
    return ValueOf(*row);
}

const int* CAnaSetting::NumberField(int nSetting) const {
    return const_cast<CAnaSetting*>(this)->FieldOf(nSetting).number;
}

const char* CAnaSetting::TextField(int nSetting) const {
    return const_cast<CAnaSetting*>(this)->FieldOf(nSetting).text;
}
