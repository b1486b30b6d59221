/*
 * Draws and runs static controls. The type field of the style picks a filled rectangle, a frame, a
 * bitmap or text for Paint, and WindowProc handles clicks, text and enabling, and keeps the bitmap
 * set with STM_SETIMAGE. Each change that alters the picture goes through Redraw. For a
 * transparent control, Redraw also invalidates the parent's area under it, so the background is
 * repainted before the control draws over it. The bitmap pointer is only stored here, and the
 * previous one is handed back to the caller.
 */
#include "platform/controls/Static.h"

#include "platform/controls/ControlPaint.h"
#include "platform/gfx/DrawText.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowDc.h"

namespace platform {

// Masking with SS_TYPEMASK keeps flag bits such as SS_NOTIFY, SS_SUNKEN or SS_CENTERIMAGE from
// changing which drawing case Paint chooses.
uint32_t Static::Type() const { return Style() & SS_TYPEMASK; }

bool Static::IsTransparent() const { return GetWindowExStyle(Handle()) & WS_EX_TRANSPARENT; }

void Static::Redraw() {
    Hwnd self = Handle();
    if (IsTransparent()) {
        Hwnd parent = GetParent(self);
        // The client rectangle is mapped into the parent's coordinates. The parent is invalidated
        // with erasing so its background under the control is redrawn.
        Rect area = MapWindowRect(self, parent, GetClientRect(self));
        InvalidateRect(parent, &area, true);
    }
    // The control itself is not erased: an opaque one fills its own face in Paint.
    InvalidateRect(self, nullptr, false);
}

LResult Static::WindowProc(uint32_t message, WParam wParam, LParam lParam) {
    switch (message) {
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // The click is handled here in both cases and never reaches Control::WindowProc.
        if (Style() & SS_NOTIFY) NotifyParent(STN_CLICKED);
        return 0;
    case WM_SETTEXT: {
        // The base class stores the new text first, so the repaint that follows draws it.
        LResult result = Control::WindowProc(message, wParam, lParam);
        Redraw();
        return result;
    }
    case WM_ENABLE:
        Redraw();
        return 0;
    case STM_SETIMAGE: {
        // Only IMAGE_BITMAP is accepted. Any other type returns 0 and keeps the current image.
        if (static_cast<int>(wParam) != IMAGE_BITMAP) return 0;
        const PackedDib* previous = m_image;
        m_image = reinterpret_cast<const PackedDib*>(lParam);
        Redraw();
        return reinterpret_cast<LResult>(previous);
    }
    case STM_GETIMAGE:
        return static_cast<int>(wParam) == IMAGE_BITMAP ? reinterpret_cast<LResult>(m_image) : 0;
    default:
        return Control::WindowProc(message, wParam, lParam);
    }
}

void Static::Paint(Dc& dc) {
    Rect client = GetClientRect(Handle());
    switch (Type()) {
    case SS_BLACKRECT: dc.FillRect(client, GetSysColor(SysColor::DarkShadow)); break;
    case SS_GRAYRECT: dc.FillRect(client, GetSysColor(SysColor::Shadow)); break;
    case SS_WHITERECT: dc.FillRect(client, GetSysColor(SysColor::Highlight)); break;
    // Frames leave their inside alone: the parent's picture may show there.
    case SS_BLACKFRAME: dc.FrameRect(client, GetSysColor(SysColor::DarkShadow)); break;
    case SS_GRAYFRAME: dc.FrameRect(client, GetSysColor(SysColor::Shadow)); break;
    case SS_WHITEFRAME: dc.FrameRect(client, GetSysColor(SysColor::Highlight)); break;
    case SS_ETCHEDFRAME: DrawEtchedFrame(dc, client); break;
    case SS_BITMAP: PaintBitmap(dc, client); break;
    default: PaintText(dc, client); break;
    }
}

void Static::PaintText(Dc& dc, Rect client) {
    // Only an opaque control fills its background. A transparent one leaves the parent's picture
    // showing behind the text.
    if (!IsTransparent()) dc.FillRect(client, GetSysColor(SysColor::Face));
    if (Style() & SS_SUNKEN) {
        dc.Draw3dRect(client, GetSysColor(SysColor::Shadow), GetSysColor(SysColor::Highlight));
        // The text is drawn one pixel inside the sunken edge so it does not cover it.
        client = client.Inflate(-1, -1);
    }
    unsigned format = 0;
    switch (Type()) {
    case SS_CENTER: format = DT_CENTER | DT_WORDBREAK; break;
    case SS_RIGHT: format = DT_RIGHT | DT_WORDBREAK; break;
    case SS_SIMPLE: format = DT_SINGLELINE; break;
    case SS_LEFTNOWORDWRAP: format = DT_EXPANDTABS; break;
    default: format = DT_WORDBREAK; break;
    }
    // SS_CENTERIMAGE forces one vertically centred line and drops word breaking. For example,
    // SS_CENTER ends up as DT_CENTER | DT_SINGLELINE | DT_VCENTER.
    if (Style() & SS_CENTERIMAGE) format = (format & ~DT_WORDBREAK) | DT_SINGLELINE | DT_VCENTER;
    if (Style() & SS_NOPREFIX) format |= DT_NOPREFIX;
    const Font* oldFont = dc.SelectFont(&ControlFont());
    DrawControlText(dc, GetWindowText(Handle()), client, format, IsEnabled());
    dc.SelectFont(oldFont);
}

void Static::PaintBitmap(Dc& dc, const Rect& client) {
    if (!IsTransparent()) dc.FillRect(client, GetSysColor(SysColor::Face));
    // With no bitmap, or an invalid one, only the background is drawn.
    if (!m_image || !m_image->IsValid()) return;
    int w = m_image->Width(), h = m_image->Height();
    Point at{client.left, client.top};
    // The bitmap keeps its own size. For a 100x40 client and a 20x10 image it lands at (left+40,
    // top+15). An image larger than the client gets a negative offset and is cut evenly on both
    // sides.
    if (Style() & SS_CENTERIMAGE) at = {client.left + (client.Width() - w) / 2, client.top + (client.Height() - h) / 2};
    dc.StretchDIBits(at.x, at.y, w, h, 0, 0, w, h, *m_image);
}

}  // namespace platform
