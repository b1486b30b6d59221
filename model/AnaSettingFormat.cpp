// The texts formed from one setting: its write command, its settings-list
// line and its member-name line.
#include <cstdio>
#include <cstring>
#include <string>

#include "model/AnaSetting.h"
#include "platform/text/Cp932.h"

namespace {

std::string CodeWithoutSpaces(int nSetting) {
    std::string code(SettingCodeTable[nSetting], 4);
    size_t space = code.find(' ');
    if (space != std::string::npos) code.resize(space);
    return code;
}

bool IsTextSetting(int nSetting) {
    switch (nSetting) {
        case 6: case 8: case 11: case 12: case 14: case 18: case 19: case 34: case 35: return true;
        default: return false;
    }
}

const char* const kDumpFormats[kSettingCount] = {
    "m_anaCallBack : %d", "m_anaTyuukei : %d", "m_anaPrivateCall : %d",
    "m_anaSikibetuTyakusinn : %d", "m_anaGijiNariwake : %d", "m_anaMornningCall : %d",
    "m_anaMornningCallTime : %s", "m_anaTyakusinnTennsou : %d", "m_anaTyakusinnTennsouNo : %s",
    "m_anaTyakusinnCallCnt : %d", "m_anaTyakusinnTalkie : %d", "m_anaTyakusinnRemoteSetAdr : %s",
    "m_anaTyakusinnRemoteDelAdr : %s", "m_anaFreeTensou : %d", "m_anaOkkakeTennsouNo : %s",
    "m_anaTyakusinn : %d", "m_anaTuikaYobidasi : %d", "m_anaHassinnsyaNo : %d",
    "m_anaGenteiTyakusinn : %s", "m_anaGenteiSubAddress : %s", "m_anaKisyu : %d",
    "m_anaDialFinishTimer : %d", "m_anaHistory : %d", "m_anaFaxMukodou : %d", "m_anaHook : %d",
    nullptr, nullptr, nullptr,
    "m_anaInlineBell : %d", "m_anaLocalDisConnect : %d", "m_anaTalkVolume : %d",
    "m_anaBellFrequence : %d", "m_anaTonePalse : %d", "m_anaAlfaLcr : %d", "m_anaAlfaLcrNo : %s",
    "m_anaSetTime : %s", "m_anaLcdLight : %d", nullptr,
    "m_anaGenteiTyakusinn : %s", "m_anaGenteiSubAddress : %s",
};

}  // namespace

void CAnaSetting::FormatCommand(int nSetting, char* text) const {
    text[0] = '\0';
    if (HasBlankCode(nSetting)) return;
    const std::string code = CodeWithoutSpaces(nSetting);
    switch (SettingValueForm(nSetting)) {
        case ValueForm::Number:
            std::snprintf(text, kTextBufferSize, "AT\\T%d/%s%d", m_nPort, code.c_str(), *NumberField(nSetting));
            break;
        case ValueForm::Text:
            std::snprintf(text, kTextBufferSize, "AT\\T%d/%s%s", m_nPort, code.c_str(), TextField(nSetting));
            break;
        case ValueForm::TextHash:
            std::snprintf(text, kTextBufferSize, "AT\\T%d/%s%s#", m_nPort, code.c_str(), TextField(nSetting));
            break;
        case ValueForm::CodeAlone:
            std::snprintf(text, kTextBufferSize, "AT\\T%d/%s", m_nPort, code.c_str());
            break;
        case ValueForm::NoCommand:
            break;
    }
}

void CAnaSetting::FormatSpeedDialCommand(int nSlot, char* text) const {
    text[0] = '\0';
    if (nSlot < 0 || nSlot >= kSpeedDialSlotCount) return;
    std::snprintf(text, kTextBufferSize, "AT\\T%d/0*%02d%s#", m_nPort, nSlot, m_anaTansyukuNo[nSlot]);
}

void CAnaSetting::FormatDisplayLine(int nSetting, char* text) const {
    text[0] = '\0';
    if (HasBlankCode(nSetting)) return;
    if ((nSetting >= 25 && nSetting <= 27) || nSetting >= 37) return;
    const char* colon = platform::Cp932Literal("：");
    if (IsTextSetting(nSetting)) {
        std::snprintf(text, kTextBufferSize, "%21s%s%s", SettingNameTable[nSetting], colon, TextField(nSetting));
    } else {
        std::snprintf(text, kTextBufferSize, "%21s%s%d", SettingNameTable[nSetting], colon, *NumberField(nSetting));
    }
}

void CAnaSetting::FormatDumpText(int nSetting, char* text) const {
    text[0] = '\0';
    if (!IsSettingNumber(nSetting) || !kDumpFormats[nSetting]) return;
    const int source = nSetting >= 38 ? nSetting - 20 : nSetting;  // 38, 39 show 18, 19
    if (IsTextSetting(source)) {
        std::snprintf(text, kTextBufferSize, kDumpFormats[nSetting], TextField(source));
    } else {
        std::snprintf(text, kTextBufferSize, kDumpFormats[nSetting], *NumberField(source));
    }
}

void CAnaSetting::FormatFileValue(int nSetting, char* text) const {
    if (nSetting > 36 || HasBlankCode(nSetting)) {
        std::snprintf(text, kTextBufferSize, "++++++++");
    } else if (IsTextSetting(nSetting)) {
        std::snprintf(text, kTextBufferSize, "%s", TextField(nSetting));
    } else {
        std::snprintf(text, kTextBufferSize, "%d", *NumberField(nSetting));
    }
}
