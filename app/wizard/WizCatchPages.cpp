// The animated catch pages: both ports in use (175) and dial-in (181).
#include "platform/dialog/DataExchange.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowDc.h"
#include "res/dialogs/WizardControlIds.h"
#include "res/dialogs/WizardDialogs.h"
#include "app/wizard/WizardPages.h"
#include "app/wizard/WizardPicture.h"

namespace {

namespace ids = res::wizard_ids;

constexpr uintptr_t kAnimationTimer = 1;
// At 100 ms a tick and six phases, one cycle of the animation takes 600 ms.
constexpr uint32_t kAnimationTickMs = 100;
// The last phase that draws a frame; the next ones keep it.
constexpr int kLastDrawnPhase = 3;

enum AnimationPicture {
    BMP_DIALIN_GRID = 172,
    BMP_DIALIN_RINGING = 174,
    BMP_BOTH_GRID = 175,
    BMP_BOTH_CATCH = 176,
    BMP_BOTH_RINGING = 177,
    BMP_DIALIN_CATCH = 229,
};

}  // namespace

// Both catch pages number their radio buttons from 1009 up.
CWizAnimatedPage::CWizAnimatedPage(int nTemplateId, Pictures pictures, int nChoices)
    : CWizardPage(nTemplateId), m_pictures(pictures) {
    for (int row = 0; row < nChoices; ++row) {
        // Each click reads the controls, so m_nChoice, and with it Flags(), already holds the new
        // choice when the next frame is drawn.
        OnClicked(ids::catch_both::kRows[row], [this] { UpdateData(true); });
    }
}

bool CWizAnimatedPage::OnInitDialog() {
    const bool result = CWizardPage::OnInitDialog();
    // Each time the dialog initialises, the animation starts again from phase 0, the bare base
    // picture.
    m_nPhase = 0;
    platform::SetTimer(Handle(), kAnimationTimer, kAnimationTickMs);
    return result;
}

void CWizAnimatedPage::DoDataExchange(platform::DataExchange& dx) {
    platform::DDX_Radio(dx, ids::catch_both::kRows[0], m_nChoice);
}

platform::LResult CWizAnimatedPage::WindowProc(uint32_t message, platform::WParam wParam, platform::LParam lParam) {
    switch (message) {
    case platform::WM_TIMER:
        // Only this page's timer moves the phase. A WM_TIMER with any other id is still answered
        // with 0 and is not passed to the base.
        if (wParam == kAnimationTimer) OnTimer();
        return 0;
    case platform::WM_PAINT: {
        platform::PaintDc dc(Handle());
        // The controls are read before drawing, so the repainted frame lights the cells of the
        // choice now checked.
        UpdateData(true);
        DrawFrame();
        return 0;
    }
    case platform::WM_DESTROY:
        // The timer is killed before the base handles destruction, so ticks stop together with the
        // window.
        platform::KillTimer(Handle(), kAnimationTimer);
        return CWizardPage::WindowProc(message, wParam, lParam);
    default:
        return CWizardPage::WindowProc(message, wParam, lParam);
    }
}

// A hidden page keeps its phase, so that it resumes where it stopped.
void CWizAnimatedPage::OnTimer() {
    if (!platform::IsWindowVisible(Handle())) return;
    // Phases run 0 to 5 and wrap. Only 0 to 3 draw: 0 the bare base, 1 the first overlay, 2 and 3
    // the second. At 4 and 5 the phase-3 frame stays on screen.
    m_nPhase = (m_nPhase + 1) % kWizPhaseCount;
    if (m_nPhase <= kLastDrawnPhase) DrawFrame();
}

// Composed off screen and copied in one blit, so the frame never flickers.
void CWizAnimatedPage::DrawFrame() {
    platform::Bitmap frame = LoadWizardBitmap(m_pictures.base);
    const int overlay = OverlayOfPhase(m_nPhase);
    // If either bitmap fails to load, compositing is skipped and the base is shown unchanged. An
    // empty base makes CopyIntoFrame draw nothing.
    if (overlay != 0) {
        platform::Bitmap marks =
            LoadWizardBitmap(overlay == 1 ? m_pictures.firstOverlay : m_pictures.secondOverlay);
        if (!frame.IsEmpty() && !marks.IsEmpty()) ComposeFrame(frame, marks, Grid(), Flags());
    }
    CopyIntoFrame(GetDlgItem(ids::kAnimationFrame), frame);
}

CWizCatchBothPage::CWizCatchBothPage(const WizardAnswers& answers)
    : CWizAnimatedPage(res::IDD_WIZ_CATCHBOTH, {BMP_BOTH_GRID, BMP_BOTH_RINGING, BMP_BOTH_CATCH},
                       static_cast<int>(ids::catch_both::kRows.size())),
      m_answers(answers) {}

// bothIdleMode WIZ_RING_TEL1 (1) selects the flag variant for TEL1 ringing alone, and every other
// mode selects the first variant.
WizCellFlags CWizCatchBothPage::Flags() const { return CatchBothFlags(m_nChoice, m_answers.bothIdleMode); }

CWizCatchDialInPage::CWizCatchDialInPage(const WizardAnswers& answers)
    : CWizAnimatedPage(res::IDD_WIZ_CATCHDIALIN, {BMP_DIALIN_GRID, BMP_DIALIN_RINGING, BMP_DIALIN_CATCH},
                       static_cast<int>(ids::catch_dial_in::kRows.size())),
      m_answers(answers) {}

WizCellFlags CWizCatchDialInPage::Flags() const {
    // globalCall and ringStyle pick one of the choice's four flag variants, as traced in
    // CatchDialInFlags.
    return CatchDialInFlags(m_nChoice, m_answers.globalCall, m_answers.ringStyle);
}
