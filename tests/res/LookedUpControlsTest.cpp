// Every control the program's code looks up by id, in every template group:
// there once, of the kind the code takes it for, with the style bits the code
// relies on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/controls/ControlMessages.h"
#include "res/dialogs/ClockControlIds.h"
#include "res/dialogs/ForwardingControlIds.h"
#include "res/dialogs/LinkControlIds.h"
#include "res/dialogs/PageControlIds.h"
#include "res/dialogs/SettingsListControlIds.h"
#include "res/dialogs/SpeedDialControlIds.h"
#include "res/dialogs/WizardControlIds.h"
#include "tests/res/ProgramTemplates.h"
#include "tests/support/TemplateQueries.h"

namespace {

using platform::ControlKind;
using platform::DialogItem;
using platform::DialogTemplate;
using testsupport::Ids;

// Controls of one template looked up by the code, of one kind, whose style
// under `mask` is `style`.
struct LookedUp {
    // Template id handed to testsupport::ProgramTemplate; a row names either a resource constant
    // or a bare number, and the test stops with a failure on the first one it cannot find.
    int tmpl;
    // Compared for equality with the kind of the single item found under each id.
    ControlKind kind;
    // Only these bits of the item's style are compared; a mask of 0 makes the style check pass for
    // any item, so rows written with 0, 0 check only presence and kind.
    uint32_t mask;
    // Expected value of the item's style under the mask; bits outside the mask can never match.
    // When it equals the mask, as with kEditStyle, every masked bit must be set.
    uint32_t style;
    // Every id listed must occur exactly once in the template; one row may list many controls that
    // share a kind and style.
    std::vector<int> ids;
};

// The kinds most rows name.
constexpr ControlKind B = ControlKind::Button;
// Short names keep the long rows readable; the rows that spell out ControlKind behave the same.
constexpr ControlKind S = ControlKind::Static;
constexpr ControlKind E = ControlKind::Edit;

// Masking BS_MULTILINE together with the type means kCheck under this mask demands a button that
// does not wrap and kWrappingCheck one that does; rows masked with BS_TYPEMASK alone leave
// wrapping unchecked.
constexpr uint32_t kButtonType = platform::BS_TYPEMASK | platform::BS_MULTILINE;
constexpr uint32_t kCheck = platform::BS_AUTOCHECKBOX;
constexpr uint32_t kWrappingCheck = platform::BS_AUTOCHECKBOX | platform::BS_MULTILINE;
constexpr uint32_t kPush = platform::BS_PUSHBUTTON;
constexpr uint32_t kDefaultPush = platform::BS_DEFPUSHBUTTON;
constexpr uint32_t kRadio = platform::BS_AUTORADIOBUTTON;
constexpr uint32_t kWrappingRadio = platform::BS_AUTORADIOBUTTON | platform::BS_MULTILINE;
constexpr uint32_t kGroupBox = platform::BS_GROUPBOX;
// Used as both mask and style: an edit must have all three bits set, and any other bits it has are
// ignored.
constexpr uint32_t kEditStyle = platform::ES_AUTOHSCROLL | platform::WS_BORDER | platform::WS_TABSTOP;
// kVerticalTrack under this mask needs all three bits; kHorizontalTrack needs TBS_BOTH and
// TBS_AUTOTICKS with TBS_VERT clear.
constexpr uint32_t kTrackStyle = platform::TBS_VERT | platform::TBS_BOTH | platform::TBS_AUTOTICKS;
// CBS_TYPEMASK in the mask makes the box type under it match exactly, beside CBS_SORT and
// WS_VSCROLL.
constexpr uint32_t kComboStyle = platform::CBS_TYPEMASK | platform::CBS_SORT | platform::WS_VSCROLL;
// Paired with kComboStyle: the type bits must equal CBS_DROPDOWN, and the list must be sorted and
// scroll vertically.
constexpr uint32_t kDropDownList = platform::CBS_DROPDOWN | platform::CBS_SORT | platform::WS_VSCROLL;
constexpr uint32_t kHorizontalTrack = platform::TBS_BOTH | platform::TBS_AUTOTICKS;
// Differs from kHorizontalTrack by TBS_VERT alone, which kTrackStyle masks, so the two never both
// match one trackbar.
constexpr uint32_t kVerticalTrack = kHorizontalTrack | platform::TBS_VERT;
// A list of more lines than it shows, that tells its owner of a selection.
constexpr uint32_t kListStyle = platform::LBS_NOTIFY | platform::WS_VSCROLL;
// Used as both mask and style, so only UDS_ARROWKEYS must be set.
constexpr uint32_t kSpinStyle = platform::UDS_ARROWKEYS;

// Ids n, n + 1, ... of `count` controls: the 40 speed-dial slots of a
// registration page, the 10 private-call numbers, the 20 slots of a port.
std::vector<int> Run(int first, int count) {
    // A count of 0 gives an empty list, and the test then checks nothing for that row; Run(100, 3)
    // gives {100, 101, 102}.
    std::vector<int> ids;
    for (int n = 0; n < count; ++n) ids.push_back(first + n);
    return ids;
}

// The OK (the default button) and Cancel buttons of a dialog.
void AddOkAndCancel(std::vector<LookedUp>& rows, int tmpl) {
    // Masked by BS_TYPEMASK alone: OK must be the default push button and Cancel a plain one,
    // whether or not they wrap.
    rows.push_back({tmpl, B, platform::BS_TYPEMASK, kDefaultPush, Ids(platform::IDOK)});
    rows.push_back({tmpl, B, platform::BS_TYPEMASK, kPush, Ids(platform::IDCANCEL)});
}

// Uniqueness is checked per template, so kTel1Head and kTel2Head can be listed for many templates;
// templates here are named by bare number.
std::vector<LookedUp> PageControls() {
    namespace p = res::page_ids;
    // An id listed in two rows for one template must pass both rows.
    return {
        {149, ControlKind::Edit, kEditStyle, kEditStyle, Ids(p::subaddress::kTel1Edit)},
        {149, ControlKind::Edit, kEditStyle, kEditStyle, Ids(p::subaddress::kTel2Edit)},
        {149, ControlKind::Static, 0, 0, Ids(p::subaddress::kTel1EditLabel)},
        {149, ControlKind::Static, 0, 0, Ids(p::subaddress::kTel2EditLabel)},
        {149, ControlKind::Static, 0, 0, Ids(p::kTel1Head)},
        {149, ControlKind::Static, 0, 0, Ids(p::kTel2Head)},
        {153, ControlKind::Trackbar, kTrackStyle, kVerticalTrack, Ids(p::dial_finish_timer::kTel1Track)},
        {153, ControlKind::Trackbar, kTrackStyle, kVerticalTrack, Ids(p::dial_finish_timer::kTel2Track)},
        {154, ControlKind::Button, kButtonType, kCheck, Ids(p::history::kTel1Outgoing)},
        {154, ControlKind::Button, kButtonType, kCheck, Ids(p::history::kTel1Incoming)},
        {154, ControlKind::Button, kButtonType, kCheck, Ids(p::history::kTel2Outgoing)},
        {154, ControlKind::Button, kButtonType, kCheck, Ids(p::history::kTel2Incoming)},
        {157, ControlKind::Button, kButtonType, kPush, Ids(p::sikibetu_tyakusinn::kNumbersButton)},
        {158, ControlKind::Static, 0, 0, Ids(p::giji_nariwake::kTitle)},
        {158, ControlKind::Static, 0, 0, Ids(p::giji_nariwake::kExplanation)},
        {158, ControlKind::Button, kButtonType, kPush, Ids(p::giji_nariwake::kNumbersButton)},
        {158, ControlKind::Button, kButtonType, kWrappingCheck, Ids(p::giji_nariwake::kTel1Check)},
        {158, ControlKind::Button, kButtonType, kWrappingCheck, Ids(p::giji_nariwake::kTel2Check)},
        {161, ControlKind::Edit, kEditStyle, kEditStyle, Ids(p::alfa_lcr::kNumberEdit)},
        {161, ControlKind::Static, 0, 0, Ids(p::alfa_lcr::kNumberLabel)},
        {161, ControlKind::Static, 0, 0, Ids(p::alfa_lcr::kNumberHint)},
        {161, ControlKind::Button, kButtonType, kPush, Ids(p::alfa_lcr::kClockButton)},
        {162, ControlKind::Button, kButtonType, kPush, Ids(p::private_call::kNumbersButtons[0])},
        {162, ControlKind::Button, kButtonType, kPush, Ids(p::private_call::kNumbersButtons[1])},
        {166, ControlKind::Static, 0, 0, Ids(p::kTel1Head)},
        {166, ControlKind::Static, 0, 0, Ids(p::kTel2Head)},
        {166, ControlKind::ComboBox, kComboStyle, kDropDownList, Ids(p::hook_time::kValidTimeBoxes[0])},
        {166, ControlKind::ComboBox, kComboStyle, kDropDownList, Ids(p::hook_time::kValidTimeBoxes[1])},
        {166, ControlKind::ComboBox, kComboStyle, kDropDownList, Ids(p::hook_time::kOnHookTimeBoxes[0])},
        {166, ControlKind::ComboBox, kComboStyle, kDropDownList, Ids(p::hook_time::kOnHookTimeBoxes[1])},
        {166, ControlKind::ComboBox, kComboStyle, kDropDownList, Ids(p::hook_time::kFinishTimeBoxes[0])},
        {166, ControlKind::ComboBox, kComboStyle, kDropDownList, Ids(p::hook_time::kFinishTimeBoxes[1])},
        {167, ControlKind::Static, 0, 0, Ids(p::kTel1Head)},
        {167, ControlKind::Static, 0, 0, Ids(p::kTel2Head)},
        {168, ControlKind::Static, 0, 0, Ids(p::kTel1Head)},
        {168, ControlKind::Static, 0, 0, Ids(p::kTel2Head)},
        {168, ControlKind::Button, kButtonType, platform::BS_GROUPBOX, Ids(p::free_tensou::kFailureFrame)},
        {168, ControlKind::Static, 0, 0, Ids(p::free_tensou::kAnnouncementText)},
        {168, ControlKind::Static, 0, 0, Ids(p::free_tensou::kDisconnectToneText)},
        {169, ControlKind::Static, 0, 0, Ids(p::kTel1Head)},
        {169, ControlKind::Static, 0, 0, Ids(p::kTel2Head)},
        {177, ControlKind::Static, 0, 0, Ids(p::kTel1Head)},
        {177, ControlKind::Static, 0, 0, Ids(p::kTel2Head)},
        {177, ControlKind::Trackbar, kTrackStyle, kHorizontalTrack, Ids(p::talk_volume::kTel1Track)},
        {177, ControlKind::Trackbar, kTrackStyle, kHorizontalTrack, Ids(p::talk_volume::kTel2Track)},
        {178, ControlKind::Static, 0, 0, Ids(p::kTel1Head)},
        {178, ControlKind::Static, 0, 0, Ids(p::kTel2Head)},
        {179, ControlKind::Static, 0, 0, Ids(p::kTel1Head)},
        {179, ControlKind::Static, 0, 0, Ids(p::kTel2Head)},
    };
}

// The forwarding dialog, its destination, talkie, remote and free-control templates, and the two
// confirmation templates.
std::vector<LookedUp> ForwardingControls() {
    using namespace res;
    namespace ids = res::forwarding_ids;
    namespace d = ids::dialog;
    namespace dest = ids::destination;
    namespace t = ids::talkie;
    namespace r = ids::remote;
    namespace f = ids::free_control;
    namespace c = ids::confirm;
    // Each Ids call gathers the controls one row covers; a row fails when any one of them is
    // missing, repeated, or of another kind or style.
    std::vector<LookedUp> rows = {
        {IDD_FORWARDING, ControlKind::TabControl, 0, 0, Ids(d::kTab)},
        {IDD_FORWARDING, B, kButtonType, kPush, Ids(d::kSetRelease)},
        {IDD_FORWARDING, B, kButtonType, kRadio, Ids(d::kTel1Private, d::kTel2Private)},
        {IDD_FORWARDING, S, 0, 0,
         Ids(d::kContractText, d::kIndicators, d::kPrivateLabels, d::kWholeFrame, d::kPrivateHelpArea,
             d::kHelpPlacement)},
        {IDD_FORWARDING_DESTINATION, E, kEditStyle, kEditStyle,
         Ids(dest::kDestinationEdits, dest::kFollowOnEdits, dest::kRingCountEdits)},
        {IDD_FORWARDING_DESTINATION, B, kButtonType, kRadio, Ids(dest::kTel1Failure, dest::kTel2Failure)},
        {IDD_FORWARDING_DESTINATION, S, platform::SS_TYPEMASK, platform::SS_BITMAP, Ids(dest::kPicture)},
        {IDD_FORWARDING_DESTINATION, S, 0, 0,
         Ids(dest::kDestinationHead, dest::kFollowOnHead, dest::kFailureHead, dest::kTel2DestinationLabel,
             dest::kFollowOnLabels, dest::kFailureLabels, dest::kTel2RingCountLabel, dest::kDestinationHelp,
             dest::kFollowOnHelp, dest::kFailureHelp, dest::kRingCountHelp)},
        {IDD_FORWARDING_TALKIE, B, kButtonType, kWrappingRadio, Ids(t::kTel1Rows, t::kTel2Rows)},
        {IDD_FORWARDING_TALKIE, S, 0, 0, Ids(t::kHead, t::kLabels, t::kPictures, t::kHelpArea)},
        {IDD_FORWARDING_REMOTE, E, kEditStyle, kEditStyle, Ids(r::kSetEdits, r::kReleaseEdits)},
        {IDD_FORWARDING_REMOTE, S, 0, 0, Ids(r::kTel2Label)},
        {IDD_FORWARDING_FREE_CONTROL, B, kButtonType, kRadio, Ids(f::kTel1Permission, f::kTel2Permission)},
        {IDD_FORWARDING_FREE_CONTROL, B, kButtonType, kWrappingRadio, Ids(f::kTel1Failure, f::kTel2Failure)},
        {IDD_FORWARDING_FREE_CONTROL, B, kButtonType, kGroupBox, Ids(f::kFailureGroup)},
        {IDD_FORWARDING_FREE_CONTROL, S, 0, 0, Ids(f::kText, f::kSecondText, f::kTel2PermissionLabel, f::kFailureLabels)},
    };
    // Appended after the list, since the buttons are the same for each dialog.
    AddOkAndCancel(rows, IDD_FORWARDING);
    // IDD_FORWARDING_CONFIRM shows one port and IDD_FORWARDING_CONFIRM_BOTH two, each besides
    // having OK and Cancel.
    for (int confirm : {IDD_FORWARDING_CONFIRM, IDD_FORWARDING_CONFIRM_BOTH}) {
        AddOkAndCancel(rows, confirm);
        // CONFIRM gives ports = 1 and only c::kTel1 is checked; CONFIRM_BOTH gives 2, and port 1
        // takes c::kTel2.
        const int ports = confirm == IDD_FORWARDING_CONFIRM ? 1 : 2;
        for (int port = 0; port < ports; ++port) {
            const c::PortControls& k = port == 0 ? c::kTel1 : c::kTel2;
            // Each port's frame, labels, values and not-forwarded text are statics with no style
            // bits checked.
            rows.push_back({confirm, S, 0, 0,
                            Ids(k.frame, k.destinationLabel, k.destination, k.followOnLabel, k.followOn,
                                k.notForwarded)});
        }
    }
    // Order of rows does not matter: each is checked on its own.
    return rows;
}

// The speed-dial, relay, callback, callback-condition and private-call templates.
std::vector<LookedUp> SpeedDialControls() {
    using namespace res;
    namespace s = res::speeddial_ids;
    // IDD_TANSYUKU_PAGE holds 40 consecutive slot edits from s::kSlotEdit, IDD_PRIVATECALLNO 10
    // from s::kPrivateEdit.
    std::vector<LookedUp> rows = {
        {IDD_TANSYUKU, ControlKind::TabControl, 0, 0, Ids(s::kTab)},
        {IDD_TANSYUKU_PAGE, E, kEditStyle, kEditStyle, Run(s::kSlotEdit, 40)},
        {IDD_PRIVATECALLNO, E, kEditStyle, kEditStyle, Run(s::kPrivateEdit, 10)},
        {IDD_CALLBACK, S, 0, 0, Ids(s::kBackdrop, s::kAnimation)},
        {IDD_CALLBACK, B, kButtonType, kPush, Ids(s::kCondition)},
        {IDD_CALLBACK_JOUKEN, B, platform::BS_TYPEMASK, kRadio, Ids(s::kConditionYes, s::kConditionNo)},
    };
    // The relay and callback templates share these controls, so both get the same rows;
    // IDD_CALLBACK also has its own rows above.
    for (int relay : {IDD_TYUUKEI, IDD_CALLBACK}) {
        // Twenty consecutive edit ids per port, from kTel1SlotEdit and kTel2SlotEdit.
        rows.push_back({relay, E, kEditStyle, kEditStyle, Run(s::kTel1SlotEdit, 20)});
        rows.push_back({relay, E, kEditStyle, kEditStyle, Run(s::kTel2SlotEdit, 20)});
        rows.push_back({relay, B, kButtonType, kPush, Ids(s::kSetRelease)});
        rows.push_back({relay, S, 0, 0, Ids(s::kTel1State, s::kTel2State)});
    }
    // Every one of these five dialogs must have a default OK and a plain Cancel.
    for (int dialog : {IDD_TANSYUKU, IDD_TYUUKEI, IDD_CALLBACK, IDD_CALLBACK_JOUKEN, IDD_PRIVATECALLNO}) {
        AddOkAndCancel(rows, dialog);
    }
    return rows;
}

// Wizard buttons are masked by BS_TYPEMASK alone, so wrapping is not checked for them.
std::vector<LookedUp> WizardControls() {
    using namespace res;
    namespace w = res::wizard_ids;
    // The frame rows name one id in several templates; each template must have it once.
    return {
        {IDD_SETUPWIZARD, B, platform::BS_TYPEMASK, kPush, Ids(platform::IDCANCEL, w::kNextButton, w::kBackButton)},
        {IDD_WIZ_DIALIN, B, platform::BS_TYPEMASK, kRadio, Ids(w::dial_in::kRows)},
        {IDD_WIZ_DIALIN, B, platform::BS_TYPEMASK, kCheck, Ids(w::dial_in::kGlobalCheck)},
        {IDD_WIZ_DIALIN, ControlKind::Edit, kEditStyle, kEditStyle,
         Ids(w::dial_in::kNumber1Edit, w::dial_in::kNumber2Edit)},
        {IDD_WIZ_DIALIN, S, 0, 0, Ids(w::dial_in::kNumber2Label)},
        {IDD_WIZ_RINGSTYLE, B, platform::BS_TYPEMASK, kRadio, Ids(w::ring_style::kRows)},
        {IDD_WIZ_PORTS, B, platform::BS_TYPEMASK, kRadio, Ids(w::ports::kRows)},
        {IDD_WIZ_BOTHIDLE, B, platform::BS_TYPEMASK, kRadio, Ids(w::both_idle::kRows)},
        {IDD_WIZ_BOTHIDLE, ControlKind::Trackbar, kTrackStyle, kHorizontalTrack, Ids(w::both_idle::kDelayTrack)},
        {IDD_WIZ_BOTHIDLE, S, 0, 0,
         Ids(w::both_idle::kDelayLabel, w::both_idle::kDelayMin, w::both_idle::kDelayMax)},
        {IDD_WIZ_CATCHBOTH, B, platform::BS_TYPEMASK, kRadio, Ids(w::catch_both::kRows)},
        {IDD_WIZ_CATCHONE, B, platform::BS_TYPEMASK, kRadio, Ids(w::catch_one::kRows)},
        {IDD_WIZ_CATCHDIALIN, B, platform::BS_TYPEMASK, kRadio, Ids(w::catch_dial_in::kRows)},
        {IDD_WIZ_RINGSTYLE, S, 0, 0, Ids(w::kIllustrationFrame)},
        {IDD_WIZ_PORTS, S, 0, 0, Ids(w::kIllustrationFrame)},
        {IDD_WIZ_BOTHIDLE, S, 0, 0, Ids(w::kIllustrationFrame)},
        {IDD_WIZ_CATCHBOTH, S, 0, 0, Ids(w::kAnimationFrame)},
        {IDD_WIZ_CATCHDIALIN, S, 0, 0, Ids(w::kAnimationFrame)},
    };
}

// Settings list, date and time, alarm, and the templates named by bare numbers 144 and 145.
std::vector<LookedUp> OtherControls() {
    namespace l = res::settings_list_ids;
    namespace k = res::clock_ids;
    // kListStyle serves as both mask and style: a list must notify and scroll, whatever else it
    // sets.
    std::vector<LookedUp> rows = {
        {res::IDD_SETTINGSLIST, ControlKind::ListBox, kListStyle, kListStyle, Ids(l::kTel1List, l::kTel2List)},
        {res::IDD_SETTINGSLIST, B, platform::BS_TYPEMASK, kDefaultPush, Ids(platform::IDOK)},
        {res::IDD_SETTINGSLIST, B, platform::BS_TYPEMASK, kPush,
         Ids(l::kSaveSettings, l::kLoadSettings, l::kFactoryValues, l::kSaveSpeedDial, l::kLoadSpeedDial)},
        {res::IDD_DATETIME, E, kEditStyle, kEditStyle, Ids(k::kYear, k::kMonth, k::kDay, k::kHour, k::kMinute, k::kSecond)},
        {res::IDD_DATETIME, B, platform::BS_TYPEMASK, kPush, Ids(k::kPcTime)},
        {res::IDD_ALARM, B, platform::BS_TYPEMASK, kRadio, Ids(k::kTel1No, k::kTel1Yes, k::kTel2No, k::kTel2Yes)},
        {res::IDD_ALARM, E, kEditStyle, kEditStyle,
         Ids(k::kTel1HourEdit, k::kTel1MinuteEdit, k::kTel2HourEdit, k::kTel2MinuteEdit)},
        {res::IDD_ALARM, ControlKind::UpDown, kSpinStyle, kSpinStyle,
         Ids(k::kTel1HourSpin, k::kTel1MinuteSpin, k::kTel2HourSpin, k::kTel2MinuteSpin)},
        {144, ControlKind::Static, platform::SS_TYPEMASK, platform::SS_BITMAP, Ids(IDC_ATLOGPICTURE)},
        {144, ControlKind::ListBox, kListStyle, kListStyle, Ids(IDC_ATLOG)},
        {145, ControlKind::ListBox, kListStyle, kListStyle, Ids(IDC_TEL1VALUES, IDC_TEL2VALUES)},
    };
    // IDD_SETTINGSLIST gets its OK row above without a Cancel row, so only these two dialogs use
    // AddOkAndCancel.
    AddOkAndCancel(rows, res::IDD_DATETIME);
    AddOkAndCancel(rows, res::IDD_ALARM);
    return rows;
}

// The tables of every group are joined and checked in one test, so a failure names its template
// and item in the trace.
TEST(LookedUpControls, AreThereOnceOfTheirKindAndStyle) {
    std::vector<LookedUp> all;
    // Each table function is called once; the rows are copied into one list.
    for (const auto& group : {PageControls(), ForwardingControls(), SpeedDialControls(), WizardControls(), OtherControls()}) {
        all.insert(all.end(), group.begin(), group.end());
    }
    for (const LookedUp& row : all) {
        // A template id that names no program template is a fatal failure and ends the test.
        const DialogTemplate* t = testsupport::ProgramTemplate(row.tmpl);
        ASSERT_NE(t, nullptr) << row.tmpl;
        for (int id : row.ids) {
            // Names template and item in every failure reported below.
            SCOPED_TRACE("template " + std::to_string(row.tmpl) + " item " + std::to_string(id));
            // Every item of the template that carries this id, in template order.
            const std::vector<const DialogItem*> found = testsupport::ItemsWithId(*t, id);
            // Zero items means the control is gone, two or more mean the lookup is ambiguous;
            // either way the test stops here before found[0] is read.
            ASSERT_EQ(found.size(), 1u);
            EXPECT_EQ(found[0]->kind, row.kind);
            // E.g. a radio row with mask kButtonType and style kRadio fails on a radio button that
            // also has BS_MULTILINE, since the masked value then includes that bit.
            EXPECT_EQ(found[0]->style & row.mask, row.style);
        }
    }
}

}  // namespace
