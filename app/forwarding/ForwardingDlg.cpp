#include "app/forwarding/ForwardingDlg.h"

#include <cstring>
#include <optional>

#include "app/common/AdapterWrite.h"
#include "app/common/BackupBeforeWrite.h"
#include "app/common/MessageBoxes.h"
#include "app/forwarding/ConfirmDlg.h"
#include "app/forwarding/ForwardingRules.h"
#include "model/AnaSetting.h"
#include "model/CommandText.h"
#include "model/ForwardingBlock.h"
#include "model/TaCommandSender.h"
#include "platform/dialog/ControlRefs.h"
#include "platform/text/Cp932.h"
#include "platform/ui/WindowApi.h"
#include "res/dialogs/ForwardingControlIds.h"
#include "res/dialogs/ForwardingDialogs.h"

using namespace platform;
namespace ids = res::forwarding_ids::dialog;
namespace destination_ids = res::forwarding_ids::destination;

namespace {

enum Setting { kPrivateCallSetting = 2, kForwardingSetting = 7, kDestinationSetting = 8 };

// Where the pages lie, inside the tab control's display area (dialog units).
constexpr Point kPageOrigin{21, 41};

constexpr std::array kPrivateRows = {ids::kTel1Private, ids::kTel2Private};

const char* const kTabTitles[4] = {" 転送設定 ", " 転送トーキ ", " リモート設定 ", " フリー転送制御 "};

// Whether a number typed by the user fits a record field and can go into a
// command line.
bool NumberFits(size_t size, const std::string& text) {
    return text.size() < size && IsSafeCommandText(text.c_str());
}

// Copies a number typed by the user into a record field when it fits;
// else the field keeps what it held.
bool CopyNumber(char* field, size_t size, const std::string& text) {
    if (!NumberFits(size, text)) return false;
    std::memcpy(field, text.c_str(), text.size() + 1);
    return true;
}

const char* PortName(int nPort) { return nPort == 0 ? "TEL1" : "TEL2"; }

}  // namespace

CForwardingDlg::CForwardingDlg(CAdapterSession& session, const CProgramSettings& settings, const Font* tabFont)
    : Dialog(res::ForwardingDialogTemplate(res::IDD_FORWARDING)),
      m_session(session),
      m_settings(settings),
      m_pTabFont(tabFont) {
    for (int n = 0; n < PAGE_COUNT; ++n) Page(n).SetRecords(session.Records());
    OnClicked(ids::kSetRelease, [this] { OnSetRelease(); });
    for (int port = 0; port < 2; ++port) {
        for (int value = 0; value < 2; ++value) {
            OnClicked(kPrivateRows[port][value], [this, port, value] { OnPrivateCall(port, value); });
        }
    }
    OnNotify(ids::kTab, TCN_SELCHANGE, [this](NmHdr&) -> LResult {
        TabRef tab;
        tab.Attach(GetDlgItem(ids::kTab));
        ShowPage(tab.GetCurSel());
        return 0;
    });
    m_pageFreeControl.SetFailureQuestionSink(
        [this](int nPort, int nYes) { m_pageDestination.SetFailureQuestion(nPort, nYes); });
}

bool CForwardingDlg::OnInitDialog() {
    if (!CreatePages()) {
        EndDialog(IDCANCEL);
        return false;
    }
    CheckContract();
    ShowIndicators();
    for (int port = 0; port < 2; ++port) {
        m_nPrivateAtOpening[port] = m_session.Records()[port].m_anaPrivateCall;
        m_nPrivate[port] = m_session.Records()[port].m_anaPrivateCall != 0 ? 1 : 0;
        CheckRadioButton(kPrivateRows[port][0], kPrivateRows[port][1], kPrivateRows[port][m_nPrivate[port]]);
    }
    ComputeModes();
    LoadPages();
    EnablePageControls();
    // The panel lies over the pages, which were made before it.
    if (m_caption.Create(Handle())) SetWindowPos(m_caption.Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    return true;
}

// The tabs take the font given for them; the pages are placed in the tab
// control's display area, the first one shown.
bool CForwardingDlg::CreatePages() {
    Hwnd tab = GetDlgItem(ids::kTab);
    if (m_pTabFont && m_pTabFont->IsValid()) SendMessage(tab, WM_SETFONT, reinterpret_cast<WParam>(m_pTabFont), 1);
    TabRef tabs;
    tabs.Attach(tab);
    for (int n = 0; n < PAGE_COUNT; ++n) tabs.InsertItem(n, Cp932Literal(kTabTitles[n]));
    const Rect place = MapDialogRect(kPageOrigin.x, kPageOrigin.y, 0, 0);
    for (int n = 0; n < PAGE_COUNT; ++n) {
        if (!Page(n).CreatePage(Handle(), {place.left, place.top})) return false;
        Page(n).SetHelpSink([this](const std::vector<std::string>& lines) { ShowHelp(lines); });
    }
    ShowPage(PAGE_DESTINATION);
    return true;
}

CForwardingPage& CForwardingDlg::Page(int n) {
    switch (n) {
    case PAGE_TALKIE: return m_pageTalkie;
    case PAGE_REMOTE: return m_pageRemote;
    case PAGE_FREE_CONTROL: return m_pageFreeControl;
    default: return m_pageDestination;
    }
}

void CForwardingDlg::ShowPage(int n) {
    if (n < 0 || n >= PAGE_COUNT) return;
    m_nCurrentPage = n;
    TabRef tab;
    tab.Attach(GetDlgItem(ids::kTab));
    tab.SetCurSel(n);
    for (int k = 0; k < PAGE_COUNT; ++k) {
        if (k != n) Page(k).PointerLeft();
        ShowWindow(Page(k).Handle(), k == n ? SW_SHOW : SW_HIDE);
    }
}

void CForwardingDlg::CheckContract() {
    m_nNoContract = CheckContractAnswer().cdSeen ? 0 : 1;
    SetDlgItemText(ids::kContractText, m_nNoContract == 1
                                           ? Cp932Literal("着信転送契約がされていないのでフリー転送を設定します。")
                                           : Cp932Literal("着信転送契約が確認されました。"));
}

void CForwardingDlg::ShowIndicators() {
    for (int port = 0; port < 2; ++port) {
        const CAnaSetting& record = m_session.Records()[port];
        const bool on = record.m_anaTyakusinnTennsou != 0 && record.m_anaTyakusinnTennsouNo[0] != '\0';
        SetDlgItemText(ids::kIndicators[port], on ? PortName(port) : "");
    }
}

void CForwardingDlg::ComputeModes() {
    m_nPrivateCombined = m_nPrivate[0] != 0 || m_nPrivate[1] != 0 ? 1 : 0;
    const bool selfAddress = m_session.Records()[0].HasSelfAddress() || m_session.Records()[1].HasSelfAddress();
    m_bCommonMode = !selfAddress && m_nPrivateCombined == 0;
    for (int n = 0; n < PAGE_COUNT; ++n) Page(n).SetCommonMode(m_bCommonMode);
}

void CForwardingDlg::LoadPages() {
    const bool contract = m_nNoContract != 1;
    m_pageDestination.Load(contract);
    m_pageTalkie.Load();
    m_pageRemote.Load();
    m_pageFreeControl.Load();
}

void CForwardingDlg::EnablePageControls() {
    const bool contract = m_nNoContract != 1;
    m_pageDestination.EnableControls(contract);
    m_pageTalkie.EnableControls(contract);
    m_pageRemote.EnableControls();
    m_pageFreeControl.EnableControls(contract);
}

// A port is switched on only with a destination, from its record or else
// from the page: forwarding with nowhere to forward to would look set and
// do nothing. Such a port is left off, nothing else is switched in its
// place, and the user is told which port and shown its field; the next
// press goes on from the state this one aimed at.
void CForwardingDlg::OnSetRelease() {
    const int now = (m_session.Records()[0].m_anaTyakusinnTennsou != 0 ? 1 : 0) |
                    (m_session.Records()[1].m_anaTyakusinnTennsou != 0 ? 2 : 0);
    const bool resume = !m_bCommonMode && m_heldStep.nResumeFrom >= 0 && m_heldStep.nState == now;
    const ForwardingStep step =
        NextForwardingStep(resume ? m_heldStep.nResumeFrom : now, m_bCommonMode, HasDestination(0), HasDestination(1));
    m_heldStep = step;
    if (step.nState != now || step.nMissingPorts == 0) {
        CAdapterWrite write(m_session, Handle());
        for (int port = 0; port < 2; ++port) SwitchPort(write, port, (step.nState & (1 << port)) != 0);
        write.Finish();
        ShowIndicators();
    }
    if (step.nMissingPorts != 0) SayDestinationMissing(step.nMissingPorts);
}

bool CForwardingDlg::HasDestination(int nPort) const {
    const CAnaSetting& record = m_session.Records()[nPort];
    if (record.m_anaTyakusinnTennsouNo[0] != '\0') return true;
    const std::string typed = m_pageDestination.GetDlgItemText(destination_ids::kDestinationEdits[nPort]);
    return !typed.empty() && NumberFits(sizeof record.m_anaTyakusinnTennsouNo, typed);
}

void CForwardingDlg::SayDestinationMissing(int nMissingPorts) {
    const int first = (nMissingPorts & 1) != 0 ? 0 : 1;
    ShowPage(PAGE_DESTINATION);
    ShowMessage(Handle(), res::Msg::DestinationMissing, {MissingPortNames(nMissingPorts)});
    m_pageDestination.GotoDlgCtrl(m_pageDestination.GetDlgItem(destination_ids::kDestinationEdits[first]));
}

void CForwardingDlg::SwitchPort(CAdapterWrite& write, int nPort, bool bOn) {
    CAnaSetting& record = m_session.Records()[nPort];
    if (bOn && record.m_anaTyakusinnTennsouNo[0] == '\0') {
        const std::string typed = m_pageDestination.GetDlgItemText(destination_ids::kDestinationEdits[nPort]);
        if (!typed.empty() && CopyNumber(record.m_anaTyakusinnTennsouNo, sizeof record.m_anaTyakusinnTennsouNo, typed)) {
            write.SendSetting(record, kDestinationSetting);
        }
    }
    const bool on = bOn && record.m_anaTyakusinnTennsouNo[0] != '\0';
    SetDlgItemText(ids::kIndicators[nPort], on ? PortName(nPort) : "");
    record.m_anaTyakusinnTennsou = on ? 1 : 0;
    write.SendSetting(record, kForwardingSetting);
}

// The switch itself reaches the adapter only with the block on OK; until
// then Cancel takes it back.
void CForwardingDlg::OnPrivateCall(int nPort, int nValue) {
    m_nPrivate[nPort] = nValue;
    CAnaSetting& record = m_session.Records()[nPort];
    record.m_anaPrivateCall = nValue;
    CAdapterWrite write(m_session, Handle());
    write.SendSetting(record, kForwardingSetting);
    write.Finish();
    ShowIndicators();
    ComputeModes();
    EnablePageControls();
}

// The block is written whole; what the adapter did not take is said and
// read back before the dialog closes, so the main screen shows the truth.
void CForwardingDlg::OnOK() {
    if (!m_pageDestination.Take()) {
        ShowPage(PAGE_DESTINATION);
        return;
    }
    m_pageTalkie.Take();
    m_pageRemote.Take();
    m_pageFreeControl.Take();
    if (!CodesAcceptable() || !Confirmed() || !BackUpAsTheAdapterHolds()) return;
    CAdapterWrite write(m_session, Handle());
    Store();
    for (int port = 0; port < 2; ++port) {
        for (int nSetting : ForwardingBlockSettings(port)) write.SendSetting(m_session.Records()[port], nSetting);
    }
    write.Finish();
    EndDialog(IDOK);
}

// The private-call switches are in the records already, but reach the
// adapter only with the block: the backup keeps what they were at opening.
bool CForwardingDlg::BackUpAsTheAdapterHolds() {
    int switched[2];
    for (int port = 0; port < 2; ++port) {
        switched[port] = m_session.Records()[port].m_anaPrivateCall;
        m_session.Records()[port].m_anaPrivateCall = m_nPrivateAtOpening[port];
    }
    const bool backedUp = BackUpBeforeWriting(Handle(), m_session, BackupHalves::SettingsOnly);
    for (int port = 0; port < 2; ++port) m_session.Records()[port].m_anaPrivateCall = switched[port];
    return backedUp;
}

// What the set/release button sent stays; the private-call switches, which
// only the block writes, go back to what the records held at opening.
void CForwardingDlg::OnCancel() {
    for (int port = 0; port < 2; ++port) m_session.Records()[port].m_anaPrivateCall = m_nPrivateAtOpening[port];
    EndDialog(IDCANCEL);
}

bool CForwardingDlg::CodesAcceptable() {
    const CRemotePage& remote = m_pageRemote;
    std::optional<res::Msg> message;
    for (int port = 0; port < 2 && !message; ++port) {
        if (IsSameCodePair(remote.m_strSet[port].c_str(), remote.m_strRelease[port].c_str())) {
            message = res::Msg::RemoteCodesSame;
        }
    }
    for (int port = 0; port < 2 && !message; ++port) {
        if (!IsAcceptableRemoteCode(remote.m_strSet[port].c_str()) ||
            !IsAcceptableRemoteCode(remote.m_strRelease[port].c_str())) {
            message = res::Msg::RemoteCodeDigits;
        }
    }
    if (!message) return true;
    ShowPage(PAGE_REMOTE);
    ShowMessage(Handle(), *message);
    return false;
}

bool CForwardingDlg::Confirmed() {
    ConfirmPort ports[2];
    for (int port = 0; port < 2; ++port) {
        ports[port] = {m_pageDestination.m_strDestination[port], m_pageDestination.m_strFollowOn[port],
                       m_pageDestination.m_nRingCount[port], m_pageDestination.m_nFailure[port]};
    }
    CConfirmDlg confirm(!m_bCommonMode, ports[0], ports[1]);
    return confirm.DoModal(Handle()) == IDOK;
}

void CForwardingDlg::Store() {
    m_session.Records()[0].m_anaPrivateCall = m_nPrivateCombined;
    for (int port = 0; port < 2; ++port) {
        CAnaSetting& record = m_session.Records()[port];
        const CDestinationPage& page = m_pageDestination;
        CopyNumber(record.m_anaTyakusinnTennsouNo, sizeof record.m_anaTyakusinnTennsouNo, page.m_strDestination[port]);
        CopyNumber(record.m_anaOkkakeTennsouNo, sizeof record.m_anaOkkakeTennsouNo, page.m_strFollowOn[port]);
        record.m_anaTyakusinnCallCnt = page.m_nRingCount[port];
        record.m_anaFreeTensou = FreeTensouFromFailureQuestion(page.m_nFailure[port]);
        record.m_anaTyakusinnTalkie = TalkieStoredFromIndex(m_pageTalkie.m_nPattern[port]);
        CopyNumber(record.m_anaTyakusinnRemoteSetAdr, sizeof record.m_anaTyakusinnRemoteSetAdr,
                   m_pageRemote.m_strSet[port]);
        CopyNumber(record.m_anaTyakusinnRemoteDelAdr, sizeof record.m_anaTyakusinnRemoteDelAdr,
                   m_pageRemote.m_strRelease[port]);
        const FreeTensouChoice choice{m_pageFreeControl.m_nPermission[port], m_pageFreeControl.m_nFailure[port]};
        record.m_anaFreeTensou = EncodeFreeTensou(choice, record.m_anaFreeTensou);
    }
}

// The contract check runs in the main window, the top of the dialog's owners.
TaResult CForwardingDlg::CheckContractAnswer() {
    if (GetRootOwner(Handle()) == Handle()) return {TaAnswer::NoAdapter};
    return m_session.SendTaCommand(TA_CONTRACT_CHECK, "AT\\T3");
}

void CForwardingDlg::ShowHelp(const std::vector<std::string>& lines) {
    if (!IsWindow(m_caption.Handle())) return;
    Hwnd placement = GetDlgItem(ids::kHelpPlacement);
    m_caption.SetAnchor(lines.empty() ? Rect{0, 0, 0, 0} : MapWindowRect(placement, Handle(), GetClientRect(placement)));
    for (int n = 0; n < kHelpLineCount; ++n) m_caption.SetLine(n, n < static_cast<int>(lines.size()) ? lines[n] : "");
    m_caption.PostUpdate();
}

// Every mouse move inside the dialog passes here, whichever control is
// under the pointer.
bool CForwardingDlg::PreTranslateMessage(Message& message) {
    if (message.message == WM_MOUSEMOVE && Handle() && (message.hwnd == Handle() || IsChild(Handle(), message.hwnd))) {
        OnPointerAt(message.hwnd, MapWindowPoint(message.hwnd, Handle(), PointFromLParam(message.lParam)));
    }
    return Dialog::PreTranslateMessage(message);
}

// The pages' help areas are tracked here too, after the dialog's own, so
// that leaving one area and entering another shows the new text.
void CForwardingDlg::OnPointerAt(Hwnd hwnd, Point client) {
    CForwardingPage& page = Page(m_nCurrentPage);
    const bool overPage = hwnd == page.Handle() || IsChild(page.Handle(), hwnd);
    if (!overPage || !m_settings.BalloonHelp()) page.PointerLeft();
    if (!m_settings.BalloonHelp()) return;
    Hwnd area = GetDlgItem(ids::kPrivateHelpArea);
    const bool inside = MapWindowRect(area, Handle(), GetClientRect(area)).Contains(client);
    if (inside != m_bPrivateHelpShown) {
        m_bPrivateHelpShown = inside;
        if (inside) {
            ShowHelp({Cp932Literal("●識別転送（プライベートコール）"), Cp932Literal("　ＴＥＬ１、ＴＥＬ２を個別に鳴らさない設定"),
                      Cp932Literal("　の時でも、ＴＥＬ１、ＴＥＬ２別々に着信転"), Cp932Literal("　送できるようになります。")});
        } else {
            ShowHelp({});
        }
    }
    if (overPage) page.TrackPointer(MapWindowPoint(Handle(), page.Handle(), client));
}
