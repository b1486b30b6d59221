/*
 * Implements the button control: push buttons, check boxes, three-state boxes, radio buttons and
 * group boxes, chosen by the low style bits. WindowProc turns mouse, space-key, focus and button
 * messages into a press tracked by m_mouseTracking or m_spaceDown, with m_pushed driving the
 * pressed look. A press released over the button calls Click, which advances the check state for
 * the automatic types and sends BN_CLICKED. Paint then picks a push, push-like, check/radio or
 * group-box drawing.
 */
#include "platform/controls/Button.h"

#include <algorithm>
#include <cstring>

#include "platform/gfx/DrawText.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowDc.h"

namespace platform {

namespace {

// Space between the glyph of a check box or radio button and its text.
constexpr int kGlyphTextGap = 4;

// Used to limit which siblings a click unchecks.
bool IsAutoRadioButton(Hwnd hwnd) {
    const WindowClass* cls = GetWindowClass(hwnd);
    return cls && cls->name == "Button" && (GetWindowStyle(hwnd) & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
}

}  // namespace

uint32_t Button::Type() const { return Style() & BS_TYPEMASK; }

bool Button::IsRadio() const { return Type() == BS_RADIOBUTTON || Type() == BS_AUTORADIOBUTTON; }

bool Button::IsCheckBox() const {
    uint32_t t = Type();
    return t == BS_CHECKBOX || t == BS_AUTOCHECKBOX || t == BS_3STATE || t == BS_AUTO3STATE;
}

bool Button::IsPushButton() const { return Type() == BS_PUSHBUTTON || Type() == BS_DEFPUSHBUTTON; }

// Gives BST_INDETERMINATE for three-state boxes, BST_CHECKED for other check boxes and radios, and
// BST_UNCHECKED otherwise, so push buttons clamp every state to unchecked.
int Button::MaxCheckState() const {
    if (Type() == BS_3STATE || Type() == BS_AUTO3STATE) return BST_INDETERMINATE;
    return IsCheckBox() || IsRadio() ? BST_CHECKED : BST_UNCHECKED;
}

LResult Button::WindowProc(uint32_t message, WParam wParam, LParam lParam) {
    switch (message) {
    case WM_GETDLGCODE:
        if (Type() == BS_GROUPBOX) return DLGC_STATIC;
        if (Type() == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
        if (Type() == BS_PUSHBUTTON) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        if (IsRadio()) return DLGC_BUTTON | DLGC_RADIOBUTTON;
        return DLGC_BUTTON;
    case WM_LBUTTONDOWN:
        return OnMouseDown(false);
    case WM_LBUTTONDBLCLK:
        return OnMouseDown(true);
    case WM_MOUSEMOVE:
        // While pressed with the mouse, the pushed look follows whether the pointer is inside the
        // client area.
        if (m_mouseTracking) SetPushed(GetClientRect(Handle()).Contains(PointFromLParam(lParam)));
        return 0;
    case WM_LBUTTONUP:
        OnMouseUp(PointFromLParam(lParam));
        return 0;
    case WM_CAPTURECHANGED:
        // Capture passing to another window ends the press with no click.
        if (m_mouseTracking && HwndOf(static_cast<uintptr_t>(lParam)) != Handle()) CancelPress();
        return 0;
    case WM_KEYDOWN:
    case WM_KEYUP:
        // Only space acts: key down presses, key up clicks.
        if (static_cast<int>(wParam) == VK_SPACE) OnKey(message == WM_KEYDOWN);
        return 0;
    case WM_ENABLE:
        if (!wParam) CancelPress();
        InvalidateRect(Handle(), nullptr, false);
        return 0;
    case WM_SETTEXT: {
        LResult result = Control::WindowProc(message, wParam, lParam);
        InvalidateRect(Handle(), nullptr, false);
        return result;
    }
    case BM_GETCHECK:
        return m_check;
    case BM_SETCHECK:
        SetCheck(static_cast<int>(wParam));
        return 0;
    case BM_GETSTATE:
        // Combines the check state with the pushed and focus bits.
        return m_check | (m_pushed ? BST_PUSHED : 0) | (HasFocus() ? BST_FOCUS : 0);
    case BM_SETSTATE:
        SetPushed(wParam != 0);
        return 0;
    case BM_SETSTYLE:
        // Keeps the high 16 window-style bits and replaces the low 16 button-style bits; a nonzero
        // lParam asks for a repaint.
        SetWindowStyle(Handle(), (Style() & 0xFFFF0000u) | (static_cast<uint32_t>(wParam) & 0xFFFFu));
        if (lParam) InvalidateRect(Handle(), nullptr, false);
        return 0;
    case BM_CLICK:
        if (IsEnabled() && Type() != BS_GROUPBOX) Click();
        return 0;
    default:
        return Control::WindowProc(message, wParam, lParam);
    }
}

LResult Button::OnMouseDown(bool doubleClick) {
    if (Type() == BS_GROUPBOX || !IsEnabled()) return 0;
    Hwnd self = Handle();
    if (!HasFocus()) {
        SetFocus(self);
        // Taking focus can run other code that destroys this window, so the press stops if it is
        // gone.
        if (!IsWindow(self)) return 0;
    }
    SetCapture(self);
    m_mouseTracking = true;
    SetPushed(true);
    // A double click presses like a single one; the extra notification is sent only with
    // BS_NOTIFY.
    if (doubleClick && (Style() & BS_NOTIFY)) NotifyParent(BN_DOUBLECLICKED);
    return 0;
}

void Button::OnMouseUp(Point at) {
    if (!m_mouseTracking) return;
    // Tracking ends before ReleaseCapture, so a WM_CAPTURECHANGED handled here finds
    // m_mouseTracking false and does not cancel the press.
    m_mouseTracking = false;
    bool inside = GetClientRect(Handle()).Contains(at);
    ReleaseCapture();
    SetPushed(false);
    if (inside) Click();
}

void Button::OnKey(bool down) {
    // Keys are ignored during a mouse press; a key up clicks only if this button saw the matching
    // key down.
    if (Type() == BS_GROUPBOX || m_mouseTracking) return;
    if (down && IsEnabled()) {
        m_spaceDown = true;
        SetPushed(true);
    } else if (m_spaceDown) {
        m_spaceDown = false;
        SetPushed(false);
        Click();
    }
}

void Button::CancelPress() {
    m_spaceDown = false;
    if (m_mouseTracking) {
        m_mouseTracking = false;
        // Capture is released only if this button still holds it.
        if (GetCapture() == Handle()) ReleaseCapture();
    }
    SetPushed(false);
}

void Button::SetPushed(bool pushed) {
    if (m_pushed == pushed) return;
    m_pushed = pushed;
    InvalidateRect(Handle(), nullptr, false);
}

void Button::SetCheck(int state) {
    // Out-of-range states clamp: SetCheck(2) on a plain check box stores 1, and -1 stores 0.
    state = std::clamp(state, 0, MaxCheckState());
    if (IsRadio()) {
        // The checked button of a group is the one Tab stops at.
        uint32_t style = Style();
        // The tab stop is updated even when the check state does not change.
        SetWindowStyle(Handle(), state ? style | WS_TABSTOP : style & ~WS_TABSTOP);
    }
    if (state == m_check) return;
    m_check = state;
    InvalidateRect(Handle(), nullptr, false);
}

void Button::Click() {
    switch (Type()) {
    case BS_AUTOCHECKBOX:
        // Toggles; an indeterminate state becomes unchecked.
        SetCheck(m_check == BST_UNCHECKED ? BST_CHECKED : BST_UNCHECKED);
        break;
    case BS_AUTO3STATE:
        // Cycles 0, 1, 2, back to 0.
        SetCheck((m_check + 1) % 3);
        break;
    case BS_AUTORADIOBUTTON:
        SetCheck(BST_CHECKED);
        UncheckOtherRadiosOfGroup();
        break;
    default:
        break;
    }
    // Every type, including push buttons and plain check boxes, notifies the parent.
    NotifyParent(BN_CLICKED);
}

// The group runs from the nearest sibling at or before this one that has
// WS_GROUP up to the next sibling with WS_GROUP; siblings are in creation
// order.
void Button::UncheckOtherRadiosOfGroup() {
    Hwnd self = Handle();
    std::vector<Hwnd> siblings = GetChildren(GetParent(self));
    auto me = std::find(siblings.begin(), siblings.end(), self);
    if (me == siblings.end()) return;
    auto first = me;
    while (first != siblings.begin() && !(GetWindowStyle(*first) & WS_GROUP)) --first;
    for (auto it = first; it != siblings.end(); ++it) {
        if (it != first && (GetWindowStyle(*it) & WS_GROUP)) break;
        // Sent as a message, so each sibling runs its own SetCheck and also loses its tab stop.
        if (*it != self && IsAutoRadioButton(*it)) SendMessage(*it, BM_SETCHECK, BST_UNCHECKED, 0);
    }
}

void Button::OnFocusChanged(bool gained) {
    if (!gained) CancelPress();
    if (Style() & BS_NOTIFY) NotifyParent(gained ? BN_SETFOCUS : BN_KILLFOCUS);
}

void Button::Paint(Dc& dc) {
    Rect client = GetClientRect(Handle());
    const Font* oldFont = dc.SelectFont(&ControlFont());
    if (Type() == BS_GROUPBOX) {
        PaintGroupBox(dc, client);
    } else if (IsPushButton()) {
        bool isDefault = Type() == BS_DEFPUSHBUTTON;
        PaintPushButton(dc, client, isDefault, m_pushed ? PushLook::Pressed : PushLook::Raised);
    } else if (Style() & BS_PUSHLIKE) {
        // A push-like check or radio shows latched while checked and not pressed.
        PushLook look = m_pushed ? PushLook::Pressed : (m_check ? PushLook::Latched : PushLook::Raised);
        PaintPushButton(dc, client, false, look);
    } else {
        PaintCheckOrRadio(dc, client);
    }
    dc.SelectFont(oldFont);
}

void Button::PaintPushButton(Dc& dc, const Rect& client, bool isDefault, PushLook look) {
    Rect content = DrawPushButtonFrame(dc, client, look, isDefault);
    std::string text = GetWindowText(Handle());
    // A pressed face shifts the text one pixel right and down.
    Rect textArea = look == PushLook::Raised ? content : content.Offset(1, 1);
    unsigned format = DT_CENTER;
    if (Style() & BS_MULTILINE) {
        format |= DT_WORDBREAK;
        Rect measured = textArea;
        DrawText(dc, text, &measured, format | DT_CALCRECT);
        // Multiline text is measured, then centred: a 30-pixel area with 14 pixels of text starts
        // 8 pixels down.
        int top = textArea.top + (textArea.Height() - measured.Height()) / 2;
        textArea = {textArea.left, top, textArea.right, top + measured.Height()};
    } else {
        format |= DT_SINGLELINE | DT_VCENTER;
    }
    dc.IntersectClipRect(content);
    DrawControlText(dc, text, textArea, format, IsEnabled());
    if (HasFocus()) DrawFocusAround(dc, content.Inflate(-1, -1), content);
}

void Button::PaintCheckOrRadio(Dc& dc, const Rect& client) {
    dc.FillRect(client, GetSysColor(SysColor::Face));
    int glyph = IsRadio() ? kRadioButtonSize : kCheckBoxSize;
    bool leftText = Style() & BS_LEFTTEXT;
    // BS_LEFTTEXT puts the glyph at the right edge; it is centred vertically.
    Point at{leftText ? client.right - glyph : client.left, client.top + (client.Height() - glyph) / 2};
    if (IsRadio()) DrawRadioButtonGlyph(dc, at, m_check != 0, m_pushed, IsEnabled());
    else DrawCheckBoxGlyph(dc, at, m_check, m_pushed, IsEnabled());

    std::string text = GetWindowText(Handle());
    int textStart = kCheckBoxSize + kGlyphTextGap;
    Rect textArea = leftText ? Rect{client.left, client.top, client.right - textStart, client.bottom}
                             : Rect{client.left + textStart, client.top, client.right, client.bottom};
    unsigned format = DT_SINGLELINE | DT_VCENTER;
    if (Style() & BS_MULTILINE) {
        format = DT_WORDBREAK;
        Rect measured = textArea;
        DrawText(dc, text, &measured, format | DT_CALCRECT);
        // The zero floor keeps text taller than the client area starting at the top rather than
        // above it.
        int top = client.top + std::max(0, (client.Height() - measured.Height()) / 2);
        textArea = {textArea.left, top, textArea.right, top + measured.Height()};
    }
    DrawControlText(dc, text, textArea, format, IsEnabled());
    if (!HasFocus()) return;
    if (text.empty()) {
        // Without a text the focus goes around the glyph.
        DrawFocusAround(dc, Rect::FromSize(at.x, at.y, glyph, glyph).Inflate(1, 1), client);
    } else {
        DrawFocusAround(dc, ControlTextRect(dc, text, textArea, format), client);
    }
}

void Button::PaintGroupBox(Dc& dc, const Rect& client) {
    std::string text = GetWindowText(Handle());
    int lineHeight = dc.GetTextMetrics().height;
    // The frame begins half a line down, so the caption sits across its top edge.
    Rect frame{client.left, client.top + lineHeight / 2, client.right, client.bottom};
    DrawEtchedFrame(dc, frame);
    if (text.empty()) return;
    // The caption is inset 9 pixels; the fill widened by 2 pixels on each side clears the frame
    // line behind it.
    Rect caption = ControlTextRect(dc, text, {client.left + 9, client.top, client.right - 9, client.top + lineHeight},
                                   DT_SINGLELINE);
    dc.FillRect(caption.Inflate(2, 0), GetSysColor(SysColor::Face));
    DrawControlText(dc, text, caption, DT_SINGLELINE | DT_NOCLIP, IsEnabled());
}

}  // namespace platform
