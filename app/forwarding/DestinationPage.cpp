/*
 * The destination page of the forwarding dialog, with each port's destination, follow-on number,
 * ring count and failure question. The constructor pairs TEL1's and TEL2's edits and registers the
 * help texts. OnInitDialog limits what the edits take, sets the picture and hides the failure
 * question. Load copies the records into the members and the controls. EnableControls enables the
 * controls by common mode and contract. SetFailureQuestion sets a port's failure radio pair from
 * outside the page.
 */
#include "app/forwarding/DestinationPage.h"

#include "model/AnaSetting.h"
#include "model/CommandText.h"
#include "platform/controls/ControlMessages.h"
#include "platform/dialog/ControlRefs.h"
#include "platform/dialog/DataExchange.h"
#include "platform/ui/WindowApi.h"
#include "res/Resources.h"
#include "res/dialogs/ForwardingControlIds.h"
#include "res/dialogs/ForwardingDialogs.h"

namespace ids = res::forwarding_ids::destination;

namespace {

// The record's number fields hold 19 characters.
constexpr int kNumberLength = 19;
// Three digits, so the ring count edit holds at most 999.
constexpr int kRingCountLength = 3;

}  // namespace

CDestinationPage::CDestinationPage() : CForwardingPage(res::IDD_FORWARDING_DESTINATION) {
    MirrorEdits(ids::kDestinationEdits[0], ids::kDestinationEdits[1]);
    MirrorEdits(ids::kFollowOnEdits[0], ids::kFollowOnEdits[1]);
    MirrorEdits(ids::kRingCountEdits[0], ids::kRingCountEdits[1]);
    AddHelpArea(ids::kDestinationHelp, {"●転送先番号", "　転送先の電話番号です。"});
    AddHelpArea(ids::kFollowOnHelp, {"●追っかけ転送先番号", "　はじめの転送先が話中などで転送で",
                                     "　きなかった時に次に転送する電話番", "　号です。"});
    AddHelpArea(ids::kFailureHelp, {"●転送失敗後ＴＥＬを鳴らしますか？", "　転送先が話中などで転送できなかっ",
                                    "　た時に、ターミナルアダプタに接続", "　されている電話機を鳴らします。"});
    AddHelpArea(ids::kRingCountHelp, {"●呼出後転送", "　ターミナルアダプタに接続されてい",
                                      "　る電話機を設定回数鳴らしてから転", "　送します。"});
}

// The numbers go into AT command lines: the edits take only what a
// command may carry, and no more than the record holds.
bool CDestinationPage::OnInitDialog() {
    for (int port = 0; port < 2; ++port) {
        // The destination and the follow-on number get the same limits.
        for (int id : {ids::kDestinationEdits[port], ids::kFollowOnEdits[port]}) {
            platform::EditRef edit;
            edit.Attach(GetDlgItem(id));
            edit.SetAllowedChars(kDigitChars);
            edit.SetSkippedChars(kNumberSeparators);
            edit.LimitText(kNumberLength);
        }
        platform::EditRef count;
        count.Attach(GetDlgItem(ids::kRingCountEdits[port]));
        count.SetAllowedChars(kDigitChars);
        count.LimitText(kRingCountLength);
    }
    // The static control is given the member's address, so the picture is kept in the page object.
    m_picture = platform::PackedDib(res::FindBitmap(res::IDB_FORWARDING_DESTINATION));
    if (m_picture.IsValid()) {
        platform::SendMessage(GetDlgItem(ids::kPicture), platform::STM_SETIMAGE, platform::IMAGE_BITMAP,
                              reinterpret_cast<platform::LParam>(&m_picture));
    }
    // The failure controls stay in the dialog, and DoDataExchange still reads and writes their
    // radio values.
    HideItems({ids::kFailureHead, ids::kFailureLabels[0], ids::kFailureLabels[1], ids::kTel1Failure[0],
               ids::kTel1Failure[1], ids::kTel2Failure[0], ids::kTel2Failure[1]});
    return true;
}

void CDestinationPage::DoDataExchange(platform::DataExchange& dx) {
    for (int port = 0; port < 2; ++port) {
        platform::DDX_Text(dx, ids::kDestinationEdits[port], m_strDestination[port]);
        platform::DDV_MaxChars(dx, ids::kDestinationEdits[port], m_strDestination[port], kNumberLength);
        platform::DDX_Text(dx, ids::kFollowOnEdits[port], m_strFollowOn[port]);
        platform::DDV_MaxChars(dx, ids::kFollowOnEdits[port], m_strFollowOn[port], kNumberLength);
        // A ring count that is not a number makes the exchange fail, and Take returns false.
        platform::DDX_Text(dx, ids::kRingCountEdits[port], m_nRingCount[port]);
    }
    // Index 0 is the first button, "no", and 1 is "yes".
    platform::DDX_Radio(dx, ids::kTel1Failure[0], m_nFailure[0]);
    platform::DDX_Radio(dx, ids::kTel2Failure[0], m_nFailure[1]);
}

void CDestinationPage::Load(bool bContract) {
    for (int port = 0; port < 2; ++port) {
        // In common mode both ports read record 0.
        const CAnaSetting& record = m_pRecords[CommonMode() ? 0 : port];
        m_strDestination[port] = record.m_anaTyakusinnTennsouNo;
        m_strFollowOn[port] = bContract ? "" : record.m_anaOkkakeTennsouNo;
        m_nRingCount[port] = record.m_anaTyakusinnCallCnt;
        // Yes only without a contract and with m_anaFreeTensou equal to 3.
        m_nFailure[port] = !bContract && record.m_anaFreeTensou == 3 ? 1 : 0;
    }
    // m_bLoading is true only while the loaded values are pushed into the controls.
    m_bLoading = true;
    UpdateData(false);
    m_bLoading = false;
}

void CDestinationPage::EnableControls(bool bContract) {
    // TEL2's controls are enabled only outside common mode.
    const bool tel2 = !CommonMode();
    EnableItems({ids::kTel2DestinationLabel, ids::kFollowOnLabels[1], ids::kFailureLabels[1], ids::kTel2RingCountLabel,
                 ids::kDestinationEdits[1], ids::kFollowOnEdits[1], ids::kRingCountEdits[1], ids::kTel2Failure[0],
                 ids::kTel2Failure[1]},
                tel2);
    // With a contract, the follow-on and failure controls of both ports are disabled. Without one,
    // only TEL1's are enabled here, and TEL2's keep the state set by the call above.
    if (bContract) {
        EnableItems({ids::kFollowOnHead, ids::kFailureHead, ids::kFollowOnLabels[0], ids::kFollowOnLabels[1],
                     ids::kFailureLabels[0], ids::kFailureLabels[1], ids::kFollowOnEdits[0], ids::kFollowOnEdits[1],
                     ids::kTel1Failure[0], ids::kTel1Failure[1], ids::kTel2Failure[0], ids::kTel2Failure[1]},
                    false);
    } else {
        EnableItems({ids::kFollowOnHead, ids::kFailureHead, ids::kFollowOnLabels[0], ids::kFailureLabels[0],
                     ids::kFollowOnEdits[0], ids::kTel1Failure[0], ids::kTel1Failure[1]},
                    true);
    }
}

void CDestinationPage::SetFailureQuestion(int nPort, int nYes) {
    const auto& rows = nPort == 0 ? ids::kTel1Failure : ids::kTel2Failure;
    // nYes 1 checks the second button, and any other value checks the first; for example, 2 checks
    // "no".
    CheckRadioButton(rows[0], rows[1], rows[nYes == 1 ? 1 : 0]);
}
