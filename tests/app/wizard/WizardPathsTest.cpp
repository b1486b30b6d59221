// The three paths through the wizard, clicked (the first also keyed) to
// 完了: the pages shown on the way and the exact commands the adapter
// receives, in order; and the buttons under the pages step by step.
#include <tuple>

#include "platform/text/Cp932.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/headless/Headless.h"
#include "res/dialogs/WizardControlIds.h"
#include "res/dialogs/WizardDialogs.h"
#include "tests/app/wizard/WizardFixture.h"

namespace {

namespace ids = res::wizard_ids;
using Commands = std::vector<std::string>;

using WizardPaths = WizardTest;

// One thing the user does on the page shown.
struct Action {
    enum Kind { Choose, Type, Slide } kind;
    int id;                // a row of a radio column, an edit, a trackbar
    std::string text = {}; // typed into the edit
    int position = 0;      // of the trackbar
};

Action Choose(int row) { return {Action::Choose, row}; }
Action Type(int edit, const char* text) { return {Action::Type, edit, text}; }
Action Slide(int track, int position) { return {Action::Slide, track, {}, position}; }

// A page the path shows, and what the user does there before 次へ.
struct PageVisit {
    int page;  // template id
    std::vector<Action> actions;
};

// A value a setting holds afterwards, in the record and in the adapter.
struct Held {
    int port;  // 0 for TEL1
    int setting;
    const char* value;
};

struct PathCase {
    const char* name;
    bool keyboard;  // Tab, arrows, typing and Enter alone; else clicks
    std::vector<Held> before;  // adapter values set before the program starts
    std::vector<PageVisit> visits;
    std::vector<int> steps;  // the wizard's step at each visit
    Commands commands;
    std::vector<Held> after;
    const char* dialNumbers[2];  // the port's own numbers both records hold; null: not checked
};

void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

// The dial-in path: two numbers, each port ringing alone, catch to TEL2.
const std::vector<PageVisit> kFirstPathVisits = {
    {res::IDD_WIZ_DIALIN,
     {Choose(ids::dial_in::kRows[1]), Type(ids::dial_in::kNumber1Edit, "0312345678"),
      Type(ids::dial_in::kNumber2Edit, "0398765432")}},
    {res::IDD_WIZ_RINGSTYLE, {Choose(ids::ring_style::kRows[0])}},
    {res::IDD_WIZ_CATCHDIALIN, {Choose(ids::catch_dial_in::kRows[2])}},
};
const std::vector<int> kFirstPathSteps = {1, 2, 7};
const Commands kFirstPathCommands = {"AT\\T1/5**0312345678#", "AT\\T2/5**0398765432#", "AT\\T1/3*1", "AT\\T2/3*5"};
const std::vector<Held> kFirstPathAfter = {{0, 18, "*0312345678"}, {1, 15, "5"}};

const PathCase kPaths[] = {
    {"DialInRingEachCatchToTel2",
     false,
     {},
     kFirstPathVisits,
     kFirstPathSteps,
     kFirstPathCommands,
     kFirstPathAfter,
     {"0312345678", "0398765432"}},
    // The first path again from the keyboard alone: Tab into each page,
    // arrows in its radio column, typing, and Enter for 次へ and 完了.
    {"DialInPathFromTheKeyboardAlone",
     true,
     {},
     kFirstPathVisits,
     kFirstPathSteps,
     kFirstPathCommands,
     kFirstPathAfter,
     {"0312345678", "0398765432"}},
    {"BothPortsTel2LaterWithoutCatch",
     false,
     {{1, 16, "0"}},
     {{res::IDD_WIZ_DIALIN, {Choose(ids::dial_in::kRows[0])}},
      {res::IDD_WIZ_PORTS, {Choose(ids::ports::kRows[2])}},
      {res::IDD_WIZ_BOTHIDLE, {Choose(ids::both_idle::kRows[2]), Slide(ids::both_idle::kDelayTrack, 3)}},
      {res::IDD_WIZ_CATCHBOTH, {Choose(ids::catch_both::kRows[0])}}},
     {1, 3, 4, 5},
     {"AT\\T1/5*#", "AT\\T2/5*#", "AT\\T1/3*1", "AT\\T2/3*3", "AT\\T2/9*13"},
     {{1, 16, "3"}},
     {}},
    {"OnePortTel2WithCatch",
     false,
     {},
     {{res::IDD_WIZ_DIALIN, {Choose(ids::dial_in::kRows[0])}},
      {res::IDD_WIZ_PORTS, {Choose(ids::ports::kRows[1])}},
      {res::IDD_WIZ_CATCHONE, {Choose(ids::catch_one::kRows[1])}}},
     {1, 3, 6},
     {"AT\\T1/5*#", "AT\\T2/5*#", "AT\\T1/3*0", "AT\\T2/3*5"},
     {{0, 18, ""}, {0, 15, "0"}, {1, 15, "5"}},
     {}},
};

class WizardPathTable : public WizardTest, public testing::WithParamInterface<PathCase> {
protected:
    // The page the wizard shows: exactly one of them.
    static CWizardPage* ShownPage(CSetupWizard& w) {
        CWizardPage* shown = nullptr;
        for (int step = 1; step <= CSetupWizard::kStepCount; ++step) {
            CWizardPage& page = w.PageOfStep(step);
            if (!Visible(page.Handle())) continue;
            EXPECT_EQ(shown, nullptr) << "two pages shown";
            shown = &page;
        }
        return shown;
    }

    static void Do(const Action& action, platform::Hwnd page, bool keyboard) {
        switch (action.kind) {
            case Action::Choose:
                if (!keyboard) {
                    ClickDialogItem(page, action.id);
                } else {
                    ASSERT_TRUE(TabTo(page, action.id));
                    ASSERT_TRUE(Checked(page, action.id) || ArrowTo(page, action.id));
                }
                break;
            case Action::Type:
                if (!keyboard) {
                    TypeInto(platform::GetDlgItem(page, action.id), action.text);
                } else {
                    ASSERT_TRUE(TabTo(page, action.id));
                    platform::headless::TypeText(action.text);
                }
                break;
            case Action::Slide: SlideTo(page, action.id, action.position); break;
        }
    }

    static std::string HeldValue(CAnaSetting& record, int setting) {
        const CAnaSetting::Field field = record.FieldOf(setting);
        if (field.number) return std::to_string(*field.number);
        return field.text ? field.text : "(no field)";
    }
};

// Each path clicked (or keyed) to 完了: the pages shown on the way with
// 次へ turning into 完了 on the last, the exact commands the adapter
// receives in order, and what the records and the adapter hold afterwards.
TEST_P(WizardPathTable, EndsWithItsCommandsAndValues) {
    const PathCase& c = GetParam();
    for (const Held& h : c.before) SetAdapterSetting(h.port + 1, h.setting, h.value);
    Start();
    TakeCommands();
    std::vector<int> steps;
    EXPECT_TRUE(RunWizard([&](CSetupWizard& w) {
        for (size_t n = 0; n < c.visits.size(); ++n) {
            SCOPED_TRACE("page " + std::to_string(n));
            steps.push_back(w.m_nStep);
            CWizardPage* page = ShownPage(w);
            ASSERT_NE(page, nullptr);
            ASSERT_EQ(page->TemplateId(), c.visits[n].page);
            EXPECT_EQ(ItemText(w.Handle(), ids::kNextButton), n + 1 == c.visits.size() ? "完了" : "次へ");
            for (const Action& action : c.visits[n].actions) {
                Do(action, page->Handle(), c.keyboard);
                if (testing::Test::HasFatalFailure()) return;
            }
            if (c.keyboard) {
                Press(platform::VK_RETURN);
            } else {
                Next(w);
            }
        }
    }));
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(TakeCommands(), c.commands);
    for (const Held& h : c.after) {
        SCOPED_TRACE("TEL" + std::to_string(h.port + 1) + " setting " + std::to_string(h.setting));
        EXPECT_EQ(HeldValue(records[h.port], h.setting), h.value);
        EXPECT_EQ(engine->State().ports[h.port].values[h.setting], h.value);
    }
    if (c.dialNumbers[0]) {
        for (const CAnaSetting& record : records) {
            EXPECT_STREQ(record.m_anaDialNo, c.dialNumbers[0]);
            EXPECT_STREQ(record.m_anaSubDialNo, c.dialNumbers[1]);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, WizardPathTable, testing::ValuesIn(kPaths),
                         [](const testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

// Escape from inside any page cancels the wizard; nothing is sent.
TEST_F(WizardPaths, EscapeFromInsideAPageCancels) {
    Start();
    TakeCommands();
    EXPECT_TRUE(RunWizard([&](CSetupWizard& w) {
        ASSERT_TRUE(TabTo(w.m_pageDialIn.Handle(), ids::dial_in::kNumber1Edit) ||
                    TabTo(w.m_pageDialIn.Handle(), ids::dial_in::kRows[0]));
        Press(platform::VK_ESCAPE);
    }));
    EXPECT_TRUE(TakeCommands().empty());
}

bool IsDefaultButton(CSetupWizard& w, int id) {
    return (platform::GetWindowStyle(w.GetDlgItem(id)) & platform::BS_TYPEMASK) == platform::BS_DEFPUSHBUTTON;
}

// The wizard opens, by the mouse or by the keyboard, with the keyboard in
// its first page and 次へ as the default button: Enter at once goes on to
// the next step. Back on the first page, 次へ stays the default while an
// edit has the focus.
TEST_F(WizardPaths, OpensInItsFirstPageWithNextAsTheDefault) {
    Start();
    TakeCommands();
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "opened by key" : "opened by click");
        bool inFirstPage = false, nextDefault = false, cancelDefault = true, editNextDefault = false;
        int stepAfterEnter = 0;
        EXPECT_TRUE(RunWizard(
            [&](CSetupWizard& w) {
                const platform::Hwnd page = w.m_pageDialIn.Handle();
                inFirstPage = platform::GetParent(platform::GetFocus()) == page;
                nextDefault = IsDefaultButton(w, ids::kNextButton);
                cancelDefault = IsDefaultButton(w, platform::IDCANCEL);
                Press(platform::VK_RETURN);
                stepAfterEnter = w.m_nStep;
                Back(w);
                ClickDialogItem(page, ids::dial_in::kRows[1]);
                editNextDefault = TabTo(page, ids::dial_in::kNumber1Edit) && IsDefaultButton(w, ids::kNextButton);
                Cancel(w);
            },
            byKey));
        EXPECT_TRUE(inFirstPage);
        EXPECT_TRUE(nextDefault);
        EXPECT_FALSE(cancelDefault);
        EXPECT_NE(stepAfterEnter, CSetupWizard::STEP_DIAL_IN);
        EXPECT_TRUE(editNextDefault);
    }
    EXPECT_TRUE(TakeCommands().empty());
}

// The buttons under the pages at each step of the longest path, and back.
TEST_F(WizardPaths, ButtonsFollowTheStep) {
    Start();
    TakeCommands();
    struct Seen {
        int step;
        std::string next;
        bool backShown, backEnabled;
        int shownPages;
    };
    std::vector<Seen> seen;
    EXPECT_TRUE(RunWizard([&](CSetupWizard& w) {
        auto look = [&] {
            int shown = 0;
            for (int step = 1; step <= CSetupWizard::kStepCount; ++step) shown += Visible(w.PageOfStep(step).Handle());
            const platform::Hwnd back = platform::GetDlgItem(w.Handle(), ids::kBackButton);
            seen.push_back({w.m_nStep, ItemText(w.Handle(), ids::kNextButton), platform::IsWindowVisible(back),
                            platform::IsWindowEnabled(back), shown});
        };
        look();
        ClickDialogItem(w.m_pageDialIn.Handle(), ids::dial_in::kRows[0]);
        Next(w);
        look();
        ClickDialogItem(w.m_pagePorts.Handle(), ids::ports::kRows[2]);
        Next(w);
        look();
        Next(w);
        look();
        for (int i = 0; i < 3; ++i) {
            Back(w);
            look();
        }
        Cancel(w);
    }));
    const std::vector<std::tuple<int, std::string, bool, bool, int>> want = {
        {1, "次へ", false, false, 1}, {3, "次へ", true, true, 1}, {4, "次へ", true, true, 1},
        {5, "完了", true, true, 1},   {4, "次へ", true, true, 1}, {3, "次へ", true, true, 1},
        {1, "次へ", false, false, 1},
    };
    ASSERT_EQ(seen.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(std::tie(seen[i].step, seen[i].next, seen[i].backShown, seen[i].backEnabled, seen[i].shownPages),
                  want[i])
            << "look " << i;
    }
    EXPECT_TRUE(TakeCommands().empty());
}

}  // namespace
