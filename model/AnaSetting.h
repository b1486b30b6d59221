#pragma once
// All settings of one analog telephone port: the numbered setting fields, the
// speed-dial slots and the port's own numbers. Texts are CP932 bytes in
// fixed, NUL-terminated buffers.
#include <cstddef>
#include <string_view>

#include "model/SettingTables.h"

class CAnaSetting {
public:
    CAnaSetting();

    int m_nModel = 0;
    int m_nPort = 1;
    int m_anaCallBack;                    // 0
    int m_anaTyuukei;                     // 1
    int m_anaPrivateCall;                 // 2
    int m_anaSikibetuTyakusinn;           // 3
    int m_anaGijiNariwake;                // 4
    int m_anaMornningCall;                // 5
    char m_anaMornningCallTime[20];       // 6
    int m_anaTyakusinnTennsou;            // 7
    char m_anaTyakusinnTennsouNo[20];     // 8
    int m_anaTyakusinnCallCnt;            // 9
    int m_anaTyakusinnTalkie;             // 10
    char m_anaTyakusinnRemoteSetAdr[5];   // 11
    char m_anaTyakusinnRemoteDelAdr[5];   // 12
    int m_anaFreeTensou;                  // 13
    char m_anaOkkakeTennsouNo[20];        // 14
    int m_anaTyakusinn;                   // 15
    int m_anaTuikaYobidasi;               // 16
    int m_anaHassinnsyaNo;                // 17
    char m_anaGenteiTyakusinn[20];        // 18
    char m_anaGenteiSubAddress[20];       // 19
    int m_anaKisyu;                       // 20
    int m_anaDialFinishTimer;             // 21
    int m_anaHistory;                     // 22
    int m_anaFaxMukodou;                  // 23
    int m_anaHook;                        // 24
    int m_anaHookValidTime;               // 25
    int m_anaOnHookTime;                  // 26
    int m_anaHookFinishTime;              // 27
    int m_anaInlineBell;                  // 28
    int m_anaLocalDisConnect;             // 29
    int m_anaTalkVolume;                  // 30
    int m_anaBellFrequence;               // 31
    int m_anaTonePalse;                   // 32
    int m_anaAlfaLcr;                     // 33
    char m_anaAlfaLcrNo[20];              // 34
    char m_anaSetTime[20];                // 35
    int m_anaLcdLight;                    // 36
    char m_anaTansyukuNo[kSpeedDialSlotCount][30];
    char m_anaDialNo[40];
    char m_anaSubDialNo[40];
    int m_nCallBackOnValue = 1;

    // Applies a blank dump line for every code, which resets every setting.
    void InitFromCodeTable();
    bool HasSelfAddress() const;

    // Reply parsers: each ignores lines that do not have its shape.
    void ParseDumpLine(const char* line);
    void ParseDumpLine(int nSetting, const char* line);
    void ParseSpeedDialLine(const char* line);
    void ParseDateLine(const char* line);

    // Formatters: each fills a buffer of kTextBufferSize bytes.
    void FormatCommand(int nSetting, char* text) const;
    void FormatSpeedDialCommand(int nSlot, char* text) const;
    void FormatDisplayLine(int nSetting, char* text) const;
    void FormatDumpText(int nSetting, char* text) const;

    // Settings-file values; "++++++++" marks a setting that is not stored.
    void FormatFileValue(int nSetting, char* text) const;
    // Takes a value of a stored setting that FileValueRefusal finds
    // nothing against, the whole text (a NUL inside is a character of it).
    // Returns false, and leaves the field as it was, for any other value or
    // setting.
    bool ParseFileValue(int nSetting, std::string_view text);

    // Where a setting's own value lives: a number, or a text buffer and its
    // size. Settings 37 to 39 and numbers outside 0 to 39 have none.
    using Field = SettingValueRef;
    Field FieldOf(int nSetting);
    const int* NumberField(int nSetting) const;
    const char* TextField(int nSetting) const;

private:
    // Where the value a row reads and shows lives; for 38 and 39 the address
    // fields of 18 and 19.
    Field ValueOf(const SettingRow& row) const;
};

// Copies `src` into a buffer of `size` bytes, cut to the whole CP932
// characters that fit in size-1 bytes (never between a character's bytes).
void CopyText(char* dest, size_t size, const char* src);
