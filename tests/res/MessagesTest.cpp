// The table of messages: placeholders as the rows say, the captions the
// windows use, the style of the rest of the program's texts, and the texts
// of the original program's messages as they were.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/text/Cp932.h"
#include "res/Messages.h"

namespace {

using res::Msg;

std::set<int> Placeholders(const std::string& text) {
    std::set<int> numbers;
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '%') numbers.insert(text[i + 1] - '0');
    }
    return numbers;
}

bool IsJapanese(const std::string& text) {
    for (unsigned char c : text) {
        if (c >= 0x80) return true;
    }
    return false;
}

TEST(Messages, EveryRowHasItsPlaceholdersACaptionWeUseAndAPlace) {
    const std::set<std::string> captions = {res::kCaptionQuilmo, res::kCaptionInputError, res::kCaptionSetup};
    for (const res::MessageRow& row : res::MessageTable()) {
        const std::string text = row.text;
        std::set<int> expected;
        for (int n = 1; n <= row.nArgs; ++n) expected.insert(n);
        EXPECT_EQ(Placeholders(text), expected) << text;
        EXPECT_TRUE(!row.caption || captions.count(row.caption)) << text << ": " << row.caption;
        EXPECT_FALSE(std::string(row.where).empty()) << text;
    }
}

// The program's own sentences use the full-width forms and the words of
// the original program's messages; its quoted texts stay as they were.
TEST(Messages, NewTextsUseTheFullWidthForms) {
    for (const res::MessageRow& row : res::MessageTable()) {
        const std::string text = row.text;
        if (row.bQuoted || !IsJapanese(text)) continue;
        EXPECT_EQ(text.find_first_of(":()"), std::string::npos) << text;
        EXPECT_EQ(text.find("けた"), std::string::npos) << text;
        EXPECT_EQ(text.find("[TEL"), std::string::npos) << text;
        EXPECT_EQ(text.find("MiB"), std::string::npos) << text;
    }
}

TEST(Messages, TheOriginalTextsStayAsTheyWere) {
    const struct {
        Msg name;
        const char* text;
        const char* caption;
    } quoted[] = {
        {Msg::DetectingPorts, "ＣＯＭポートを検出しています．．．", "Quilmo"},
        {Msg::NoAdapterFound, "ＣＯＭポートにＴＡがみつかりません", "Quilmo"},
        {Msg::ComReadError, "ＣＯＭポートのリードエラー", "Quilmo"},
        {Msg::RunFailed, "実行できませんでした。(%1)", "Setup"},
        {Msg::LineNumberLength, "回線番号として登録できる桁は９桁か１０桁のみです。", "Quilmo"},
        {Msg::LineNumberAreaCode, "市外局番から入力してください。", "Quilmo"},
        {Msg::LineNumberNotDigits, "入力された回線番号が正しくありません。", "Quilmo"},
        {Msg::RemoteCodesSame, "設定用と解除用に同じ番号を登録しないで下さい。", "設定エラー"},
        {Msg::RemoteCodeDigits, "４桁の数字を入力してください。", "設定エラー"},
    };
    for (const auto& q : quoted) {
        const res::MessageRow& row = res::MessageOf(q.name);
        EXPECT_STREQ(row.text, q.text);
        EXPECT_STREQ(row.caption, q.caption) << q.text;
        EXPECT_TRUE(row.bQuoted) << q.text;
    }
    EXPECT_EQ(platform::Cp932ToUtf8(res::MessageText(Msg::AdapterFound, {"3", "PX-LN4470"})),
              "COM3 に PX-LN4470がみつかりました。");
    EXPECT_EQ(platform::Cp932ToUtf8(res::MessageText(Msg::AdapterFoundUnsupported, {"1", "X"})),
              "COM1 に Xがみつかりましたが、サポートしていないバージョンです。");
}

TEST(Messages, TheArgumentsFillThePlaceholdersInCp932) {
    const std::string name = platform::Utf8ToCp932("設定の控え.apd");
    EXPECT_EQ(platform::Cp932ToUtf8(res::MessageText(Msg::FileOtherKind,
                                                     {name, res::MessageText(Msg::SettingsFileKind),
                                                      res::MessageText(Msg::SpeedDialFileKind)})),
              "「設定の控え.apd」は設定ファイルではありません（短縮番号ファイルのようです）。何も設定していません。");
    // An argument is not read for placeholders again, and an empty last
    // line is left out.
    EXPECT_EQ(platform::Cp932ToUtf8(res::MessageText(Msg::FileNotWritten, {"%2", ""})),
              "「%2」に書き込めませんでした。場所か名前を変えて保存してください。");
    EXPECT_EQ(platform::Cp932ToUtf8(res::FullWidthNumber(18)), "１８");
    EXPECT_STREQ(platform::Cp932ToUtf8(res::MessageLiteral(Msg::PortTel2)).c_str(), "ＴＥＬ２");
}

}  // namespace
