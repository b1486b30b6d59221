// The program as a screen reader meets it: the real program on a virtual X
// server with openbox, against tasim, read and driven through the
// accessibility bus. Skipped where the bus cannot start.
#include <set>
#include <string>
#include <vector>

#include "tests/app/shell/e2e/AccessibleProgram.h"

namespace {

using atspitest::Object;
using atspitest::WaitFor;

std::vector<Object> All(const Object& root, AtspiRole role) {
    std::vector<Object> found;
    root.Walk([&](const Object& o) {
        if (o.Role() == role) found.push_back(o);
    });
    return found;
}

std::set<std::string> Names(const std::vector<Object>& objects) {
    std::set<std::string> names;
    for (const Object& o : objects) names.insert(o.Name());
    return names;
}

// The focusable objects under root that have no name, described.
std::vector<std::string> Unnamed(const Object& root) {
    std::vector<std::string> unnamed;
    root.Walk([&](const Object& o) {
        if (o.Has(ATSPI_STATE_FOCUSABLE) && o.Has(ATSPI_STATE_SHOWING) && o.Name().empty()) {
            unnamed.push_back(o.RoleName());
        }
    });
    return unnamed;
}

// What root shows, as one line: each object's role and name.
std::string Contents(const Object& root) {
    std::string contents;
    root.Walk([&](const Object& o) { contents += o.RoleName() + ":" + o.Name() + ";"; });
    return contents;
}

std::string Joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
    return text;
}

using AccessibleProgramTest = AccessibleProgram;

TEST_F(AccessibleProgramTest, TheMainWindowIsAFrameOfNamedSpots) {
    EXPECT_EQ(m_app.Role(), ATSPI_ROLE_APPLICATION);
    const Object frame = MainFrame();
    ASSERT_TRUE(frame) << "no frame named Quilmo";
    const std::vector<Object> spots = All(frame, ATSPI_ROLE_PUSH_BUTTON);
    const std::set<std::string> names = Names(spots);
    for (const char* spot : {"はじめの設定", "もっと設定", "さらに設定", "着信転送／フリー転送", "短縮番号登録",
                             "設定の一覧表示", "終了"}) {
        EXPECT_TRUE(names.count(spot)) << spot;
    }
    for (const std::string& name : names) {
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(name.find('&'), std::string::npos) << name;
    }
}

TEST_F(AccessibleProgramTest, TheSettingsListSpotOpensTheListThroughItsAction) {
    const Object spot = WaitForObject(MainFrame(), ATSPI_ROLE_PUSH_BUTTON, "設定の一覧表示");
    ASSERT_TRUE(spot.DoFirstAction());
    const Object list = WaitForWindow(ATSPI_ROLE_DIALOG, "設定値の一覧表示");
    ASSERT_TRUE(list) << "no dialog named 設定値の一覧表示";
    EXPECT_TRUE(list.Has(ATSPI_STATE_MODAL));

    const std::set<std::string> buttons = Names(All(list, ATSPI_ROLE_PUSH_BUTTON));
    for (const char* button : {"OK", "設定の保存", "設定の読込", "工場出荷値に戻す", "短縮番号の保存", "短縮番号の読込"}) {
        EXPECT_TRUE(buttons.count(button)) << button;
    }
    const std::set<std::string> labels = Names(All(list, ATSPI_ROLE_LABEL));
    EXPECT_TRUE(labels.count("ＴＥＬ１") && labels.count("ＴＥＬ２")) << Joined({labels.begin(), labels.end()});
    // Each list is named by the label above it, and lists the settings.
    const std::vector<Object> lists = All(list, ATSPI_ROLE_LIST);
    EXPECT_EQ(Names(lists), (std::set<std::string>{"ＴＥＬ１", "ＴＥＬ２"}));
    for (const Object& l : lists) {
        const std::vector<Object> items = All(l, ATSPI_ROLE_LIST_ITEM);
        EXPECT_FALSE(items.empty());
        for (const Object& item : items) EXPECT_FALSE(item.Name().empty());
    }
}

TEST_F(AccessibleProgramTest, EachTabFocusesOneControlThatThenHasTheFocus) {
    ASSERT_TRUE(WaitForKeyboard(m_main));
    std::string previous;
    for (int tab = 0; tab < 6; ++tab) {
        const std::vector<Object> gained = FocusAfterKeys("Tab");
        ASSERT_EQ(gained.size(), 1u) << "after Tab " << tab + 1;
        const Object& focused = gained.front();
        EXPECT_TRUE(focused.Has(ATSPI_STATE_FOCUSED)) << focused.Describe();
        EXPECT_EQ(focused.Role(), ATSPI_ROLE_PUSH_BUTTON) << focused.Describe();
        EXPECT_FALSE(focused.Name().empty());
        EXPECT_NE(focused.Name(), previous);
        previous = focused.Name();
    }
}

// The spot a screen reader names as focused is the one the keyboard
// presses, and closing the dialog it opened gives the focus back to it.
TEST_F(AccessibleProgramTest, TheFocusedSpotIsTheOneEnterPressesAndGetsTheFocusBack) {
    ASSERT_TRUE(WaitForKeyboard(m_main));
    const Object spot = TabTo("設定の一覧表示");
    ASSERT_TRUE(spot) << "Tab never reached 設定の一覧表示";

    const std::vector<Object> inDialog = FocusAfterKeys("Return");
    ASSERT_TRUE(WaitForWindow(ATSPI_ROLE_DIALOG, "設定値の一覧表示"));
    ASSERT_FALSE(inDialog.empty());
    EXPECT_NE(inDialog.back(), spot);

    const std::vector<Object> back = FocusAfterKeys("Escape");
    ASSERT_TRUE(WaitForNoWindow("設定値の一覧表示"));
    ASSERT_FALSE(back.empty()) << "no focus event when the dialog closed";
    EXPECT_EQ(back.back().Describe(), spot.Describe());
    EXPECT_TRUE(back.back().Has(ATSPI_STATE_FOCUSED));
}

TEST_F(AccessibleProgramTest, ACheckBoxToggledByItsActionReportsItsState) {
    ASSERT_TRUE(WaitForObject(MainFrame(), ATSPI_ROLE_PUSH_BUTTON, "もっと設定").DoFirstAction());
    Object page;
    ASSERT_TRUE(WaitFor([&] {
        return bool(page = MainFrame().Find([](const Object& o) {
                        return o.Role() == ATSPI_ROLE_PUSH_BUTTON && o.Name().find("電話履歴") != std::string::npos;
                    }));
    })) << "no spot for the call history page";
    ASSERT_TRUE(page.DoFirstAction());
    const Object box = WaitForObject(MainFrame(), ATSPI_ROLE_CHECK_BOX, "発信した電話番号を記録");
    ASSERT_TRUE(box);
    const bool before = box.Has(ATSPI_STATE_CHECKED);
    for (const bool expected : {!before, before}) {
        ASSERT_TRUE(box.DoFirstAction());
        EXPECT_TRUE(WaitFor([&] { return box.Has(ATSPI_STATE_CHECKED) == expected; }))
            << "the check box does not report " << (expected ? "checked" : "unchecked");
    }
}

// Presses button and waits until window shows something else.
bool PressAndWaitForChange(const Object& button, const Object& window) {
    const std::string before = Contents(window);
    return button.DoFirstAction() && WaitFor([&] { return Contents(window) != before; });
}

// Every window the screenshot tour shows, opened from its spot, and each
// page of the sub-screens and of the wizard: each focusable control has a
// name a screen reader can say.
TEST_F(AccessibleProgramTest, EveryFocusableControlOfEveryWindowHasAName) {
    const Object frame = MainFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(Joined(Unnamed(frame)), "") << "main screen";

    struct Window {
        const char* spot;
        AtspiRole role;      // a dialog, or the frame when the spot changes the main window
        const char* title;   // the dialog's, when the test knows it
        const char* next;    // the button that turns its pages, if any
    };
    const Window windows[] = {
        {"設定の一覧表示", ATSPI_ROLE_DIALOG, "設定値の一覧表示", ""},
        {"はじめの設定", ATSPI_ROLE_DIALOG, "", "次へ"},
        {"着信転送／フリー転送", ATSPI_ROLE_DIALOG, "", ""},
        {"短縮番号登録", ATSPI_ROLE_DIALOG, "", ""},
        {"ＰＨＳから携帯電話へ中継", ATSPI_ROLE_DIALOG, "", ""},
        {"コールバック", ATSPI_ROLE_DIALOG, "", ""},
        {"もっと設定", ATSPI_ROLE_FRAME, "Quilmo", ""},
        {"さらに設定", ATSPI_ROLE_FRAME, "Quilmo", ""},
    };
    for (const Window& w : windows) {
        SCOPED_TRACE(w.spot);
        const bool dialog = w.role == ATSPI_ROLE_DIALOG;
        ASSERT_TRUE(WaitForObject(MainFrame(), ATSPI_ROLE_PUSH_BUTTON, w.spot).DoFirstAction());
        Object shown;
        ASSERT_TRUE(WaitFor([&] {
            if (!dialog) return bool(shown = MainFrame().Find(ATSPI_ROLE_PUSH_BUTTON, "戻る"));
            for (const Object& top : m_app.Children()) {
                if (top.Role() == ATSPI_ROLE_DIALOG && (*w.title == '\0' || top.Name() == w.title) &&
                    top.Has(ATSPI_STATE_SHOWING)) {
                    shown = top;
                }
            }
            return bool(shown);
        })) << "nothing opened";
        const Object window = dialog ? shown : MainFrame();
        if (dialog) {
            EXPECT_FALSE(shown.Name().empty()) << "a dialog without a title";
        }
        EXPECT_EQ(Joined(Unnamed(window)), "");

        if (!dialog) {
            // Each page of the sub-screen, from its button.
            for (const Object& page : All(window, ATSPI_ROLE_PUSH_BUTTON)) {
                if (page.Name() == "戻る" || !page.Has(ATSPI_STATE_ENABLED)) continue;
                SCOPED_TRACE(page.Name());
                ASSERT_TRUE(PressAndWaitForChange(page, window)) << "the page did not show";
                EXPECT_EQ(Joined(Unnamed(window)), "");
            }
        }
        for (int page = 0; *w.next != '\0' && page < 10; ++page) {
            const Object next = window.Find(ATSPI_ROLE_PUSH_BUTTON, w.next);
            if (!next || !next.Has(ATSPI_STATE_ENABLED)) break;
            SCOPED_TRACE(page + 2);
            ASSERT_TRUE(PressAndWaitForChange(next, window)) << "the next page did not show";
            EXPECT_EQ(Joined(Unnamed(window)), "");
        }

        Keys("Escape");
        if (dialog) {
            ASSERT_TRUE(WaitForNoWindow(shown.Name())) << "Escape did not close " << shown.Name();
        } else {
            ASSERT_TRUE(WaitFor([&] { return !MainFrame().Find(ATSPI_ROLE_PUSH_BUTTON, "戻る"); }))
                << "Escape did not go back to the main screen";
        }
    }
}

}  // namespace
