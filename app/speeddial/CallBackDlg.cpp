/*
 * Runs the callback dialog on top of CSlotPairDlg's slot and set/release handling. The constructor
 * binds the condition button and the timer, paint and destroy messages to this object.
 * OnInitDialog starts the film timer and creates the balloon. Each tick advances the film one
 * step. PreTranslateMessage feeds every mouse move to OnHover, which shows or hides the balloon
 * over the film. OnDestroy removes the balloon window and the timer.
 */
#include "app/speeddial/CallBackDlg.h"

#include "common/PrivateMessages.h"
#include "platform/text/Cp932.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowDc.h"
#include "res/dialogs/SpeedDialControlIds.h"
#include "res/dialogs/SpeedDialDialogs.h"
#include "app/speeddial/CallBackAnimation.h"
#include "app/speeddial/CallBackJoukenDlg.h"
#include "app/speeddial/SetReleaseCycle.h"

namespace ids = res::speeddial_ids;

namespace {

constexpr uintptr_t kAnimationTimer = 1;

}  // namespace

CCallBackDlg::CCallBackDlg(CAdapterSession& session, platform::Hwnd parent, std::unique_ptr<CBalloonWnd> balloon,
                           const CProgramSettings* settings)
    : CSlotPairDlg(session, res::SpeedDialDialogTemplate(res::IDD_CALLBACK), parent),
      m_balloon(std::move(balloon)),
      m_pSettings(settings) {
    OnClicked(ids::kCondition, [this] {
        // The condition dialog is modal and owned by this dialog; it changes only the callback-on
        // value kept in the records.
        CCallBackJoukenDlg condition(m_session, Handle());
        condition.DoModal();
    });
    OnMessage(platform::WM_TIMER, [this](platform::WParam, platform::LParam) -> platform::LResult {
        OnTimer();
        return 0;
    });
    OnMessage(platform::WM_PAINT, [this](platform::WParam, platform::LParam) -> platform::LResult {
        OnPaint();
        return 0;
    });
    OnMessage(platform::WM_DESTROY, [this](platform::WParam wParam, platform::LParam lParam) -> platform::LResult {
        OnDestroy();
        // The base handling runs after the timer and balloon are gone.
        return Window::WindowProc(platform::WM_DESTROY, wParam, lParam);
    });
}

CCallBackDlg::~CCallBackDlg() = default;

// The film starts at its first step each time the dialog opens, before the
// numbers are read.
bool CCallBackDlg::OnInitDialog() {
    m_nStep = 0;
    m_nTimer = platform::SetTimer(Handle(), kAnimationTimer, kCallBackStepMs);
    const bool result = CSlotPairDlg::OnInitDialog();
    // The balloon is a child of the backdrop control, not of the dialog itself.
    if (m_balloon) m_balloon->Create(GetDlgItem(ids::kBackdrop));
    return result;
}

int CCallBackDlg::NextState() const {
    // The state index has TEL1's callback as bit 0 and TEL2's as bit 1. For example, TEL1 off and
    // TEL2 on gives 0 + 2 = 2.
    return NextCallBackState((m_session.Records()[0].m_anaCallBack != 0 ? 1 : 0) + 2 * (m_session.Records()[1].m_anaCallBack != 0 ? 1 : 0));
}

void CCallBackDlg::OnTimer() {
    // Wraps from step 29 back to 0, so the film repeats every 30 × 500 ms = 15 s.
    m_nStep = (m_nStep + 1) % kCallBackSteps;
    DrawCallBackFrame(GetDlgItem(ids::kAnimation), m_nStep);
}

void CCallBackDlg::OnPaint() {
    // The PaintDc validates the update region; the film itself is drawn through the control's own
    // window DC.
    platform::PaintDc dc(Handle());
    DrawCallBackFrame(GetDlgItem(ids::kAnimation), m_nStep);
}

void CCallBackDlg::OnDestroy() {
    if (m_balloon) platform::DestroyWindow(m_balloon->Handle());
    if (m_nTimer) platform::KillTimer(Handle(), m_nTimer);
    m_nTimer = 0;
}

// Every mouse move over the dialog, whichever of its windows is under the
// pointer, goes through the hover check; the move itself goes on as usual.
bool CCallBackDlg::PreTranslateMessage(platform::Message& message) {
    if (message.message == platform::WM_MOUSEMOVE &&
        (message.hwnd == Handle() || platform::IsChild(Handle(), message.hwnd))) {
        // A point over a child control is mapped from that child's client coordinates into the
        // dialog's.
        OnHover(platform::MapWindowPoint(message.hwnd, Handle(), platform::PointFromLParam(message.lParam)));
    }
    return CSlotPairDlg::PreTranslateMessage(message);
}

// The balloon is shown once on entering the film and hidden once on leaving
// it, not laid out again on every move.
void CCallBackDlg::OnHover(platform::Point p) {
    // Does nothing while balloon help is off or the balloon window does not exist.
    if (!m_pSettings || !m_pSettings->BalloonHelp() || !m_balloon || !platform::IsWindow(m_balloon->Handle())) return;
    const platform::Rect hot =
        platform::MapWindowRect(platform::kNoWindow, Handle(), platform::GetWindowRect(GetDlgItem(ids::kAnimation)));
    const bool inside = hot.Contains(p);
    if (m_bBalloonShown && !inside) {
        const platform::Rect shown =
            platform::MapWindowRect(platform::kNoWindow, Handle(), platform::GetWindowRect(m_balloon->Handle()));
        m_balloon->SetAnchor({0, 0, 0, 0});
        m_balloon->PostUpdate();
        platform::InvalidateRect(Handle(), &shown, true);
        m_bBalloonShown = false;
    } else if (!m_bBalloonShown && inside) {
        m_balloon->SetAnchor({hot.left, hot.top, hot.right, hot.bottom + 10});
        m_balloon->SetLine(0, platform::Cp932Literal("本機に電話をかけ、呼び出し音が鳴っている間に"));
        m_balloon->SetLine(1, platform::Cp932Literal("電話を切ると自動的に電話をかけなおしてくれます。"));
        m_balloon->SetLine(2, "");
        m_balloon->SetLine(3, "");
        m_balloon->PostUpdate();
        m_bBalloonShown = true;
    }
}
