// The driver's message-box answers: which button each box gets, what the
// caller is shown of it, and nested answers giving way in turn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dialog/HeadlessDriver.h"
#include "platform/dialog/MessageBox.h"
#include "platform/text/Cp932.h"
#include "tests/support/HeadlessFixture.h"

using namespace platform;

namespace {

int Show(uint32_t type) { return MessageBox(kNoWindow, Utf8ToCp932("本文"), "Quilmo", type); }

class HeadlessDriverBoxTest : public test::HeadlessTest {};

TEST_F(HeadlessDriverBoxTest, EachBoxGetsTheButtonAskedForOrElseItsDefault) {
    const struct {
        const char* what;
        uint32_t type;
        int button;
        int expected;
    } cases[] = {
        {"Enter on Yes/No", MB_YESNO, headless::kDefaultButton, IDYES},
        {"Enter on a second default", MB_OKCANCEL | MB_DEFBUTTON2, headless::kDefaultButton, IDCANCEL},
        {"No asked for", MB_YESNO, IDNO, IDNO},
        {"Yes asked for, No the default", MB_YESNO | MB_DEFBUTTON2, IDYES, IDYES},
        {"Cancel asked for", MB_OKCANCEL, IDCANCEL, IDCANCEL},
        {"Yes asked for, only OK there", MB_OK, IDYES, IDOK},
        {"Cancel asked for, only Yes/No there", MB_YESNO | MB_DEFBUTTON2, IDCANCEL, IDNO},
    };
    for (const auto& c : cases) {
        const headless::MessageBoxAnswers answers({}, c.button);
        EXPECT_EQ(Show(c.type | MB_ICONQUESTION), c.expected) << c.what;
    }
}

TEST_F(HeadlessDriverBoxTest, TheCallerSeesTheBoxInUtf8BeforeItIsAnswered) {
    std::vector<headless::ShownMessageBox> seen;
    bool open = false;
    const headless::MessageBoxAnswers answers([&](Hwnd box) {
        seen.push_back(headless::ReadMessageBox(box));
        open = IsWindowVisible(box);
    });
    const std::string text = Utf8ToCp932("ＣＯＭポートに\nＴＡがみつかりません");
    EXPECT_EQ(MessageBox(kNoWindow, text, Utf8ToCp932("警告"), MB_OK), IDOK);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].caption, "警告");
    EXPECT_EQ(seen[0].text, "ＣＯＭポートに\nＴＡがみつかりません");
    EXPECT_TRUE(open);
}

TEST_F(HeadlessDriverBoxTest, NestedAnswersGiveWayToTheOnesTheyReplaced) {
    std::vector<std::string> who;
    const headless::MessageBoxAnswers outer([&](Hwnd) { who.push_back("outer"); }, IDNO);
    {
        const headless::MessageBoxAnswers inner([&](Hwnd) { who.push_back("inner"); }, IDYES);
        EXPECT_EQ(Show(MB_YESNO), IDYES);
    }
    EXPECT_EQ(Show(MB_YESNO), IDNO);
    EXPECT_EQ(who, (std::vector<std::string>{"inner", "outer"}));
}

}  // namespace
