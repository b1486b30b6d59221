// The setting rows checked by what must hold between them and the rest of
// the program: the simulated adapter's own table (the same settings under
// the same codes, in the same form, taking the same values, both ways
// round), the factory settings file (the stored settings' names), and the
// texts and values each row forms and takes.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "model/AnaSetting.h"
#include "tests/model/TestText.h"
#include "tests/support/Files.h"
#include "tools/tasim/SettingTable.h"

namespace {

std::string Trimmed(const char* code) {
    std::string text(code);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

bool SameForm(ValueForm model, tasim::ValueForm adapter) {
    switch (adapter) {
        case tasim::ValueForm::Number: return model == ValueForm::Number;
        case tasim::ValueForm::Text: return model == ValueForm::Text;
        case tasim::ValueForm::TextHash: return model == ValueForm::TextHash;
        case tasim::ValueForm::CodeAlone: return model == ValueForm::CodeAlone;
    }
    return false;
}

// The adapter's row of a setting: the one under the same code, or for a
// setting without code the one of the same number that has none.
const tasim::SettingSpec* AdapterRowOf(const SettingRow& row) {
    const std::string code = Trimmed(row.code);
    for (const tasim::SettingSpec& spec : tasim::SettingSpecs()) {
        if (code.empty() ? spec.code.empty() && spec.number == row.number : spec.code == code) return &spec;
    }
    return nullptr;
}

// The model's row of an adapter setting, found the same way.
const SettingRow* ModelRowOf(const tasim::SettingSpec& spec) {
    for (int n = 0; n < kSettingCount; ++n) {
        const SettingRow& row = *SettingRowOf(n);
        const std::string code = Trimmed(row.code);
        if (spec.code.empty() ? code.empty() && row.number == spec.number : spec.code == code) return &row;
    }
    return nullptr;
}

bool IsMarked(const SettingRow& row) { return row.Has(kMarkedAddress); }

// Both rows describe one setting: its number, code and command form.
void ExpectSameSetting(const SettingRow& row, const tasim::SettingSpec& spec) {
    EXPECT_EQ(row.number, spec.number);
    EXPECT_EQ(Trimmed(row.code), spec.code);
    EXPECT_TRUE(SameForm(row.form, spec.form)) << static_cast<int>(row.form) << " vs " << static_cast<int>(spec.form);
}

std::string Formatted(const CAnaSetting& r, void (CAnaSetting::*format)(int, char*) const, int n) {
    char text[kTextBufferSize];
    (r.*format)(n, text);
    return text;
}

// Every field of the numbered settings, as one text.
std::string AllFields(CAnaSetting& r) {
    std::string all;
    for (int n = 0; n < kSettingCount; ++n) {
        const CAnaSetting::Field field = r.FieldOf(n);
        if (field.number) all += std::to_string(*field.number);
        if (field.text) all += field.text;
        all += '|';
    }
    return all;
}

// The keys of the first section of a settings file, in file order.
std::vector<std::string> KeysOfFirstSection(const std::string& bytes) {
    std::vector<std::string> keys;
    bool inSection = false;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) end = bytes.size();
        const std::string line = bytes.substr(start, end - start);
        start = end + 2;
        if (line.starts_with('[')) {
            if (inSection) break;
            inSection = true;
        } else if (inSection && line.find('=') != std::string::npos) {
            keys.push_back(line.substr(0, line.find('=')));
        }
    }
    return keys;
}

}  // namespace

// Every model row that sends a command has the adapter's row under its code
// with the same number and form, and every adapter row has the model's.
TEST(SettingRows, AgreeWithTheAdaptersTableBothWays) {
    for (int n = 0; n < kSettingCount; ++n) {
        const SettingRow& row = *SettingRowOf(n);
        SCOPED_TRACE("model row " + std::to_string(n));
        EXPECT_EQ(row.number, n);
        if (IsMarked(row)) continue;  // a dump code only, below
        const tasim::SettingSpec* spec = AdapterRowOf(row);
        ASSERT_NE(spec, nullptr) << "no adapter row under \"" << row.code << "\"";
        ExpectSameSetting(row, *spec);
    }
    for (const tasim::SettingSpec& spec : tasim::SettingSpecs()) {
        SCOPED_TRACE("adapter row " + std::to_string(spec.number));
        const SettingRow* row = ModelRowOf(spec);
        ASSERT_NE(row, nullptr) << "no model row under \"" << spec.code << "\"";
        EXPECT_FALSE(IsMarked(*row));
        ExpectSameSetting(*row, spec);
    }
}

// Codes name one setting each, in both tables.
TEST(SettingRows, CodesAreUnique) {
    std::set<std::string> model, adapter;
    for (int n = 0; n < kSettingCount; ++n) {
        if (!HasBlankCode(n)) {
            EXPECT_TRUE(model.insert(SettingCodeTable[n]).second) << n;
        }
    }
    for (const tasim::SettingSpec& spec : tasim::SettingSpecs()) {
        if (!spec.code.empty()) {
            EXPECT_TRUE(adapter.insert(std::string(spec.code)).second) << spec.number;
        }
    }
}

// A marked-address code is the code of the address setting whose field it
// fills, with the "*" marker: it sends nothing and has no name of its own.
TEST(SettingRows, MarkedAddressCodesBelongToTheirAddressSetting) {
    int marked = 0;
    for (int n = 0; n < kSettingCount; ++n) {
        const SettingRow& row = *SettingRowOf(n);
        if (!IsMarked(row)) continue;
        SCOPED_TRACE(n);
        ++marked;
        EXPECT_EQ(row.form, ValueForm::NoCommand);
        EXPECT_STREQ(SettingNameTable[n], "");
        const SettingRow* address = nullptr;
        for (int m = 0; m < kSettingCount; ++m) {
            const SettingRow& other = *SettingRowOf(m);
            if (m != n && !IsMarked(other) && other.field.member == row.field.member) address = &other;
        }
        ASSERT_NE(address, nullptr) << row.field.member;
        EXPECT_EQ(Trimmed(row.code), Trimmed(address->code) + "*");
        EXPECT_EQ(row.field.kind, FieldKind::Text);
        EXPECT_EQ(row.text, address->text);
        EXPECT_TRUE(address->Has(kStoredInFile));
    }
    EXPECT_GT(marked, 0);
}

// The model takes every value the adapter takes (and more: what the adapter
// refuses it says so itself); a text field holds the longest text the
// adapter takes and no more.
TEST(SettingRows, TakeEveryValueTheAdapterTakes) {
    for (const tasim::SettingSpec& spec : tasim::SettingSpecs()) {
        SCOPED_TRACE(spec.number);
        const SettingRow* found = ModelRowOf(spec);
        ASSERT_NE(found, nullptr);
        const SettingRow& row = *found;
        const int n = row.number;
        if (spec.form == tasim::ValueForm::Number) {
            EXPECT_EQ(row.field.kind, FieldKind::Number);
            for (int value = spec.minValue - 2; value <= spec.maxValue + 2; ++value) {
                if (tasim::NormalizeValue(spec, std::to_string(value))) {
                    EXPECT_TRUE(IsNumberTaken(n, value)) << value;
                }
            }
        } else if (spec.form == tasim::ValueForm::CodeAlone) {
            EXPECT_EQ(row.field.kind, FieldKind::None);
        } else {
            EXPECT_EQ(row.field.kind, FieldKind::Text);
            EXPECT_EQ(row.text == TextRule::MarkedDigits, spec.textRule == tasim::TextRule::MarkedDigits);
            size_t longest = 0;
            for (size_t length = 0; length <= 40; ++length) {
                if (tasim::NormalizeValue(spec, std::string(length, '7'))) longest = length;
            }
            EXPECT_EQ(row.MaxTextLength(), longest);
            for (const char* text : {"", "0", "1234", "12345", "*0312", "**1", "*", "12a4", "03-1", "#1", " 12",
                                     "1234567890123456789", "12345678901234567890", "*123456789012345678"}) {
                if (tasim::NormalizeValue(spec, text)) {
                    EXPECT_TRUE(IsTextTaken(n, text)) << text;
                }
            }
        }
    }
    // What the program sends to a speed-dial slot the adapter takes.
    EXPECT_EQ(kMaxDialLength, tasim::kMaxDialLength);
    for (const char* dial : {"0312345678", "*22*3", "123456789012345678901", ""}) {
        EXPECT_TRUE(IsDialAllowed(dial));
        EXPECT_TRUE(tasim::IsValidDial(dial));
    }
}

// What the program's pages and dialogs send on their own when nothing is
// chosen (a radio group left without a checked row, a trackbar past its
// end) is taken by the model and by the adapter.
TEST(SettingRows, WhatThePagesStoreWithNothingChosenIsTaken) {
    const struct {
        int setting;
        int value;
    } stored[] = {
        {2, -1},   // プライベートコール, no row
        {3, -1},   // 識別着信, no row
        {23, -1},  // ＦＡＸ無鳴動, no row
        {20, 0},   // ＨＬＣ, no row
        {10, 0},   // 着信転送トーキ, no pattern
        {21, 9},   // ダイヤル完了タイマ past the trackbar's end
        {24, 3},   // フッキング制御, sent back as it was
        {4, 0},    // 擬似なりわけ outside 0 to 2
        {17, 0},   // 発信者番号通知, no row
        {29, 0},   // ローカル切断音, no row
    };
    for (const auto& s : stored) {
        SCOPED_TRACE(std::to_string(s.setting) + "=" + std::to_string(s.value));
        EXPECT_TRUE(IsNumberTaken(s.setting, s.value));
        const SettingRow& row = *SettingRowOf(s.setting);
        const tasim::SettingSpec* spec = AdapterRowOf(row);
        ASSERT_NE(spec, nullptr);
        EXPECT_TRUE(tasim::NormalizeValue(*spec, std::to_string(s.value)).has_value());
    }
}

// A number is refused only where its text right after the code makes the
// code of another setting; the prefixes come from the code table itself.
TEST(SettingRows, NumbersAreRefusedOnlyWhereTheyWouldAddressAnotherSetting) {
    for (int n = 0; n < kSettingCount; ++n) {
        if (!IsStoredSetting(n) || IsTextSetting(n)) continue;
        SCOPED_TRACE(n);
        const std::string code = Trimmed(SettingCodeTable[n]);
        for (int value : {INT_MIN, -1, 0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 20, 29, 30, 59, 60, 99, INT_MAX}) {
            const std::string sent = code + std::to_string(value);
            bool another = false;
            for (int m = 0; m < kSettingCount; ++m) {
                const std::string other = Trimmed(SettingCodeTable[m]);
                if (m != n && other.size() > code.size() && sent.starts_with(other)) another = true;
            }
            EXPECT_EQ(NumberRefusal(n, value), another ? ValueRefusal::AddressesOther : ValueRefusal::None) << value;
        }
    }
    EXPECT_EQ(NumberRefusal(0, 3), ValueRefusal::AddressesOther);   // 1*3: 中継制御
    EXPECT_EQ(NumberRefusal(0, 45), ValueRefusal::AddressesOther);  // 1*4: 発着信履歴
    EXPECT_EQ(NumberRefusal(0, 2), ValueRefusal::None);
    EXPECT_EQ(NumberRefusal(7, 8), ValueRefusal::AddressesOther);   // 2*8: 追っかけ転送先
    EXPECT_EQ(NumberRefusal(7, 9), ValueRefusal::None);
    EXPECT_EQ(NumberRefusal(20, 0), ValueRefusal::None);
    EXPECT_EQ(NumberRefusal(37, 0), ValueRefusal::NoValue);
    EXPECT_EQ(NumberRefusal(8, 0), ValueRefusal::NoValue);
}

// A row's field follows its form, and where a setting shows up follows what
// the adapter does with it: the files and the settings list keep exactly
// the settings the adapter reports and takes a value for; the AT command
// window names the member of each of them.
TEST(SettingRows, FieldsAndPlacesFollowTheForm) {
    CAnaSetting record;
    for (int n = 0; n < kSettingCount; ++n) {
        const SettingRow& row = *SettingRowOf(n);
        SCOPED_TRACE(n);
        const bool hasValue = row.form == ValueForm::Number || row.form == ValueForm::Text ||
                              row.form == ValueForm::TextHash;
        if (row.form == ValueForm::Number) {
            EXPECT_EQ(row.field.kind, FieldKind::Number);
        }
        if (row.form == ValueForm::Text || row.form == ValueForm::TextHash) {
            EXPECT_EQ(row.field.kind, FieldKind::Text);
        }
        EXPECT_EQ(row.field.kind == FieldKind::None, row.form == ValueForm::CodeAlone);
        EXPECT_EQ(HasBlankCode(n), Trimmed(row.code).empty());

        // A marked-address row reads another row's field and has none of its own.
        const bool own = !IsMarked(row);
        const CAnaSetting::Field field = record.FieldOf(n);
        EXPECT_EQ(field.number != nullptr, own && row.field.kind == FieldKind::Number);
        EXPECT_EQ(field.text != nullptr, own && row.field.kind == FieldKind::Text);
        EXPECT_EQ(field.size, own ? row.field.size : 0u);
        EXPECT_EQ(IsTextSetting(n), row.field.kind == FieldKind::Text && !IsMarked(row));

        EXPECT_EQ(IsStoredSetting(n), hasValue && !HasBlankCode(n));
        EXPECT_EQ(IsInSettingsList(n), IsStoredSetting(n));
        if (IsStoredSetting(n) || IsMarked(row)) {
            EXPECT_TRUE(HasMemberName(n));
        }
        if (HasMemberName(n)) {
            EXPECT_NE(row.field.kind, FieldKind::None);
        }
    }
}

// Each setting with a value of its own has a name of its own that fits its
// 25-byte entry whole; the others have none.
TEST(SettingRows, NamesAreUniqueAndFitTheirEntry) {
    std::set<std::string> names;
    for (int n = 0; n < kSettingCount; ++n) {
        const SettingRow& row = *SettingRowOf(n);
        SCOPED_TRACE(n);
        if (row.field.kind == FieldKind::None || IsMarked(row)) {
            EXPECT_STREQ(row.name, "");
            EXPECT_STREQ(SettingNameTable[n], "");
            continue;
        }
        const std::string name = Sjis(row.name);
        EXPECT_FALSE(name.empty());
        EXPECT_LT(name.size(), 25u);
        EXPECT_EQ(SettingNameTable[n], name);
        EXPECT_TRUE(names.insert(name).second) << row.name;
    }
}

// The stored settings' names are the keys of the factory settings file the
// program ships, in setting-number order.
TEST(SettingRows, StoredNamesAreTheFactoryFilesKeys) {
    const std::string factory = testsupport::ReadFile(QUILMO_DEFAULT_APD);
    ASSERT_FALSE(factory.empty());
    std::vector<std::string> stored;
    for (int n = 0; n < kSettingCount; ++n) {
        if (IsStoredSetting(n)) stored.emplace_back(SettingNameTable[n]);
    }
    EXPECT_EQ(stored, KeysOfFirstSection(factory));
}

TEST(SettingRows, NumbersOutsideTheTableHaveNoRow) {
    CAnaSetting record;
    for (int n : {-1, kSettingCount, 1000}) {
        EXPECT_EQ(SettingRowOf(n), nullptr) << n;
        EXPECT_STREQ(SettingCodeTable[n], "") << n;
        EXPECT_STREQ(SettingNameTable[n], "") << n;
        EXPECT_TRUE(HasBlankCode(n)) << n;
        EXPECT_EQ(SettingValueForm(n), ValueForm::NoCommand) << n;
        const CAnaSetting::Field field = record.FieldOf(n);
        EXPECT_TRUE(field.number == nullptr && field.text == nullptr) << n;
        EXPECT_FALSE(IsTextSetting(n) || IsStoredSetting(n) || IsInSettingsList(n) || HasMemberName(n)) << n;
    }
}

// The texts each setting forms follow its row: a settings-list line only for
// listed settings, a file value only for stored ones, a member-name line under
// the member's own name, and the marked codes showing the address fields.
TEST(SettingRows, FormedTextsFollowTheRows) {
    CAnaSetting record;
    std::strcpy(record.m_anaGenteiTyakusinn, "*0312");
    std::strcpy(record.m_anaGenteiSubAddress, "*77");
    for (int n = 0; n < kSettingCount; ++n) {
        const SettingRow& row = *SettingRowOf(n);
        SCOPED_TRACE(n);
        EXPECT_EQ(Formatted(record, &CAnaSetting::FormatDisplayLine, n).empty(), !IsInSettingsList(n));
        EXPECT_EQ(Formatted(record, &CAnaSetting::FormatFileValue, n) == "++++++++", !IsStoredSetting(n));
        const std::string dump = Formatted(record, &CAnaSetting::FormatDumpText, n);
        if (!HasMemberName(n)) {
            EXPECT_EQ(dump, "");
        } else {
            EXPECT_EQ(dump.rfind(std::string(row.field.member) + " : ", 0), 0u) << dump;
        }
    }
    EXPECT_EQ(Formatted(record, &CAnaSetting::FormatDumpText, 38), "m_anaGenteiTyakusinn : *0312");
    EXPECT_EQ(Formatted(record, &CAnaSetting::FormatDumpText, 39), "m_anaGenteiSubAddress : *77");
}

// Settings outside the files take no file value, and the record stays as it
// was; stored ones take a value that fits.
TEST(SettingRows, FileValuesAreTakenOnlyForStoredSettings) {
    for (int n = 0; n < kSettingCount; ++n) {
        CAnaSetting record;
        const std::string before = AllFields(record);
        const char* value = IsTextSetting(n) ? "1234" : "1";  // taken by every stored setting
        EXPECT_EQ(record.ParseFileValue(n, value), IsStoredSetting(n)) << n;
        if (!IsStoredSetting(n)) {
            EXPECT_EQ(AllFields(record), before) << n;
        }
    }
}
