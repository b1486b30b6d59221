/*
 * Shows, for one port or for both, the picture and numbers that the forwarding settings will give.
 * The constructor chooses each port's picture from its destination, follow-on number, ring count
 * and failure answer, and loads that picture's bitmap. OnInitDialog fills the labels, and WM_PAINT
 * draws the bitmaps into their frames.
 */
#include "app/forwarding/ConfirmDlg.h"

#include <algorithm>

#include "platform/text/Cp932.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowDc.h"
#include "res/Resources.h"
#include "res/dialogs/ForwardingControlIds.h"
#include "res/dialogs/ForwardingDialogs.h"

using namespace platform;
namespace ids = res::forwarding_ids::confirm;

namespace {

// Any port other than 0 gets TEL2's controls.
const ids::PortControls& ControlsOf(int nPort) { return nPort == 0 ? ids::kTel1 : ids::kTel2; }

}  // namespace

CConfirmDlg::CConfirmDlg(bool bBothPorts, const ConfirmPort& tel1, const ConfirmPort& tel2)
    : Dialog(res::ForwardingDialogTemplate(bBothPorts ? res::IDD_FORWARDING_CONFIRM_BOTH : res::IDD_FORWARDING_CONFIRM)),
      m_bBothPorts(bBothPorts),
      m_port{tel1, tel2} {
    for (int port = 0; port < 2; ++port) {
        const ConfirmPort& p = m_port[port];
        // Both ports get a picture even in the one-port dialog, and Picture() returns either of
        // them.
        m_picture[port] = ChooseConfirmPicture(p.destination.c_str(), p.followOn.c_str(), p.nRingCount, p.nFailureYes);
        m_dib[port] = PackedDib(res::FindBitmap(m_picture[port].nBitmap));
    }
    OnMessage(WM_PAINT, [this](WParam, LParam) -> LResult {
        PaintPictures();
        return 0;
    });
}

bool CConfirmDlg::OnInitDialog() {
    ShowPort(0);
    if (m_bBothPorts) ShowPort(1);
    return true;
}

void CConfirmDlg::ShowPort(int nPort) {
    const ids::PortControls& c = ControlsOf(nPort);
    const ConfirmPicture& picture = m_picture[nPort];
    // A label the picture does not use is emptied rather than hidden.
    SetDlgItemText(c.destinationLabel, picture.bDestination ? Cp932Literal("転送先番号") : "");
    SetDlgItemText(c.destination, picture.bDestination ? m_port[nPort].destination : "");
    SetDlgItemText(c.followOnLabel, picture.bFollowOn ? Cp932Literal("追っかけ転送先番号") : "");
    SetDlgItemText(c.followOn, picture.bFollowOn ? m_port[nPort].followOn : "");
    SetDlgItemText(c.notForwarded, picture.bNotForwarded ? Cp932Literal("（転送されません）") : "");
    // The note shares the destination's row.
    ShowDlgItem(c.destinationLabel, !picture.bNotForwarded);
    ShowDlgItem(c.destination, !picture.bNotForwarded);
    ShowDlgItem(c.notForwarded, picture.bNotForwarded);
}

// Each picture fills its frame inside the frame's line.
void CConfirmDlg::PaintPictures() {
    PaintDc dc(Handle());
    for (int port = 0; port < (m_bBothPorts ? 2 : 1); ++port) {
        Hwnd frame = GetDlgItem(ControlsOf(port).frame);
        const Rect inside = MapWindowRect(frame, Handle(), GetClientRect(frame)).Inflate(-1, -1);
        const PackedDib& dib = m_dib[port];
        if (!dib.IsValid()) continue;
        // The bitmap is cropped, not scaled, because the source and the target have the same w and
        // h. For example, a 120x80 bitmap in a 100x60 frame shows its top-left 100x60.
        const int w = std::min(dib.Width(), inside.Width());
        const int h = std::min(dib.Height(), inside.Height());
        // A bottom-up bitmap stores its top rows last, so they start at Height - h: 80 - 60 = 20
        // in the example above.
        const int ySource = dib.IsTopDown() ? 0 : dib.Height() - h;
        dc.StretchDIBits(inside.left, inside.top, w, h, 0, ySource, w, h, dib);
    }
}
