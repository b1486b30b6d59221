/*
 * Checks the factory settings file at TASIM_DEFAULT_APD against a new Engine. The file must be
 * Shift JIS text in CR LF lines, with a [TEL1] and a [TEL2] section each followed by one key=value
 * line per stored setting in kStored order. Each line is converted to UTF-8, its key compared with
 * the name, and its value with what a fresh engine's dump shows under that code for that port.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/text/Cp932.h"
#include "tests/support/Files.h"
#include "tests/tools/tasim/TasimTestSupport.h"

namespace tasim {
namespace {

// Pairs a key of the file with the dump code whose value it must hold.
struct StoredSetting {
    const char* name;  // the key in the file
    const char* code;  // padded, as in the dump
};

// The 28 stored settings in setting-number order.
const StoredSetting kStored[] = {
    {"コールバック", "1*  "},       {"中継制御", "1*3 "},         {"プライベートコール", "9*9 "},
    {"識別着信", "9*5 "},           {"擬似なりわけ", "1*5 "},     {"着信転送", "2*  "},
    {"着信転送先", "2*2 "},         {"着信転送呼出回数", "2*3 "}, {"着信転送トーキ", "2*4 "},
    {"リモート設定暗証番号", "2*5 "}, {"リモート解除暗証番号", "2*6 "}, {"フリー転送制御", "2*7 "},
    {"追っかけ転送先", "2*8 "},     {"着信種別", "3*  "},         {"追加呼出遅延", "9*1 "},
    {"発信者番号通知", "4*  "},     {"自己アドレス", "5*  "},     {"サブアドレス", "6*  "},
    {"ＨＬＣ", "7*  "},             {"ダイヤル完了タイマ", "8*  "}, {"発着信履歴", "1*4 "},
    {"ＦＡＸ無鳴動", "9*6 "},       {"フッキング制御", "9*2 "},   {"内線ベル音", "9*3 "},
    {"ローカル切断音", "9*4 "},     {"通話ボリューム", "9*0 "},   {"呼出ベル周波数", "9*7 "},
    {"電話方式", "9*8 "},
};

std::string ReadBytes(const char* path) { return testsupport::ReadFile(path); }

// Lines of the file, which must all end in CR LF.
std::vector<std::string> CrLfLines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        // A last line without LF is reported, and the loop stops since no line end remains.
        EXPECT_NE(end, std::string::npos) << "last line without line end";
        if (end == std::string::npos) break;
        EXPECT_TRUE(end > start && bytes[end - 1] == '\r') << "line " << lines.size() + 1 << " lacks CR";
        // The CR is stripped only when present, so a line lacking it still keeps all its text for
        // the later checks.
        lines.push_back(bytes.substr(start, end - start - (end > start && bytes[end - 1] == '\r' ? 1 : 0)));
        start = end + 1;
    }
    return lines;
}

// The factory file must hold exactly what a new simulated adapter reports,
// so resetting to factory values changes nothing on a new adapter.
TEST(DefaultSettingsFile, HoldsTheSimulatorsFactoryValues) {
    std::string bytes = ReadBytes(TASIM_DEFAULT_APD);
    ASSERT_FALSE(bytes.empty());
    std::vector<std::string> lines = CrLfLines(bytes);
    // Two sections of a header plus 28 settings each: 58 lines.
    ASSERT_EQ(lines.size(), 2 * (1 + std::size(kStored)));

    Engine engine;
    std::vector<std::string> dump = test::InfoLines(test::Send(engine, "AT\\T"));
    for (int port = 0; port < 2; ++port) {
        size_t header = port * (1 + std::size(kStored));
        EXPECT_EQ(lines[header], port == 0 ? "[TEL1]" : "[TEL2]");
        for (size_t i = 0; i < std::size(kStored); ++i) {
            // Keys are Shift JIS in the file, so each line is converted before being compared with
            // the UTF-8 names.
            std::string line = platform::Cp932ToUtf8(lines[header + 1 + i]);
            size_t equals = line.find('=');
            ASSERT_NE(equals, std::string::npos) << line;
            EXPECT_EQ(line.substr(0, equals), kStored[i].name);
            std::string value = line.substr(equals + 1);
            EXPECT_EQ(value, test::DumpValue(dump, port, kStored[i].code)) << kStored[i].name << " TEL" << port + 1;
        }
    }
}

TEST(DefaultSettingsFile, IsShiftJisNotUtf8) {
    std::string bytes = ReadBytes(TASIM_DEFAULT_APD);
    // "[TEL1]" and its CR LF take 8 bytes, so the first key starts at byte 8.
    EXPECT_EQ(bytes.find(platform::Utf8ToCp932("コールバック=")), 8u);
    // The UTF-8 spelling of the same key must not appear anywhere in the file.
    EXPECT_EQ(bytes.find("コールバック"), std::string::npos);
}

}  // namespace
}  // namespace tasim
