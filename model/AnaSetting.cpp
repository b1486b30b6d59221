#include "model/AnaSetting.h"

#include <cstring>

CAnaSetting g_anaSetting[2];

void CopyText(char* dest, size_t size, const char* src) {
    if (size == 0) return;
    size_t n = std::strlen(src);
    if (n > size - 1) n = size - 1;
    std::memcpy(dest, src, n);
    dest[n] = '\0';
}

CAnaSetting::CAnaSetting() {
    std::memset(m_anaTansyukuNo, 0, sizeof m_anaTansyukuNo);
    std::memset(m_anaDialNo, 0, sizeof m_anaDialNo);
    std::memset(m_anaSubDialNo, 0, sizeof m_anaSubDialNo);
    m_nPort = 1;
    m_nCallBackOnValue = 1;
    InitFromCodeTable();
}

void CAnaSetting::InitFromCodeTable() {
    char line[31];
    for (int n = 0; n < kSettingCount; ++n) {
        std::memcpy(line, SettingCodeTable[n], 4);
        std::memset(line + 4, ' ', 26);
        line[30] = '\0';
        ParseDumpLine(line);
    }
}

bool CAnaSetting::HasSelfAddress() const { return m_anaGenteiTyakusinn[0] != '\0'; }

CAnaSetting::Field CAnaSetting::FieldOf(int nSetting) {
#define QUILMO_NUMBER(n, member) case n: return Field{&member, nullptr, 0};
#define QUILMO_TEXT(n, member) case n: return Field{nullptr, member, sizeof member};
    switch (nSetting) {
        QUILMO_NUMBER(0, m_anaCallBack)
        QUILMO_NUMBER(1, m_anaTyuukei)
        QUILMO_NUMBER(2, m_anaPrivateCall)
        QUILMO_NUMBER(3, m_anaSikibetuTyakusinn)
        QUILMO_NUMBER(4, m_anaGijiNariwake)
        QUILMO_NUMBER(5, m_anaMornningCall)
        QUILMO_TEXT(6, m_anaMornningCallTime)
        QUILMO_NUMBER(7, m_anaTyakusinnTennsou)
        QUILMO_TEXT(8, m_anaTyakusinnTennsouNo)
        QUILMO_NUMBER(9, m_anaTyakusinnCallCnt)
        QUILMO_NUMBER(10, m_anaTyakusinnTalkie)
        QUILMO_TEXT(11, m_anaTyakusinnRemoteSetAdr)
        QUILMO_TEXT(12, m_anaTyakusinnRemoteDelAdr)
        QUILMO_NUMBER(13, m_anaFreeTensou)
        QUILMO_TEXT(14, m_anaOkkakeTennsouNo)
        QUILMO_NUMBER(15, m_anaTyakusinn)
        QUILMO_NUMBER(16, m_anaTuikaYobidasi)
        QUILMO_NUMBER(17, m_anaHassinnsyaNo)
        QUILMO_TEXT(18, m_anaGenteiTyakusinn)
        QUILMO_TEXT(19, m_anaGenteiSubAddress)
        QUILMO_NUMBER(20, m_anaKisyu)
        QUILMO_NUMBER(21, m_anaDialFinishTimer)
        QUILMO_NUMBER(22, m_anaHistory)
        QUILMO_NUMBER(23, m_anaFaxMukodou)
        QUILMO_NUMBER(24, m_anaHook)
        QUILMO_NUMBER(25, m_anaHookValidTime)
        QUILMO_NUMBER(26, m_anaOnHookTime)
        QUILMO_NUMBER(27, m_anaHookFinishTime)
        QUILMO_NUMBER(28, m_anaInlineBell)
        QUILMO_NUMBER(29, m_anaLocalDisConnect)
        QUILMO_NUMBER(30, m_anaTalkVolume)
        QUILMO_NUMBER(31, m_anaBellFrequence)
        QUILMO_NUMBER(32, m_anaTonePalse)
        QUILMO_NUMBER(33, m_anaAlfaLcr)
        QUILMO_TEXT(34, m_anaAlfaLcrNo)
        QUILMO_TEXT(35, m_anaSetTime)
        QUILMO_NUMBER(36, m_anaLcdLight)
        default: return Field{};
    }
#undef QUILMO_NUMBER
#undef QUILMO_TEXT
}

const int* CAnaSetting::NumberField(int nSetting) const {
    return const_cast<CAnaSetting*>(this)->FieldOf(nSetting).number;
}

const char* CAnaSetting::TextField(int nSetting) const {
    return const_cast<CAnaSetting*>(this)->FieldOf(nSetting).text;
}
