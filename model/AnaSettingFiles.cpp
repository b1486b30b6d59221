// Settings files (*.APD) and speed-dial files (*.APN): one section "TEL<port>"
// per record. Loading a file also writes every value to the adapter.
#include <cstdio>
#include <cstring>
#include <string>

#include "model/AnaSetting.h"
#include "model/CommandText.h"
#include "model/Decimal.h"
#include "model/TaCommandSender.h"
#include "platform/profile/PrivateProfile.h"

namespace {

const char kNotStored[] = "++++++++";

std::string SectionOf(int nPort) { return "TEL" + std::to_string(nPort); }

std::string SlotKey(int nSlot) {
    char key[8];
    std::snprintf(key, sizeof key, "No%02d", nSlot);
    return key;
}

// A missing file reads as empty; an unreadable one too, but is reported.
bool LoadDocument(const char* path, platform::ProfileDocument* doc) {
    return doc->Load(path) == platform::ProfileLoad::Loaded;
}

// Loads the document to be changed, keeping what else the file holds.
bool OpenForWriting(const char* path, platform::ProfileDocument* doc) {
    return doc->Load(path) != platform::ProfileLoad::Unreadable;
}

}  // namespace

void CAnaSetting::ParseFileValue(int nSetting, const char* text) {
    if (nSetting > 36 || HasBlankCode(nSetting)) return;
    Field field = FieldOf(nSetting);
    if (field.number) {
        int value = 0;
        if (ParseDecimal(text, &value)) *field.number = value;
    } else if (field.text && IsSafeCommandText(text)) {
        CopyText(field.text, field.size, text);
    }
}

bool CAnaSetting::SaveSettingsFile(const char* path) const {
    platform::ProfileDocument doc;
    if (!OpenForWriting(path, &doc)) return false;
    char value[kTextBufferSize];
    for (int n = 0; n < kSettingCount; ++n) {
        if ((n >= 25 && n <= 27) || (n >= 33 && n <= 35)) continue;
        FormatFileValue(n, value);
        if (std::strcmp(value, kNotStored) == 0) continue;
        doc.Set(SectionOf(m_nPort), SettingNameTable[n], value);
    }
    return doc.Save(path);
}

bool CAnaSetting::LoadSettingsFile(const char* path, CTaCommandSender& sender) {
    platform::ProfileDocument doc;
    const bool readable = LoadDocument(path, &doc);
    char command[kTextBufferSize];
    for (int n = 0; n < kSettingCount; ++n) {
        if (!IsStoredSetting(n)) continue;
        std::string value = doc.Get(SectionOf(m_nPort), SettingNameTable[n], "");
        if (value.size() > kTextBufferSize - 1) value.resize(kTextBufferSize - 1);
        ParseFileValue(n, value.c_str());
        FormatCommand(n, command);
        sender.SendTaCommand(TA_SEND, command);
    }
    return readable;
}

bool CAnaSetting::SaveSpeedDialFile(const char* path) const {
    platform::ProfileDocument doc;
    if (!OpenForWriting(path, &doc)) return false;
    for (int slot = 0; slot < kSpeedDialSlotCount; ++slot) {
        doc.Set(SectionOf(m_nPort), SlotKey(slot), m_anaTansyukuNo[slot]);
    }
    return doc.Save(path);
}

bool CAnaSetting::LoadSpeedDialFile(const char* path, CTaCommandSender& sender) {
    platform::ProfileDocument doc;
    const bool readable = LoadDocument(path, &doc);
    char command[kTextBufferSize];
    for (int slot = 0; slot < kSpeedDialSlotCount; ++slot) {
        std::string value = doc.Get(SectionOf(m_nPort), SlotKey(slot), "");
        if (IsSafeCommandText(value.c_str())) {
            CopyText(m_anaTansyukuNo[slot], sizeof m_anaTansyukuNo[slot], value.c_str());
        }
        FormatSpeedDialCommand(slot, command);
        sender.SendTaCommand(TA_SEND, command);
    }
    return readable;
}
