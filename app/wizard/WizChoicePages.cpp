// The pages of plain choices: ringing style (172), ports (173), ringing
// while both ports are idle (174) and the catch tone on one port (180).
#include "platform/dialog/DataExchange.h"
#include "res/dialogs/WizardControlIds.h"
#include "res/dialogs/WizardDialogs.h"
#include "app/wizard/WizardPages.h"

namespace {

namespace ids = res::wizard_ids;

enum IllustrationId {
    BMP_RING_EACH = 179,
    BMP_RING_BOTH_FOR_SUBSCRIBER = 180,
    BMP_PORTS_BOTH = 181,
    BMP_PORTS_TEL2 = 182,
    BMP_PORTS_TEL1 = 183,
    BMP_IDLE_BOTH_RING = 184,
    BMP_IDLE_TEL1_RINGS = 185,
};

// Upper end of the delay trackbar, whose range is 0 to 9.
constexpr int kMaxDelay = 9;

}  // namespace

CWizRingStylePage::CWizRingStylePage(WizardAnswers& answers)
    : CWizIllustratedPage(res::IDD_WIZ_RINGSTYLE), m_answers(answers) {
    for (int style = 0; style < 2; ++style) {
        OnClicked(ids::ring_style::kRows[style], [this, style] {
            // The button index is stored as the ringing style itself, 0 or 1, before the picture
            // is redrawn.
            m_answers.ringStyle = style;
            DrawIllustration();
        });
    }
}

void CWizRingStylePage::DoDataExchange(platform::DataExchange& dx) {
    platform::DDX_Radio(dx, ids::ring_style::kRows[0], m_nChoice);
}

int CWizRingStylePage::IllustrationId() const {
    if (m_nChoice == 0) return BMP_RING_EACH;
    // With no button checked (-1) or any other index, 0 is returned as the picture id.
    return m_nChoice == 1 ? BMP_RING_BOTH_FOR_SUBSCRIBER : 0;
}

CWizPortsPage::CWizPortsPage(WizardAnswers& answers) : CWizIllustratedPage(res::IDD_WIZ_PORTS), m_answers(answers) {
    for (int ports = 0; ports < 3; ++ports) {
        // Button indexes 0, 1 and 2 equal WIZ_TEL1_ONLY, WIZ_TEL2_ONLY and WIZ_BOTH_PORTS, so the
        // index goes into answers.ports unchanged.
        OnClicked(ids::ports::kRows[ports], [this, ports] {
            m_answers.ports = ports;
            DrawIllustration();
        });
    }
}

void CWizPortsPage::DoDataExchange(platform::DataExchange& dx) { platform::DDX_Radio(dx, ids::ports::kRows[0], m_nChoice); }

int CWizPortsPage::IllustrationId() const {
    switch (m_nChoice) {
    case WIZ_TEL1_ONLY: return BMP_PORTS_TEL1;
    case WIZ_TEL2_ONLY: return BMP_PORTS_TEL2;
    case WIZ_BOTH_PORTS: return BMP_PORTS_BOTH;
    default: return 0;
    }
}

CWizBothIdlePage::CWizBothIdlePage(WizardAnswers& answers, const CAnaSetting& tel2)
    : CWizIllustratedPage(res::IDD_WIZ_BOTHIDLE), m_answers(answers), m_tel2(tel2) {
    for (int mode = 0; mode < 3; ++mode) {
        OnClicked(ids::both_idle::kRows[mode], [this, mode] { OnMode(mode); });
    }
}

// The delay starts at TEL2's additional ringing delay.
bool CWizBothIdlePage::OnInitDialog() {
    const bool result = CWizIllustratedPage::OnInitDialog();
    // The range is set before the position, so a stored delay from 0 to 9 is placed as it is.
    m_trackDelay.SetRange(0, kMaxDelay);
    m_trackDelay.SetPos(m_tel2.m_anaTuikaYobidasi);
    // Enables or greys the delay controls to match the mode the radio group was loaded with.
    UpdateDelayControls();
    return result;
}

void CWizBothIdlePage::DoDataExchange(platform::DataExchange& dx) {
    platform::DDX_Control(dx, ids::both_idle::kDelayTrack, m_trackDelay);
    platform::DDX_Radio(dx, ids::both_idle::kRows[0], m_nMode);
}

int CWizBothIdlePage::IllustrationId() const {
    if (m_nMode == WIZ_RING_TEL1) return BMP_IDLE_TEL1_RINGS;
    // Modes 0 and 2 share one picture, and the delay does not appear in it.
    return m_nMode == WIZ_RING_BOTH || m_nMode == WIZ_RING_TEL2_LATER ? BMP_IDLE_BOTH_RING : 0;
}

// Ringing both at once forgets the delay.
void CWizBothIdlePage::OnMode(int nMode) {
    UpdateData(true);
    // The mode comes from the radio group that UpdateData just read, not from nMode; nMode only
    // decides the reset below.
    m_answers.bothIdleMode = m_nMode;
    if (nMode == WIZ_RING_BOTH) m_trackDelay.SetPos(0);
    UpdateDelayControls();
    DrawIllustration();
}

void CWizBothIdlePage::UpdateDelayControls() {
    UpdateData(true);
    // Only WIZ_RING_TEL2_LATER enables the trackbar, its label and its two end texts. The other
    // modes grey them and keep the position, unless the reset above set it to 0.
    const bool delayed = m_nMode == WIZ_RING_TEL2_LATER;
    for (int id : {ids::both_idle::kDelayTrack, ids::both_idle::kDelayLabel, ids::both_idle::kDelayMin,
                   ids::both_idle::kDelayMax}) {
        EnableDlgItem(id, delayed);
    }
}

// This page has no click handlers and no picture, and its choice is read only through
// DoDataExchange.
CWizCatchOnePage::CWizCatchOnePage() : CWizardPage(res::IDD_WIZ_CATCHONE) {}

void CWizCatchOnePage::DoDataExchange(platform::DataExchange& dx) {
    platform::DDX_Radio(dx, ids::catch_one::kRows[0], m_nChoice);
}
