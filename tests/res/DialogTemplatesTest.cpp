// What every dialog template of the program must satisfy, group by group:
// unique control ids; buttons of the kinds the dialogs handle, every radio
// button in a group that a radio button starts; every control inside its
// template; every text the template gives fitting its control; and every
// focusable control named for a screen reader.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/access/AccessModel.h"
#include "platform/controls/ControlMessages.h"
#include "platform/dialog/Dialog.h"
#include "platform/text/Cp932.h"
#include "tests/res/ProgramTemplates.h"
#include "tests/support/HeadlessFixture.h"
#include "tests/support/TemplateQueries.h"
#include "tests/support/TextFit.h"

namespace {

using platform::ControlKind;
using platform::DialogItem;
using platform::DialogTemplate;
using testsupport::AllTemplates;
using testsupport::Grouped;
using testsupport::IsRadio;

constexpr int kNoId = -1;

std::string NameOf(const testing::TestParamInfo<Grouped>& info) {
    return std::string(info.param.group) + "_" + std::to_string(info.param.tmpl->id);
}

std::string Describe(const DialogItem& item) {
    return "item " + std::to_string(item.id) + " \"" + platform::Cp932ToUtf8(item.text) + "\"";
}

class EveryTemplate : public testing::TestWithParam<Grouped> {
protected:
    const DialogTemplate& Template() const { return *GetParam().tmpl; }
};

TEST(DialogTemplates, EveryGroupHasItsTemplates) {
    for (const Grouped& g : AllTemplates()) {
        ASSERT_NE(g.tmpl, nullptr) << g.group;
        EXPECT_FALSE(g.tmpl->items.empty()) << g.group << " " << g.tmpl->id;
    }
}

TEST_P(EveryTemplate, ControlIdsAreUnique) {
    std::set<int> seen;
    for (const DialogItem& item : Template().items) {
        if (item.id == kNoId) continue;
        EXPECT_TRUE(seen.insert(item.id).second) << Describe(item);
    }
}

// Buttons are of the kinds the dialogs handle, the automatic ones checking
// themselves on a click; a radio button belongs to a group that a radio
// button starts (controls of other kinds inside a group are skipped).
TEST_P(EveryTemplate, ButtonsAreOfTheHandledKindsAndEveryGroupStartsAtARadioButton) {
    const DialogItem* groupStart = nullptr;
    for (const DialogItem& item : Template().items) {
        SCOPED_TRACE(Describe(item));
        if (item.style & platform::WS_GROUP) groupStart = &item;
        if (item.kind == ControlKind::Button) {
            const uint32_t type = item.style & platform::BS_TYPEMASK;
            EXPECT_TRUE(type == platform::BS_AUTORADIOBUTTON || type == platform::BS_AUTOCHECKBOX ||
                        type == platform::BS_PUSHBUTTON || type == platform::BS_DEFPUSHBUTTON ||
                        type == platform::BS_GROUPBOX)
                << type;
        }
        if (!IsRadio(item)) continue;
        ASSERT_TRUE(groupStart);
        EXPECT_TRUE(IsRadio(*groupStart)) << "group starts at " << groupStart->id;
    }
}

// A combo box's height holds its dropped-down list, which opens over
// whatever lies below: only its top and its width need to lie inside.
TEST_P(EveryTemplate, ControlsLieInsideTheTemplate) {
    const DialogTemplate& t = Template();
    for (const DialogItem& item : t.items) {
        const int bottom = item.kind == ControlKind::ComboBox ? item.y + 1 : item.y + item.cy;
        EXPECT_TRUE(item.x >= 0 && item.y >= 0 && item.cx > 0 && item.cy > 0 && item.x + item.cx <= t.cx &&
                    bottom <= t.cy)
            << Describe(item) << " at " << item.x << "," << item.y << " " << item.cx << "x" << item.cy;
    }
}

class EveryTemplateOnScreen : public platform::test::ControlTest, public testing::WithParamInterface<Grouped> {
protected:
    void SetUp() override { ASSERT_TRUE(OpenParent("Templates", {0, 0, 800, 600})); }
};

// Four questions wrap into two lines whose cells need one pixel more than
// their statics are high: the bottom pixel row of the second line, below its
// glyphs, is cut off, and nothing of the text is lost. By template id, each
// as "text WIDTHxHEIGHT" of the pixels missing.
const std::map<int, std::vector<std::string>> kKnownMisfits = {
    {150, {"内線呼び出し時のベルの鳴りかたをかえます 0x1"}},
    {152, {"自分の電話番号を相手へ通知しますか？ 0x1"}},
    {183, {"コールバックを利用する電話機の番号を登録してください。 0x1"}},
    {186, {"プライベートコールに登録する相手の番号を登録してください。 0x1"}},
};

// Each text as the template gives it, in the template's font: the pixels a
// text needs beyond its control.
TEST_P(EveryTemplateOnScreen, EveryTextFitsItsControl) {
    const DialogTemplate& t = *GetParam().tmpl;
    platform::Dialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(t, parent.Handle()));
    std::vector<std::string> misfits;
    for (platform::Hwnd control : platform::GetChildren(dialog.Handle())) {
        const testsupport::Overflow over = testsupport::OverflowOf(control, *dialog.DialogFont());
        if (over.width == 0 && over.height == 0) continue;
        misfits.push_back(platform::Cp932ToUtf8(platform::GetWindowText(control)) + " " + std::to_string(over.width) +
                          "x" + std::to_string(over.height));
    }
    const auto known = kKnownMisfits.find(t.id);
    EXPECT_EQ(misfits, known == kKnownMisfits.end() ? std::vector<std::string>{} : known->second);
    dialog.DestroyWindow();
}

// Each focusable control a template shows has a name a screen reader can
// say. A row of tabs goes by the tabs its dialog adds, which the template
// has not.
TEST_P(EveryTemplateOnScreen, EveryFocusableControlHasAName) {
    const DialogTemplate& t = *GetParam().tmpl;
    platform::Dialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(t, parent.Handle()));
    std::vector<int> unnamed;
    for (platform::Hwnd control : platform::GetChildren(dialog.Handle())) {
        const platform::AccessNode node = platform::WindowNode(control);
        if (platform::AccessRoleOf(node) == platform::AccessRole::PageTabList) continue;
        const platform::AccessStates states = platform::AccessStatesOf(node);
        if ((states & platform::kStateFocusable) && (states & platform::kStateVisible) && platform::AccessNameOf(node).empty()) {
            unnamed.push_back(platform::GetDlgCtrlID(control));
        }
    }
    EXPECT_EQ(unnamed, std::vector<int>{}) << "ids of unnamed controls";
    dialog.DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(Program, EveryTemplate, testing::ValuesIn(AllTemplates()), NameOf);
INSTANTIATE_TEST_SUITE_P(Program, EveryTemplateOnScreen, testing::ValuesIn(AllTemplates()), NameOf);

}  // namespace
