/*
 * Tests the modal message box through its shown hook. SetUp creates a top-level owner and installs
 * OnShown, which runs while each box is up: it snapshots the box into g_shown and then queues
 * g_answer with WhenIdle to dismiss it. Show stores the answer before calling MessageBox, because
 * that call does not return until the box is answered. g_shown, g_owner and g_answer are the only
 * link between the fixture, the hook and the test bodies, and TearDown removes the hook.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/DialogTestSupport.h"
#include "platform/dialog/MessageBox.h"
#include "platform/gfx/Dc.h"
#include "platform/text/Cp932.h"

using namespace platform;
using platform::test::TestWindow;

namespace {

// What the test sees of the box once it is shown.
struct Shown {
    // Only a handle once MessageBox has returned; the tests check the window is gone by then.
    Hwnd box;
    // Read while the box is open, so it shows whether the owner was disabled during the modal
    // wait.
    bool ownerEnabled = true;
    Rect window;
    std::string caption;
    // Image of the box's client area, used by the icon colour counts.
    Surface client;
};

// These globals hold test state for OnShown, which is installed as a hook and reaches that state
// only through them.
Shown g_shown;
Hwnd g_owner;
std::function<void(Hwnd)> g_answer;

void OnShown(Hwnd box) {
    g_shown.box = box;
    g_shown.ownerEnabled = IsWindowEnabled(g_owner);
    g_shown.window = GetWindowRect(box);
    g_shown.caption = GetWindowText(box);
    g_shown.client = headless::ClientImage(box);
    // The answer is queued with headless::WhenIdle rather than run inside the hook. With no answer
    // set, nothing here closes the box.
    if (g_answer) headless::WhenIdle([box] { g_answer(box); });
}

class MessageBoxTest : public platform::test::DialogTestBase {
protected:
    // Resets g_shown and g_answer so nothing carries over from an earlier test, and records the
    // owner before the hook can read it.
    void SetUp() override {
        DialogTestBase::SetUp();
        ASSERT_TRUE(owner.CreateTop("owner", Rect::FromSize(100, 80, 500, 400)));
        g_owner = owner.Handle();
        g_shown = {};
        g_answer = nullptr;
        SetMessageBoxShownHook(OnShown);
    }
    void TearDown() override {
        // Removed before the base TearDown, so no later box reaches this fixture's globals.
        SetMessageBoxShownHook(nullptr);
        DialogTestBase::TearDown();
    }

    int Show(const char* utf8, uint32_t type, std::function<void(Hwnd)> answer) {
        g_answer = std::move(answer);
        return MessageBox(owner.Handle(), Utf8ToCp932(utf8), "Quilmo", type);
    }

    TestWindow owner;
};

std::function<void(Hwnd)> Key(int vk) {
    return [vk](Hwnd) { headless::PressKey(vk); };
}
std::function<void(Hwnd)> ClickButton(int id) {
    // Clicks point (20, 10) of the button with that id.
    return [id](Hwnd box) { headless::Click(GetDlgItem(box, id), {20, 10}); };
}
std::function<void(Hwnd)> CloseBox() {
    return [](Hwnd box) { headless::ClickCloseBox(box); };
}
std::function<void(Hwnd)> TabThenEnter() {
    // Tab moves the default from Yes to No, so the Enter that follows answers No.
    return [](Hwnd) {
        headless::PressKey(VK_TAB);
        headless::PressKey(VK_RETURN);
    };
}

}  // namespace

// Esc and the close box give Cancel or No where the box has one, and OK on an OK-only box. Y and N
// pick their buttons whichever button is the default.
TEST_F(MessageBoxTest, AnswersForEachButtonSet) {
    const struct {
        const char* what;
        uint32_t type;
        std::function<void(Hwnd)> answer;
        int expected;
    } cases[] = {
        {"OK: Enter", MB_OK, Key(VK_RETURN), IDOK},
        {"OK: Esc", MB_OK, Key(VK_ESCAPE), IDOK},
        {"OK: close box", MB_OK, CloseBox(), IDOK},
        {"OK: click", MB_OK, ClickButton(IDOK), IDOK},
        {"OK/Cancel: Enter", MB_OKCANCEL, Key(VK_RETURN), IDOK},
        {"OK/Cancel: Esc", MB_OKCANCEL, Key(VK_ESCAPE), IDCANCEL},
        {"OK/Cancel: close box", MB_OKCANCEL, CloseBox(), IDCANCEL},
        {"OK/Cancel: click Cancel", MB_OKCANCEL, ClickButton(IDCANCEL), IDCANCEL},
        {"OK/Cancel: second default, Enter", MB_OKCANCEL | MB_DEFBUTTON2, Key(VK_RETURN), IDCANCEL},
        {"Yes/No: Enter", MB_YESNO, Key(VK_RETURN), IDYES},
        {"Yes/No: Esc", MB_YESNO, Key(VK_ESCAPE), IDNO},
        {"Yes/No: close box", MB_YESNO, CloseBox(), IDNO},
        {"Yes/No: click No", MB_YESNO, ClickButton(IDNO), IDNO},
        {"Yes/No: click Yes", MB_YESNO | MB_DEFBUTTON2, ClickButton(IDYES), IDYES},
        {"Yes/No: second default, Enter", MB_YESNO | MB_DEFBUTTON2, Key(VK_RETURN), IDNO},
        {"Yes/No: Tab moves the default", MB_YESNO, TabThenEnter(), IDNO},
        {"Yes/No: N key", MB_YESNO, Key('N'), IDNO},
        {"Yes/No: Y key", MB_YESNO | MB_DEFBUTTON2, Key('Y'), IDYES},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Show("テキスト", c.type | MB_ICONQUESTION, c.answer), c.expected) << c.what;
        // The box must already be destroyed when MessageBox returns.
        EXPECT_FALSE(IsWindow(g_shown.box)) << c.what;
    }
}

// Each box holds its buttons plus one text control, and the Yes/No labels carry &Y and &N.
TEST_F(MessageBoxTest, ButtonsAndText) {
    const struct {
        uint32_t type;
        std::vector<std::pair<int, const char*>> buttons;
    } cases[] = {
        {MB_OK, {{IDOK, "OK"}}},
        {MB_OKCANCEL, {{IDOK, "OK"}, {IDCANCEL, "キャンセル"}}},
        {MB_YESNO, {{IDYES, "はい(&Y)"}, {IDNO, "いいえ(&N)"}}},
    };
    for (const auto& c : cases) {
        Show("1行目\n2行目", c.type, [&](Hwnd box) {
            EXPECT_EQ(GetChildren(box).size(), c.buttons.size() + 1);
            EXPECT_EQ(GetWindowText(GetDlgItem(box, kMessageBoxTextId)), Utf8ToCp932("1行目\n2行目"));
            for (auto [id, text] : c.buttons) EXPECT_EQ(GetWindowText(GetDlgItem(box, id)), Utf8ToCp932(text));
            // Escape closes every box in this table, including the OK-only one.
            headless::PressKey(VK_ESCAPE);
        });
    }
}

TEST_F(MessageBoxTest, ModalOverItsOwnerAndSizedToTheText) {
    ASSERT_EQ(Show("ＣＯＭポートにＴＡがみつかりません", MB_OK | MB_ICONWARNING, Key(VK_RETURN)), IDOK);
    // Checks that the owner was disabled while the box was up and is enabled again after it
    // returns.
    EXPECT_FALSE(g_shown.ownerEnabled);
    EXPECT_TRUE(IsWindowEnabled(owner.Handle()));
    EXPECT_EQ(g_shown.caption, "Quilmo");
    Rect o = GetWindowRect(owner.Handle());
    Rect shortBox = g_shown.window;
    // Integer halving of both widths can leave the two centres one pixel apart, hence the
    // tolerance of 1.
    EXPECT_NEAR(shortBox.left + shortBox.Width() / 2, o.left + o.Width() / 2, 1);
    EXPECT_NEAR(shortBox.top + shortBox.Height() / 2, o.top + o.Height() / 2, 1);

    std::string longText;
    // Twelve copies of the sentence make text far too long for one line, so the box has to wrap it
    // and grow in height.
    for (int i = 0; i < 12; ++i) longText += "アダプタの設定を書き込めませんでした。";
    Show(longText.c_str(), MB_OK | MB_ICONWARNING, Key(VK_RETURN));
    Rect longBox = g_shown.window;
    EXPECT_GT(longBox.Width(), shortBox.Width());
    EXPECT_LE(longBox.Width(), 600);  // wrapped, not one long line
    EXPECT_GT(longBox.Height(), shortBox.Height() + 24);

    // A path cannot be wrapped: the box grows to hold it.
    std::string path = "/home/user/" + std::string(80, 'p') + "/settings.apd";
    int pathWidth = 0;
    g_answer = [&](Hwnd box) {
        Hwnd text = GetDlgItem(box, kMessageBoxTextId);
        Dc measure;
        // The path is measured with the text control's own font, so the width check matches what
        // the control draws.
        measure.SelectFont(reinterpret_cast<const Font*>(SendMessage(text, WM_GETFONT)));
        pathWidth = measure.GetTextExtentPoint(path).cx;
        EXPECT_GE(GetClientRect(text).Width(), pathWidth);
        headless::PressKey(VK_RETURN);
    };
    MessageBox(owner.Handle(), path + Utf8ToCp932(" を開けません。"), "Quilmo", MB_OK);
    // pathWidth stays 0 unless the callback ran, so this check also proves the measurement
    // happened.
    EXPECT_GT(pathWidth, 440);

    // Without an owner (none visible) the box is centred on the screen.
    owner.DestroyWindow();
    // Cleared so that OnShown no longer reads the destroyed owner.
    g_owner = kNoWindow;
    g_answer = Key(VK_RETURN);
    MessageBox(kNoWindow, "x", "Quilmo", MB_OK);
    int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    EXPECT_NEAR(g_shown.window.left + g_shown.window.Width() / 2, screenWidth / 2, 1);
}

TEST_F(MessageBoxTest, IconsHaveTheirColours) {
    // Counts exact matches of c in the 32×32 square from (12, 12) to (43, 43), which is 1024
    // pixels.
    auto count = [](const Surface& s, Color c) {
        int n = 0;
        for (int y = 12; y < 44; ++y) {
            for (int x = 12; x < 44; ++x) n += s.ColorAt(x, y) == c;
        }
        return n;
    };
    const Color red = Rgb(255, 0, 0), yellow = Rgb(255, 255, 0), white = Rgb(255, 255, 255), blue = Rgb(0, 0, 255);
    const struct {
        uint32_t icon;
        Color main, mark;
    } cases[] = {
        {MB_ICONERROR, red, white},
        {MB_ICONWARNING, yellow, Rgb(0, 0, 0)},
        {MB_ICONINFORMATION, white, blue},
        {MB_ICONQUESTION, white, blue},
    };
    Surface info, question;
    for (const auto& c : cases) {
        Show("x", MB_OK | c.icon, Key(VK_RETURN));
        EXPECT_GT(count(g_shown.client, c.main), 200) << c.icon;
        EXPECT_GT(count(g_shown.client, c.mark), 20) << c.icon;
        if (c.icon == MB_ICONINFORMATION) info = g_shown.client;
        if (c.icon == MB_ICONQUESTION) question = g_shown.client;
    }
    // Information and Question use the same two colours, so a different blue count is what tells
    // their marks apart.
    EXPECT_NE(count(info, blue), count(question, blue));
    Show("x", MB_OK, Key(VK_RETURN));
    // A box with no icon flag has none of the icon colours in that square.
    EXPECT_EQ(count(g_shown.client, red) + count(g_shown.client, yellow) + count(g_shown.client, blue), 0);
}
