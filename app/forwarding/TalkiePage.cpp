/*
 * Shows each port's announcement pattern as a row of radio buttons and paints a picture inside
 * each port's frame. The picture is the base bitmap with parts of the silent bitmap drawn over it,
 * chosen by the radio that is checked at paint time. Load turns each record's stored value into a
 * radio index, fills the radios and invalidates both pictures. A radio change invalidates that
 * port's picture and, in common mode, the other's, and the WM_PAINT handler repaints them. Both
 * bitmaps are loaded in OnInitDialog; a missing bitmap leaves the frames filled with the face
 * colour only.
 */
#include "app/forwarding/TalkiePage.h"

#include <algorithm>

#include "app/forwarding/ForwardingRules.h"
#include "model/AnaSetting.h"
#include "platform/dialog/DataExchange.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowDc.h"
#include "res/Resources.h"
#include "res/dialogs/ForwardingControlIds.h"
#include "res/dialogs/ForwardingDialogs.h"

using namespace platform;
namespace ids = res::forwarding_ids::talkie;

namespace {

// Indexed by port, so CheckedPattern walks only that port's four buttons.
constexpr std::array kRows = {ids::kTel1Rows, ids::kTel2Rows};

// The parts of bitmap 137, drawn at the same place over bitmap 136.
const Rect kCallerPart = Rect::FromSize(5, 1, 103, 74);
// Both parts are in top-down coordinates and are drawn at the same place in the frame as in the
// bitmap.
const Rect kDestinationPart = Rect::FromSize(125, 3, 86, 74);

// Draws the part of dib (top-down coordinates) at the same place, offset.
void DrawPart(Dc& dc, Point offset, const Rect& part, const PackedDib& dib) {
    // A bottom-up DIB counts source rows from the bottom. For kCallerPart (top 1, bottom 75) in a
    // 100-row bitmap the source starts at row 100 - 75 = 25.
    const int ySource = dib.IsTopDown() ? part.top : dib.Height() - part.bottom;
    dc.StretchDIBits(offset.x + part.left, offset.y + part.top, part.Width(), part.Height(), part.left, ySource,
                     part.Width(), part.Height(), dib);
}

}  // namespace

CTalkiePage::CTalkiePage() : CForwardingPage(res::IDD_FORWARDING_TALKIE) {
    // In common mode both pictures change with either port's choice.
    MirrorRadios(ids::kTel1Rows, ids::kTel2Rows, [this](int nPort, int) {
        // Only invalidates; the drawing happens in PaintPictures.
        RedrawPicture(nPort);
        if (CommonMode()) RedrawPicture(1 - nPort);
    });
    AddHelpArea(ids::kHelpArea, {"●転送トーキ", "　転送時に流れる音声案内です", "　着信転送のときのみご利用に",
                                 "　なれます。"});
    OnMessage(WM_PAINT, [this](WParam, LParam) -> LResult {
        PaintPictures();
        return 0;
    });
}

bool CTalkiePage::OnInitDialog() {
    m_base = PackedDib(res::FindBitmap(res::IDB_TALKIE_BASE));
    m_silent = PackedDib(res::FindBitmap(res::IDB_TALKIE_SILENT));
    return true;
}

void CTalkiePage::DoDataExchange(DataExchange& dx) {
    DDX_Radio(dx, ids::kTel1Rows[0], m_nPattern[0]);
    DDX_Radio(dx, ids::kTel2Rows[0], m_nPattern[1]);
}

void CTalkiePage::Load() {
    for (int port = 0; port < 2; ++port) {
        // In common mode both ports take record 0's pattern.
        m_nPattern[port] = TalkieIndexFromStored(m_pRecords[CommonMode() ? 0 : port].m_anaTyakusinnTalkie);
    }
    m_bLoading = true;
    UpdateData(false);
    m_bLoading = false;
    // Redrawn after the radios are set, because the picture follows the checked button, not
    // m_nPattern.
    RedrawPicture(0);
    RedrawPicture(1);
}

void CTalkiePage::EnableControls(bool bContract) {
    EnableItems({ids::kLabels[1], ids::kTel2Rows[0], ids::kTel2Rows[1], ids::kTel2Rows[2], ids::kTel2Rows[3]},
                !CommonMode());
    // Without a contract every control is disabled, which overrides the port-2 enabling done just
    // above.
    if (!bContract) {
        EnableItems({ids::kHead, ids::kLabels[0], ids::kLabels[1], ids::kTel1Rows[0], ids::kTel1Rows[1],
                     ids::kTel1Rows[2], ids::kTel1Rows[3], ids::kTel2Rows[0], ids::kTel2Rows[1], ids::kTel2Rows[2],
                     ids::kTel2Rows[3]},
                    false);
    }
}

int CTalkiePage::CheckedPattern(int nPort) const {
    for (size_t n = 0; n < kRows[nPort].size(); ++n) {
        // Returns the first checked button's index, or -1 when none is checked; neither Silences
        // test matches -1, so only the base is drawn.
        if (IsDlgButtonChecked(kRows[nPort][n])) return static_cast<int>(n);
    }
    return -1;
}

void CTalkiePage::RedrawPicture(int nPort) {
    Hwnd picture = GetDlgItem(ids::kPictures[nPort]);
    // The picture control's client area, mapped into the page's coordinates, is invalidated
    // without erasing, because PaintPictures fills it itself.
    const Rect area = MapWindowRect(picture, Handle(), GetClientRect(picture));
    InvalidateRect(Handle(), &area, false);
}

// The picture frames leave their inside to the page: the pictures are
// drawn there, inside the frame's black line.
void CTalkiePage::PaintPictures() {
    PaintDc dc(Handle());
    for (int port = 0; port < 2; ++port) {
        Hwnd frame = GetDlgItem(ids::kPictures[port]);
        const Rect area = MapWindowRect(frame, Handle(), GetClientRect(frame));
        // Shrinking by one pixel leaves the frame's black line unpainted.
        const Rect inside = area.Inflate(-1, -1);
        dc.FillRect(inside, GetSysColor(SysColor::Face));
        if (!m_base.IsValid()) continue;
        const Point at{inside.left, inside.top};
        // The base is clipped to the inside, so it never paints over the frame.
        const int w = std::min(m_base.Width(), inside.Width());
        const int h = std::min(m_base.Height(), inside.Height());
        DrawPart(dc, at, Rect::FromSize(0, 0, w, h), m_base);
        if (!m_silent.IsValid()) continue;
        // This reads the radio state rather than m_nPattern, so the picture follows clicks made
        // before Take.
        const int pattern = CheckedPattern(port);
        if (SilencesCaller(pattern)) DrawPart(dc, at, kCallerPart, m_silent);
        if (SilencesDestination(pattern)) DrawPart(dc, at, kDestinationPart, m_silent);
    }
}
