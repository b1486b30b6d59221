/*
 * Builds the setup wizard's frame dialog and its seven child pages, and keeps them in one vector
 * that is built and registered on the first call to WizardDialogTemplates. Lookup by id searches
 * that vector. Each page is a ChildDialogTemplate holding a radio column whose first row carries
 * kGroupStart and whose later rows carry no group flag. The column's ids are taken from the page's
 * kRows in the same order, so code can map a row index to its control. Illustrated pages share one
 * frame id, and animated pages share another.
 */
#include "res/dialogs/WizardDialogs.h"

#include "platform/text/Cp932.h"
#include "res/dialogs/DialogTemplates.h"
#include "res/dialogs/TemplateItems.h"
#include "res/dialogs/WizardControlIds.h"

namespace res {
namespace {

using platform::DialogTemplate;
using namespace items;

namespace ids = wizard_ids;

// For statics that no code looks up.
constexpr int kNone = -1;

DialogTemplate SetupWizard() {
    DialogTemplate wizard;
    wizard.id = IDD_SETUPWIZARD;
    wizard.style = uint32_t{platform::WS_POPUP} | platform::WS_CAPTION | platform::WS_SYSMENU |
                   platform::DS_MODALFRAME | platform::DS_SETFONT | platform::DS_3DLOOK;
    wizard.cx = 274;
    wizard.cy = 209;
    wizard.caption = platform::Utf8ToCp932("はじめの設定");
    wizard.faceName = platform::Utf8ToCp932("ＭＳ Ｐゴシック");
    wizard.pointSize = 9;
    // Item order sets the tab order to cancel, next, back, even though on screen they run back,
    // next, cancel from left to right.
    wizard.items = {
        PushButton(platform::IDCANCEL, "ｷｬﾝｾﾙ", {215, 185, 50, 15}),
        PushButton(ids::kNextButton, "次へ", {161, 185, 40, 15}),
        PushButton(ids::kBackButton, "戻る", {110, 185, 40, 15}),
    };
    return wizard;
}

DialogTemplate DialInPage() {
    namespace p = ids::dial_in;
    // The check box follows the second radio button without WS_GROUP. The TEL2 caption has its own
    // id, kNumber2Label, so that code can reach it, unlike the page's other texts.
    return ChildDialogTemplate(IDD_WIZ_DIALIN, 242, 156, {
        Text(kNone, "ダイヤルイン契約をしていますか？", {10, 10, 125, 10}),
        Radio(p::kRows[0], "ダイヤルイン契約をしていない", kGroupStart, {25, 25, 120, 10}),
        Radio(p::kRows[1], "ダイヤルイン契約をしている", 0, {25, 41, 120, 10}),
        Check(p::kGlobalCheck, "グローバル着信あり", 0, {55, 55, 100, 10}),
        Text(kNone, "電話番号を入力してください。", {10, 80, 125, 10}),
        Text(kNone, "ＴＥＬ１（契約者番号を登録してください）", {25, 95, 125, 10}),
        Edit(p::kNumber1Edit, {45, 105, 95, 15}),
        Text(p::kNumber2Label, "ＴＥＬ２（追加番号を登録してください）", {25, 125, 125, 10}),
        Edit(p::kNumber2Edit, {45, 135, 95, 15}),
    });
}

DialogTemplate RingStylePage() {
    namespace p = ids::ring_style;
    return ChildDialogTemplate(IDD_WIZ_RINGSTYLE, 242, 156, {
        Text(kNone, "電話の受け方を選んでください。", {10, 10, 125, 10}),
        Radio(p::kRows[0], "個別に鳴らす", kGroupStart, {30, 25, 120, 10}),
        Radio(p::kRows[1], "契約者番号にかかると両方鳴り、追加番号にかかるとＴＥＬ２だけ鳴る", platform::BS_MULTILINE,
              {30, 35, 200, 24}),
        Frame(ids::kIllustrationFrame, {30, 65, 199, 71}),
    });
}

DialogTemplate PortsPage() {
    namespace p = ids::ports;
    // The frame comes between the second and third radio buttons in item order; kRows[2] still
    // names the third row.
    return ChildDialogTemplate(IDD_WIZ_PORTS, 242, 156, {
        Text(kNone, "電話機、ＦＡＸ、モデムはどのポートに接続していますか？", {10, 10, 175, 10}),
        Radio(p::kRows[0], "ＴＥＬ１のみ", kGroupStart, {140, 35, 85, 10}),
        Radio(p::kRows[1], "ＴＥＬ２のみ", 0, {140, 55, 85, 10}),
        Frame(ids::kIllustrationFrame, {15, 30, 116, 102}),
        Radio(p::kRows[2], "ＴＥＬ１、ＴＥＬ２両方", 0, {140, 75, 85, 10}),
    });
}

DialogTemplate BothIdlePage() {
    namespace p = ids::both_idle;
    // The question text follows the radio buttons in item order here, unlike on the other pages.
    // The trackbar sits right after the third row, and its limits are shown by the two static
    // digits below it.
    return ChildDialogTemplate(IDD_WIZ_BOTHIDLE, 262, 156, {
        Radio(p::kRows[0], "ＴＥＬ１、ＴＥＬ２を同時に鳴らす", kGroupStart, {140, 40, 110, 10}),
        Radio(p::kRows[1], "ＴＥＬ１だけ鳴らす", 0, {140, 60, 85, 10}),
        Radio(p::kRows[2], "ＴＥＬ２を遅れて鳴らす", 0, {140, 80, 85, 10}),
        Trackbar(p::kDelayTrack, platform::TBS_HORZ, {185, 92, 75, 25}),
        Text(kNone, "ＴＥＬ１、ＴＥＬ２とも待機中にかかってきた時の電話の鳴らし方を選んでください。", {10, 10, 235, 10}),
        Frame(ids::kIllustrationFrame, {15, 30, 117, 103}),
        Text(p::kDelayLabel, "遅延回数", {155, 102, 30, 10}),
        Text(p::kDelayMin, "０", {190, 117, 10, 10}),
        Text(p::kDelayMax, "９", {250, 117, 10, 10}),
    });
}

DialogTemplate CatchBothPage() {
    namespace p = ids::catch_both;
    // Six rows at uneven y steps of 16, 14 and 15, all in one group; this page uses the animation
    // frame rather than the illustration frame.
    return ChildDialogTemplate(IDD_WIZ_CATCHBOTH, 243, 156, {
        Radio(p::kRows[0], "いれない", kGroupStart, {110, 30, 85, 10}),
        Radio(p::kRows[1], "常にＴＥＬ１にだけいれる", 0, {110, 46, 115, 10}),
        Radio(p::kRows[2], "常にＴＥＬ２にだけいれる", 0, {110, 60, 85, 10}),
        Radio(p::kRows[3], "常にＴＥＬ１、ＴＥＬ２にいれる", 0, {110, 75, 125, 10}),
        Radio(p::kRows[4], "両方通話中にだけＴＥＬ１にいれる", 0, {110, 90, 125, 10}),
        Radio(p::kRows[5], "両方通話中にだけＴＥＬ２にいれる", 0, {110, 105, 125, 10}),
        Text(kNone, "割り込み音（キャッチ）の入れ方を選んでください。", {10, 10, 175, 10}),
        Frame(ids::kAnimationFrame, {20, 30, 76, 124}),
        Text(kNone, "※モデムやＦＡＸをつなげるＴＥＬポートには割り込み音を入れないことをお勧めします",
             {130, 130, 105, 25}),
    });
}

DialogTemplate CatchOnePage() {
    namespace p = ids::catch_one;
    // The only page without a picture frame.
    return ChildDialogTemplate(IDD_WIZ_CATCHONE, 243, 156, {
        Text(kNone, "通話中に電話がかかってきた時に、割り込み音（キャッチ）を入れますか？", {10, 10, 225, 10}),
        Radio(p::kRows[0], "いれない", kGroupStart, {25, 30, 85, 10}),
        Radio(p::kRows[1], "いれる", 0, {25, 46, 90, 10}),
    });
}

DialogTemplate CatchDialInPage() {
    namespace p = ids::catch_dial_in;
    // Four rows on a slightly larger 252 by 166 page.
    return ChildDialogTemplate(IDD_WIZ_CATCHDIALIN, 252, 166, {
        Radio(p::kRows[0], "いれない", kGroupStart, {155, 35, 85, 10}),
        Radio(p::kRows[1], "常にＴＥＬ１にだけいれる", 0, {155, 51, 95, 10}),
        Radio(p::kRows[2], "常にＴＥＬ２にだけいれる", 0, {155, 65, 85, 10}),
        Radio(p::kRows[3], "常にＴＥＬ１、ＴＥＬ２にいれる", 0, {155, 80, 95, 10}),
        Text(kNone, "割り込み音（キャッチ）の入れ方を選んでください。", {10, 10, 175, 10}),
        Frame(ids::kAnimationFrame, {10, 30, 137, 133}),
        Text(kNone, "※モデムやＦＡＸをつなげるＴＥＬポートには割り込み音を入れないことをお勧めします",
             {160, 105, 90, 35}),
    });
}

// The frame dialog comes first and the pages follow; lookup goes by id, so the order matters only
// for iteration.
std::vector<DialogTemplate> MakeWizardTemplates() {
    std::vector<DialogTemplate> all;
    for (auto make : {SetupWizard, DialInPage, RingStylePage, PortsPage, BothIdlePage, CatchBothPage, CatchOnePage,
                      CatchDialInPage}) {
        all.push_back(make());
    }
    return all;
}

}  // namespace

const std::vector<DialogTemplate>& WizardDialogTemplates() {
    // Built once, on the first call, and registered just after by the next static's initializer.
    static const std::vector<DialogTemplate> all = MakeWizardTemplates();
    [[maybe_unused]] static const bool registered = RegisterTemplates(all);
    return all;
}

// Going through WizardDialogTemplates means the first lookup also builds and registers every
// wizard template.
const DialogTemplate* WizardDialogTemplate(int id) { return FindTemplate(WizardDialogTemplates(), id); }

}  // namespace res
