// The texts formed from one setting: its write command, its settings-list
// line and its member-name line.
#include <cstdio>
#include <string>

#include "model/AnaSetting.h"
#include "platform/text/Cp932.h"

namespace {

// The code column is four bytes padded with spaces; a code "12  " gives "12".
std::string CodeWithoutSpaces(int nSetting) {
    std::string code(SettingCodeTable[nSetting], 4);
    size_t space = code.find(' ');
    if (space != std::string::npos) code.resize(space);
    return code;
}

}  // namespace

void CAnaSetting::FormatCommand(int nSetting, char* text) const {
    text[0] = '\0';
    // A setting without a code gets an empty command.
    if (HasBlankCode(nSetting)) return;
    const std::string code = CodeWithoutSpaces(nSetting);
    switch (SettingValueForm(nSetting)) {
        case ValueForm::Number:
            // For example, port 2, code "12" and value 3 give "AT\T2/123".
            std::snprintf(text, kTextBufferSize, "AT\\T%d/%s%d", m_nPort, code.c_str(), *NumberField(nSetting));
            break;
        case ValueForm::Text:
            std::snprintf(text, kTextBufferSize, "AT\\T%d/%s%s", m_nPort, code.c_str(), TextField(nSetting));
            break;
        case ValueForm::TextHash:
            // The text is closed with '#', as in "AT\T1/<code><text>#".
            std::snprintf(text, kTextBufferSize, "AT\\T%d/%s%s#", m_nPort, code.c_str(), TextField(nSetting));
            break;
        case ValueForm::CodeAlone:
            std::snprintf(text, kTextBufferSize, "AT\\T%d/%s", m_nPort, code.c_str());
            break;
        case ValueForm::NoCommand:
            break;
    }
}

// A slot outside the list gives an empty command.
void CAnaSetting::FormatSpeedDialCommand(int nSlot, char* text) const {
    text[0] = '\0';
    if (nSlot < 0 || nSlot >= kSpeedDialSlotCount) return;
    // The slot is two digits; slot 5 holding "0312" on port 1 gives "AT\T1/0*050312#".
    std::snprintf(text, kTextBufferSize, "AT\\T%d/0*%02d%s#", m_nPort, nSlot, m_anaTansyukuNo[nSlot]);
}

void CAnaSetting::FormatDisplayLine(int nSetting, char* text) const {
    text[0] = '\0';
    if (!IsInSettingsList(nSetting)) return;
    const char* colon = platform::Cp932Literal("：");
    if (IsTextSetting(nSetting)) {
        // The name is right-aligned in 21 columns and followed by the CP932 full-width colon.
        std::snprintf(text, kTextBufferSize, "%21s%s%s", SettingNameTable[nSetting], colon, TextField(nSetting));
    } else {
        std::snprintf(text, kTextBufferSize, "%21s%s%d", SettingNameTable[nSetting], colon, *NumberField(nSetting));
    }
}

void CAnaSetting::FormatDumpText(int nSetting, char* text) const {
    text[0] = '\0';
    const SettingRow* row = SettingRowOf(nSetting);
    // Goes through ValueOf rather than FieldOf, so rows 38 and 39 show the address fields of 18
    // and 19, with the '*' that ParseDumpLine puts in front.
    if (!row || !row->Has(kInValueList)) return;
    const Field field = ValueOf(*row);
    if (field.text) {
        std::snprintf(text, kTextBufferSize, "%s : %s", row->field.member, field.text);
    } else if (field.number) {
        std::snprintf(text, kTextBufferSize, "%s : %d", row->field.member, *field.number);
    }
}

void CAnaSetting::FormatFileValue(int nSetting, char* text) const {
    if (!IsStoredSetting(nSetting)) {
        // A setting that is not stored still gets a value, the marker, so a caller can write every
        // row.
        std::snprintf(text, kTextBufferSize, "++++++++");
    } else if (IsTextSetting(nSetting)) {
        std::snprintf(text, kTextBufferSize, "%s", TextField(nSetting));
    } else {
        std::snprintf(text, kTextBufferSize, "%d", *NumberField(nSetting));
    }
}
