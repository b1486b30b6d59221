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

std::string SectionOf(int nPort) { return "TEL" + std::to_string(nPort); }

std::string SlotKey(int nSlot) {
    char key[8];
    std::snprintf(key, sizeof key, "No%02d", nSlot);
    return key;
}

// Loads a file to be read; the refusal when it is none of ours.
FileRefusal LoadForReading(const char* path, platform::ProfileDocument* doc) {
    if (doc->Load(path) != platform::ProfileLoad::Loaded) return FileRefusal::Unreadable;
    if (!doc->HasSection(SectionOf(1)) && !doc->HasSection(SectionOf(2))) return FileRefusal::NotOurKind;
    return FileRefusal::None;
}

// Loads the document to be changed, keeping what else the file holds.
bool OpenForWriting(const char* path, platform::ProfileDocument* doc) {
    return doc->Load(path) != platform::ProfileLoad::Unreadable;
}

// A text that may go into a command line and fits a buffer of `size` bytes.
bool FitsTextField(const char* text, size_t size) { return IsSafeCommandText(text) && std::strlen(text) < size; }

}  // namespace

FileRefusal ExamineLoadFile(const char* path) {
    platform::ProfileDocument doc;
    return LoadForReading(path, &doc);
}

bool CAnaSetting::ParseFileValue(int nSetting, const char* text) {
    if (!IsStoredSetting(nSetting)) return false;
    Field field = FieldOf(nSetting);
    if (field.number) return ParseWholeDecimal(text, field.number);
    if (!field.text || !FitsTextField(text, field.size)) return false;
    CopyText(field.text, field.size, text);
    return true;
}

bool CAnaSetting::SaveSettingsFile(const char* path) const {
    platform::ProfileDocument doc;
    if (!OpenForWriting(path, &doc)) return false;
    char value[kTextBufferSize];
    for (int n = 0; n < kSettingCount; ++n) {
        if (!IsStoredSetting(n)) continue;
        FormatFileValue(n, value);
        doc.Set(SectionOf(m_nPort), SettingNameTable[n], value);
    }
    return doc.Save(path);
}

FileLoadResult CAnaSetting::LoadSettingsFile(const char* path, CTaCommandSender& sender) {
    platform::ProfileDocument doc;
    FileLoadResult result;
    result.refusal = LoadForReading(path, &doc);
    if (!result.Loaded()) return result;
    const std::string section = SectionOf(m_nPort);
    char command[kTextBufferSize];
    for (int n = 0; n < kSettingCount; ++n) {
        if (!IsStoredSetting(n)) continue;
        std::string value;
        const bool present = doc.Get(section, SettingNameTable[n], &value);
        // An absent key reads as empty: a number keeps its value, a text is cleared.
        if (!ParseFileValue(n, value.c_str()) && present) {
            result.notTaken.push_back(section + " / " + SettingNameTable[n]);
        }
        FormatCommand(n, command);
        sender.SendTaCommand(TA_SEND, command);
    }
    return result;
}

bool CAnaSetting::SaveSpeedDialFile(const char* path) const {
    platform::ProfileDocument doc;
    if (!OpenForWriting(path, &doc)) return false;
    for (int slot = 0; slot < kSpeedDialSlotCount; ++slot) {
        doc.Set(SectionOf(m_nPort), SlotKey(slot), m_anaTansyukuNo[slot]);
    }
    return doc.Save(path);
}

FileLoadResult CAnaSetting::LoadSpeedDialFile(const char* path, CTaCommandSender& sender) {
    platform::ProfileDocument doc;
    FileLoadResult result;
    result.refusal = LoadForReading(path, &doc);
    if (!result.Loaded()) return result;
    const std::string section = SectionOf(m_nPort);
    char command[kTextBufferSize];
    for (int slot = 0; slot < kSpeedDialSlotCount; ++slot) {
        std::string value;
        doc.Get(section, SlotKey(slot), &value);
        if (FitsTextField(value.c_str(), sizeof m_anaTansyukuNo[slot])) {
            CopyText(m_anaTansyukuNo[slot], sizeof m_anaTansyukuNo[slot], value.c_str());
        } else {
            result.notTaken.push_back(section + " / " + SlotKey(slot));
        }
        FormatSpeedDialCommand(slot, command);
        sender.SendTaCommand(TA_SEND, command);
    }
    return result;
}
