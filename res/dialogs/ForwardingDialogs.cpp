/*
 * Builds the seven forwarding templates: the popup with its tab control, the four child pages that
 * go inside it, and the one-port and two-port confirmation dialogs. Popup and Page supply the
 * shared styles and sizes. Each builder places controls named through forwarding_ids. Templates
 * builds all seven once into a function-local static and registers them on its first call.
 * ForwardingDialogTemplate searches that vector, so any lookup through it also registers the whole
 * group.
 */
#include "res/dialogs/ForwardingDialogs.h"

#include <vector>

#include "platform/text/Cp932.h"
#include "res/dialogs/DialogTemplates.h"
#include "res/dialogs/ForwardingControlIds.h"
#include "res/dialogs/TemplateItems.h"

namespace res {
namespace {

using platform::DialogTemplate;
using namespace items;
namespace ids = forwarding_ids;
using ids::kNone;

// A rectangle that only marks a place: a help area or where a help text goes.
DialogItem HiddenFrame(int id, Box box) {
    // Frame supplies the id and rectangle; only the hidden flag changes, so the item keeps its box
    // and its place in the template order.
    DialogItem item = Frame(id, box);
    item.hidden = true;
    return item;
}

// Every popup here is modal and centred, with a caption and a system menu. Caption and face name
// are converted by Utf8ToCp932 before they are stored, so the template holds code-page 932 text,
// as ChildDialogTemplate does for pages.
DialogTemplate Popup(int id, const char* caption, int cx, int cy, std::vector<DialogItem> items) {
    DialogTemplate t;
    t.id = id;
    t.style = uint32_t{platform::WS_POPUP} | platform::WS_CAPTION | platform::WS_SYSMENU | platform::DS_MODALFRAME |
              platform::DS_SETFONT | platform::DS_3DLOOK | platform::DS_CENTER;
    t.cx = cx;
    t.cy = cy;
    t.caption = platform::Utf8ToCp932(caption);
    t.faceName = platform::Utf8ToCp932("ＭＳ Ｐゴシック");
    t.pointSize = 9;
    t.items = std::move(items);
    return t;
}

// All four pages get kForwardingPageWidth x kForwardingPageHeight, 262 x 186, so they are one
// size.
DialogTemplate Page(int id, std::vector<DialogItem> items) {
    return ChildDialogTemplate(id, kForwardingPageWidth, kForwardingPageHeight, std::move(items));
}

DialogTemplate ForwardingDialog() {
    namespace d = ids::dialog;
    // The popup is 303 x 279, and kWholeFrame covers exactly that from (0,0). The unnamed frame at
    // (245,5), 45 x 15, encloses both indicators: 250 to 268 and 269 to 287 lie within 245 to 290.
    // In each private pair "しない" is listed first and starts the group, so it is index 0 even
    // though it sits right of "する" (x 132 against 105).
    return Popup(IDD_FORWARDING, "着信転送／フリー転送", 303, 279, {
        Button(platform::IDOK, "OK", platform::BS_DEFPUSHBUTTON, {185, 250, 50, 15}),
        Button(platform::IDCANCEL, "ｷｬﾝｾﾙ", platform::BS_PUSHBUTTON, {241, 250, 50, 15}),
        Item(ControlKind::TabControl, d::kTab, "", platform::WS_TABSTOP, {15, 25, 275, 215}),
        Button(d::kSetRelease, "セット／解除", platform::BS_PUSHBUTTON, {194, 5, 45, 15}),
        Text(d::kContractText, "あなたのできる転送はフリー転送です。", {10, 10, 180, 10}),
        Item(ControlKind::Static, d::kIndicators[0], "", platform::SS_CENTER, {250, 9, 18, 10}),
        Item(ControlKind::Static, d::kIndicators[1], "", platform::SS_CENTER, {269, 9, 18, 10}),
        Frame(kNone, {245, 5, 45, 15}),
        Text(kNone, "識別転送", {25, 247, 55, 10}),
        Text(kNone, "（ﾌﾟﾗｲﾍﾞｰﾄｺｰﾙ）", {25, 257, 55, 8}),
        Text(d::kPrivateLabels[0], "TEL1", {83, 246, 20, 10}),
        Text(d::kPrivateLabels[1], "TEL2", {83, 260, 20, 10}),
        Radio(d::kTel1Private[0], "しない", kGroupStart, {132, 245, 30, 10}),
        Radio(d::kTel1Private[1], "する", 0, {105, 245, 25, 10}),
        Radio(d::kTel2Private[0], "しない", kGroupStart, {132, 259, 30, 10}),
        Radio(d::kTel2Private[1], "する", 0, {105, 259, 25, 10}),
        HiddenFrame(d::kWholeFrame, {0, 0, 303, 279}),
        HiddenFrame(d::kPrivateHelpArea, {10, 252, 170, 23}),
        HiddenFrame(d::kHelpPlacement, {6, 149, 163, 49}),
    });
}

// Per row the TEL1 field, then the TEL2 field beside it, each after its
// label; the failure question is never shown.
DialogTemplate DestinationPage() {
    namespace p = ids::destination;
    // The hidden failure radios still form two groups by id. The picture starts at y 98, in the
    // space they would take, and ends at 182 inside the 186-high page. Help frames span the rows
    // they cover: destination 4 to 32, follow-on 34 to 62, ring count 64 to 80, failure 82 to 108.
    return Page(IDD_FORWARDING_DESTINATION, {
        Text(p::kDestinationHead, "転送先番号", {10, 6, 120, 10}),
        Text(kNone, "TEL1", {16, 20, 20, 10}),
        Edit(p::kDestinationEdits[0], {38, 18, 88, 12}),
        Text(p::kTel2DestinationLabel, "TEL2", {138, 20, 20, 10}),
        Edit(p::kDestinationEdits[1], {160, 18, 88, 12}),
        Text(p::kFollowOnHead, "追っかけ転送先番号", {10, 36, 120, 10}),
        Text(p::kFollowOnLabels[0], "TEL1", {16, 50, 20, 10}),
        Edit(p::kFollowOnEdits[0], {38, 48, 88, 12}),
        Text(p::kFollowOnLabels[1], "TEL2", {138, 50, 20, 10}),
        Edit(p::kFollowOnEdits[1], {160, 48, 88, 12}),
        Text(kNone, "呼出後転送", {10, 68, 50, 10}),
        Text(kNone, "TEL1", {68, 68, 20, 10}),
        Edit(p::kRingCountEdits[0], {90, 66, 24, 12}),
        Text(p::kTel2RingCountLabel, "TEL2", {138, 68, 20, 10}),
        Edit(p::kRingCountEdits[1], {160, 66, 24, 12}),
        Hidden(Text(p::kFailureHead, "転送失敗後ＴＥＬを鳴らしますか？", {10, 84, 140, 10})),
        Hidden(Text(p::kFailureLabels[0], "TEL1", {16, 96, 20, 10})),
        Hidden(Radio(p::kTel1Failure[0], "いいえ", kGroupStart, {38, 96, 35, 10})),
        Hidden(Radio(p::kTel1Failure[1], "はい", 0, {76, 96, 30, 10})),
        Hidden(Text(p::kFailureLabels[1], "TEL2", {138, 96, 20, 10})),
        Hidden(Radio(p::kTel2Failure[0], "いいえ", kGroupStart, {160, 96, 35, 10})),
        Hidden(Radio(p::kTel2Failure[1], "はい", 0, {198, 96, 30, 10})),
        Item(ControlKind::Static, p::kPicture, "", uint32_t{platform::SS_BITMAP} | platform::SS_CENTERIMAGE, {24, 98, 214, 84}),
        HiddenFrame(p::kDestinationHelp, {8, 4, 246, 28}),
        HiddenFrame(p::kFollowOnHelp, {8, 34, 246, 28}),
        HiddenFrame(p::kFailureHelp, {8, 82, 246, 26}),
        HiddenFrame(p::kRingCountHelp, {8, 64, 246, 16}),
    });
}

// The four announcement patterns, as the radio texts of both ports.
constexpr const char* kTalkieTexts[4] = {
    "発信者、転送先どちらにも流さない。",
    "発信者に流し、転送先には流さない。",
    "発信者に流さず、転送先に流す。",
    "発信者、転送先、どちらにも流す。",
};

// A port's picture on the left, its four patterns beside it. The picture
// frame holds the 216 x 80 picture inside its line at 7 x 12 base units.
DialogTemplate TalkiePage() {
    namespace p = ids::talkie;
    std::vector<DialogItem> items = {
        Text(p::kHead, "転送トーキ（音声案内）のパターンを選びます。", {10, 5, 240, 10}),
        HiddenFrame(p::kHelpArea, {6, 2, 250, 14}),
    };
    for (int port = 0; port < 2; ++port) {
        // Port blocks are 83 units apart: tops 20 and 103, so the picture frames run from y 31 to
        // 86 and from 114 to 169.
        const int top = 20 + 83 * port;
        items.push_back(Text(p::kLabels[port], port == 0 ? "TEL1" : "TEL2", {10, top, 30, 10}));
        items.push_back(Frame(p::kPictures[port], {10, top + 11, 126, 55}));
        const auto& rows = port == 0 ? p::kTel1Rows : p::kTel2Rows;
        for (int n = 0; n < 4; ++n) {
            // Only row 0 starts a group, so each port's four rows form one group. BS_MULTILINE
            // wraps the long texts in the 116 x 16 boxes. For port 1, row 3 sits at 103 + 8 + 48 =
            // 159 and ends at 175.
            const uint32_t flags = (n == 0 ? kGroupStart : 0u) | platform::BS_MULTILINE;
            items.push_back(Radio(rows[n], kTalkieTexts[n], flags, {142, top + 8 + 16 * n, 116, 16}));
        }
    }
    return Page(IDD_FORWARDING_TALKIE, std::move(items));
}

DialogTemplate RemotePage() {
    namespace p = ids::remote;
    // Only the TEL2 label has its own id. Each port has a set edit and a release edit in one row,
    // TEL1 at y 54 and TEL2 at 74.
    return Page(IDD_FORWARDING_REMOTE, {
        Text(kNone, "暗証番号の登録をすると、外出先からも転送先の変更や、設定／解除ができるようになります。",
             {10, 8, 240, 20}),
        Text(kNone, "設定用暗証番号", {50, 40, 80, 10}),
        Text(kNone, "解除用暗証番号", {140, 40, 80, 10}),
        Text(kNone, "TEL1", {16, 56, 25, 10}),
        Edit(p::kSetEdits[0], {50, 54, 60, 12}),
        Edit(p::kReleaseEdits[0], {140, 54, 60, 12}),
        Text(p::kTel2Label, "TEL2", {16, 76, 25, 10}),
        Edit(p::kSetEdits[1], {50, 74, 60, 12}),
        Edit(p::kReleaseEdits[1], {140, 74, 60, 12}),
        Text(kNone, "※設定用と解除用に同じ番号を登録しないでください。", {10, 100, 240, 10}),
    });
}

// The failure group is never shown; its radios still hold each port's
// failure action.
DialogTemplate FreeControlPage() {
    namespace p = ids::free_control;
    constexpr const char* kFailureTexts[3] = {"回線を接続し発信者にアナウンスを流す", "回線を切断し発信者に切断音を流す",
                                              "ＴＥＬポートを呼出す"};
    std::vector<DialogItem> items = {
        Text(kNone, "フリー転送制御", {10, 6, 100, 10}),
        Text(p::kText, "", {10, 22, 240, 20}),
        Text(p::kSecondText, "", {10, 42, 240, 10}),
        Text(kNone, "TEL1", {16, 58, 25, 10}),
        Radio(p::kTel1Permission[0], "フリー転送禁止", kGroupStart, {45, 58, 80, 10}),
        Radio(p::kTel1Permission[1], "フリー転送許可", 0, {45, 72, 80, 10}),
        Text(p::kTel2PermissionLabel, "TEL2", {136, 58, 25, 10}),
        Radio(p::kTel2Permission[0], "フリー転送禁止", kGroupStart, {165, 58, 80, 10}),
        Radio(p::kTel2Permission[1], "フリー転送許可", 0, {165, 72, 80, 10}),
        Hidden(Item(ControlKind::Button, p::kFailureGroup, "転送失敗時", platform::BS_GROUPBOX, {10, 90, 242, 80})),
        Hidden(Text(p::kFailureLabels[0], "TEL1", {16, 102, 25, 10})),
        Hidden(Text(p::kFailureLabels[1], "TEL2", {136, 102, 25, 10})),
    };
    for (int port = 0; port < 2; ++port) {
        const auto& rows = port == 0 ? p::kTel1Failure : p::kTel2Failure;
        for (int n = 0; n < 3; ++n) {
            // The columns sit at x 16 and 136 (16 + 120 × port), and the rows at y 114, 132 and
            // 150. Each port's row 0 starts a fresh group, so the two ports' failure choices are
            // separate groups.
            const uint32_t flags = (n == 0 ? kGroupStart : 0u) | platform::BS_MULTILINE;
            items.push_back(Hidden(Radio(rows[n], kFailureTexts[n], flags, {16 + 120 * port, 114 + 18 * n, 112, 16})));
        }
    }
    // Indices 0 and 1 of kFailureLabels are the TEL labels added above. Indices 2 to 4 become
    // hidden, empty 10 x 2 statics stacked at (16,166).
    for (int n = 2; n < 5; ++n) items.push_back(Hidden(Text(p::kFailureLabels[n], "", {16, 166, 10, 2})));
    return Page(IDD_FORWARDING_FREE_CONTROL, std::move(items));
}

// The picture frame is 280 x 126 pixels at 7 x 12 base units, so the
// picture fills it inside its line. The not-forwarded note takes the
// destination's row; the dialog shows one or the other.
void AddConfirmPort(std::vector<DialogItem>& items, const ids::confirm::PortControls& c, int x, int top) {
    // For TEL1 in the one-port dialog (x 19, top 20) the frame spans 19 to 179 across and 20 to
    // 104 down. Its text rows fall at y 109 and 121, each split into a 70-wide label and an
    // 88-wide value starting at x + 72.
    items.push_back(Frame(c.frame, {x, top, 160, 84}));
    items.push_back(Text(c.destinationLabel, "", {x, top + 89, 70, 10}));
    items.push_back(Text(c.destination, "", {x + 72, top + 89, 88, 10}));
    items.push_back(Text(c.followOnLabel, "", {x, top + 101, 70, 10}));
    items.push_back(Text(c.followOn, "", {x + 72, top + 101, 88, 10}));
    items.push_back(Text(c.notForwarded, "", {x, top + 89, 160, 10}));
}

// The 160-wide port block at x 19 leaves 20 units on each side of the 199-wide dialog. The buttons
// at y 138 lie below its last row, which ends at 131.
DialogTemplate ConfirmDialog() {
    std::vector<DialogItem> items = {
        Button(platform::IDOK, "はい", platform::BS_DEFPUSHBUTTON, {40, 138, 50, 15}),
        Button(platform::IDCANCEL, "いいえ", platform::BS_PUSHBUTTON, {109, 138, 50, 15}),
        Text(kNone, "設定内容はこれでいいですか？", {10, 6, 179, 10}),
    };
    AddConfirmPort(items, ids::confirm::kTel1, 19, 20);
    return Popup(IDD_FORWARDING_CONFIRM, "設定の確認", 199, 159, std::move(items));
}

DialogTemplate ConfirmBothDialog() {
    std::vector<DialogItem> items = {
        Button(platform::IDOK, "はい", platform::BS_DEFPUSHBUTTON, {117, 154, 50, 15}),
        Button(platform::IDCANCEL, "いいえ", platform::BS_PUSHBUTTON, {187, 154, 50, 15}),
        Text(kNone, "ＴＥＬ１、ＴＥＬ２の設定内容はこれでいいですか？", {10, 6, 300, 10}),
        Text(kNone, "ＴＥＬ１", {10, 20, 40, 10}),
        Text(kNone, "ＴＥＬ２", {182, 20, 40, 10}),
    };
    // The blocks at x 10 and 182 end at 170 and 342, inside the 354-wide dialog, under the ＴＥＬ１
    // and ＴＥＬ２ heads at y 20.
    AddConfirmPort(items, ids::confirm::kTel1, 10, 31);
    AddConfirmPort(items, ids::confirm::kTel2, 182, 31);
    return Popup(IDD_FORWARDING_CONFIRM_BOTH, "設定の確認", 354, 175, std::move(items));
}

const std::vector<DialogTemplate>& Templates() {
    // Built once, on the first call, and never changed, so the element addresses registered below
    // stay valid until the program ends.
    static const std::vector<DialogTemplate> templates = [] {
        std::vector<DialogTemplate> all = {ForwardingDialog(), DestinationPage(), TalkiePage(), RemotePage(),
                                           FreeControlPage(), ConfirmDialog(), ConfirmBothDialog()};
        return all;
    }();
    // Initialised after templates on the first call, so the registry receives the group once.
    [[maybe_unused]] static const bool registered = RegisterTemplates(templates);
    return templates;
}

}  // namespace

// Searches only these seven templates and returns null for any other id.
const platform::DialogTemplate* ForwardingDialogTemplate(int id) { return FindTemplate(Templates(), id); }

}  // namespace res
