/*
 * Implements a single-line edit control that keeps its own CP932 text, caret and anchor, and
 * paints everything itself. The selection is the byte range between m_anchor and m_caret. Every
 * change except SetText goes through ReplaceSelection, which filters the input with Prepare, Meant
 * and DropRefused, enforces the byte limit and, for user input, the field width, and then notifies
 * the parent. Caret moves go through MoveCaret, which scrolls with ScrollToCaret and restarts the
 * blink through ShowCaretNow. Layout and hit testing measure the text with the control font.
 */
#include "platform/controls/Edit.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

#include "platform/controls/Clipboard.h"
#include "platform/text/Cp932.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowDc.h"

namespace platform {
namespace {

// The blink uses this timer id; WM_TIMER with any other id is ignored.
constexpr uintptr_t kBlinkTimer = 1;
constexpr uint32_t kBlinkMs = 530;
// The ceiling for m_limit; EM_LIMITTEXT with 0 selects it.
constexpr size_t kMaxLimit = 0x7FFFFFFE;

// Offsets where characters start, and the text's end.
std::vector<size_t> CharStarts(std::string_view text) {
    std::vector<size_t> starts;
    // Steps by each character's CP932 length, so a two-byte character adds one entry. The final
    // text.size() entry makes size() - 1 the character count.
    for (size_t pos = 0; pos < text.size(); pos += Cp932CharLength(text, pos)) starts.push_back(pos);
    starts.push_back(text.size());
    return starts;
}

// The character start at or before pos.
size_t SnapToChar(std::string_view text, size_t pos) { return Cp932WholePrefix(text, pos); }

// Snapping pos - 1 back finds the start of the character ending at pos. For example, with a
// two-byte character at bytes 3 and 4, PrevChar(5) snaps 4 back to 3.
size_t PrevChar(std::string_view text, size_t pos) { return pos == 0 ? 0 : SnapToChar(text, pos - 1); }

size_t NextChar(std::string_view text, size_t pos) {
    return pos >= text.size() ? text.size() : pos + Cp932CharLength(text, pos);
}

// The longest prefix of whole characters that fits in bytes.
std::string_view CharPrefix(std::string_view text, size_t bytes) { return text.substr(0, Cp932WholePrefix(text, bytes)); }

// The high bit of GetKeyState's result is set while the key is held down.
bool CtrlDown() { return GetKeyState(VK_CONTROL) & 0x8000; }
bool ShiftDown() { return GetKeyState(VK_SHIFT) & 0x8000; }

}  // namespace

LResult Edit::WindowProc(uint32_t message, WParam wParam, LParam lParam) {
    switch (message) {
    case WM_CREATE:
        return OnCreate();
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_SIZE:
        ScrollToCaret();
        return 0;
    case WM_ENABLE:
        InvalidateRect(Handle(), nullptr, false);
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        OnFocus(message == WM_SETFOCUS);
        return 0;
    case WM_TIMER:
        if (wParam == kBlinkTimer) OnTimer();
        return 0;
    case WM_GETDLGCODE:
        // Tells the dialog code that this control takes typed characters and arrow keys, and
        // handles EM_SETSEL.
        return DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL;
    case WM_KEYDOWN:
        OnKeyDown(static_cast<int>(wParam));
        return 0;
    case WM_CHAR:
        OnChar(static_cast<char32_t>(wParam));
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        OnButtonDown(PointFromLParam(lParam), message == WM_LBUTTONDBLCLK);
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove(PointFromLParam(lParam));
        return 0;
    case WM_LBUTTONUP:
        // Releasing the button ends a drag selection and offers the result as the primary
        // selection before the capture is released.
        if (m_selecting) OfferSelection();
        m_selecting = false;
        if (GetCapture() == Handle()) ReleaseCapture();
        return 0;
    case WM_MBUTTONDOWN:
        OnMiddleButtonDown(PointFromLParam(lParam));
        return 0;
    case WM_CAPTURECHANGED:
        // Losing the capture any other way also ends the drag, so later mouse moves leave the
        // selection alone.
        m_selecting = false;
        return 0;

    case WM_SETTEXT:
        // A null text empties the control; SetText also resets the caret, anchor and scroll.
        SetText(lParam ? reinterpret_cast<const char*>(lParam) : "");
        return 1;
    case WM_GETTEXT:
        return GetText(reinterpret_cast<char*>(lParam), wParam);
    case WM_GETTEXTLENGTH:
        return static_cast<LResult>(m_text.size());
    case WM_CUT: Cut(); return 0;
    case WM_COPY: Copy(); return 0;
    case WM_PASTE: Paste(); return 0;
    case WM_CLEAR:
        // This is a program request, so read-only does not stop it, no beep sounds and the width
        // check is skipped.
        ReplaceSelection({}, false);
        return 0;
    case EM_GETSEL:
        // Writes both offsets through the pointers when they are given, and also returns them
        // packed with MakeLParam.
        return GetSel(reinterpret_cast<int*>(wParam), reinterpret_cast<int*>(lParam));
    case EM_GETCARETPOS: return static_cast<LResult>(m_caret);
    case EM_SETSEL:
        SetSel(static_cast<int>(wParam), static_cast<int>(lParam));
        return 0;
    case EM_REPLACESEL:
        ReplaceSelection(lParam ? reinterpret_cast<const char*>(lParam) : "", false);
        return 0;
    case EM_LIMITTEXT:
        // 0 means the largest limit, and any larger value is capped at kMaxLimit.
        m_limit = wParam == 0 ? kMaxLimit : std::min<size_t>(wParam, kMaxLimit);
        return 0;
    case EM_GETLIMITTEXT:
        return static_cast<LResult>(m_limit);
    case EM_SETALLOWEDCHARS:
        SetAllowedChars(reinterpret_cast<const char*>(lParam));
        return 1;
    case EM_SETSKIPPEDCHARS:
        m_skipped = lParam ? reinterpret_cast<const char*>(lParam) : "";
        return 1;
    case EM_SETREADONLY:
        // Only the style bit changes; IsReadOnly reads the style back on each call.
        SetWindowStyle(Handle(), wParam ? (Style() | ES_READONLY) : (Style() & ~uint32_t{ES_READONLY}));
        InvalidateRect(Handle(), nullptr, false);
        return 1;
    default:
        return Control::WindowProc(message, wParam, lParam);
    }
}

LResult Edit::OnCreate() {
    // The creation text went straight into the window; take it over.
    auto length = static_cast<size_t>(DefWindowProc(WM_GETTEXTLENGTH, 0, 0));
    // One extra byte holds the terminator that WM_GETTEXT writes; it is trimmed off afterwards.
    std::string initial(length + 1, '\0');
    DefWindowProc(WM_GETTEXT, initial.size(), reinterpret_cast<LParam>(initial.data()));
    initial.resize(length);
    SetText(initial);
    return 0;
}

// ---- Text and selection.

void Edit::SetText(std::string_view text) {
    // Text set by the program keeps control characters, skips the allowed-character, number and
    // length checks, and sends no EN_CHANGE.
    m_text = Prepare(text, false);
    m_caret = m_anchor = 0;
    m_scroll = 0;
    InvalidateRect(Handle(), nullptr, false);
}

LResult Edit::GetText(char* buffer, size_t size) const {
    if (!buffer || size == 0) return 0;
    // Copies whole characters only. For example, with size 5 and a text whose fourth and fifth
    // bytes form one character, 3 bytes plus the terminator are written.
    std::string_view part = CharPrefix(m_text, size - 1);
    std::memcpy(buffer, part.data(), part.size());
    buffer[part.size()] = '\0';
    return static_cast<LResult>(part.size());
}

void Edit::SetSel(int start, int end) {
    // A negative start only collapses the anchor onto the caret. A negative end selects up to the
    // end of the text.
    if (start < 0) {
        m_anchor = m_caret;
    } else {
        size_t last = m_text.size();
        m_anchor = SnapToChar(m_text, static_cast<size_t>(start));
        m_caret = end < 0 ? last : SnapToChar(m_text, static_cast<size_t>(end));
    }
    ScrollToCaret();
    ShowCaretNow();
}

LResult Edit::GetSel(int* start, int* end) const {
    if (start) *start = static_cast<int>(SelStart());
    if (end) *end = static_cast<int>(SelEnd());
    return MakeLParam(static_cast<int>(SelStart()), static_cast<int>(SelEnd()));
}

bool Edit::IsReadOnly() const { return (Style() & ES_READONLY) != 0; }

// Control characters never enter a single line; case conversion applies to
// everything.
std::string Edit::Prepare(std::string_view text, bool pasted) const {
    std::string out;
    out.reserve(text.size());
    uint32_t style = Style();
    for (size_t pos = 0; pos < text.size(); pos += Cp932CharLength(text, pos)) {
        auto c = static_cast<unsigned char>(text[pos]);
        // Two-byte characters pass unchanged; case folding and the control-character filter apply
        // only to single bytes.
        if (Cp932CharLength(text, pos) == 2) {
            out.append(text.substr(pos, 2));
            continue;
        }
        if (IsCp932LeadByte(c)) continue;  // a lead byte cut off at the end
        if (pasted && (c < 0x20 || c == 0x7F)) continue;
        // ES_UPPERCASE wins when both case styles are set.
        if (style & ES_UPPERCASE) c = static_cast<unsigned char>(std::toupper(c));
        else if (style & ES_LOWERCASE) c = static_cast<unsigned char>(std::tolower(c));
        out.push_back(static_cast<char>(c));
    }
    return out;
}

void Edit::SetAllowedChars(const char* chars) {
    // Only null lifts the restriction; a non-null set, even an empty one, restricts input to its
    // characters.
    m_restricted = chars != nullptr;
    m_allowed = chars ? chars : "";
}

// What the user enters follows ES_NUMBER and the allowed set; a set admits
// single-byte characters only.
bool Edit::Accepts(std::string_view text, size_t pos) const {
    // Both tests must pass: ES_NUMBER admits only single-byte digits, and a set also requires the
    // byte to be in m_allowed.
    const bool single = Cp932CharLength(text, pos) == 1;
    const auto c = static_cast<unsigned char>(text[pos]);
    if ((Style() & ES_NUMBER) && !(single && std::isdigit(c))) return false;
    if (!m_restricted) return true;
    return single && m_allowed.find(static_cast<char>(c)) != std::string::npos;
}

// What the user means by the text: in an edit of chosen characters, the
// full-width and dash forms as their ASCII characters; without the
// characters to leave out.
std::string Edit::Meant(std::string_view text) const {
    std::string meant = m_restricted ? AsciiFolded(text) : std::string(text);
    if (m_skipped.empty()) return meant;
    std::string kept;
    for (size_t pos = 0; pos < meant.size(); pos += Cp932CharLength(meant, pos)) {
        // Only single bytes can be skipped, so a two-byte character whose trail byte equals a
        // skipped byte is kept. For example, with m_skipped "-", typing "12-34" inserts "1234".
        const bool skipped = Cp932CharLength(meant, pos) == 1 && m_skipped.find(meant[pos]) != std::string::npos;
        if (!skipped) kept.append(meant, pos, Cp932CharLength(meant, pos));
    }
    return kept;
}

bool Edit::DropRefused(std::string& text) const {
    std::string kept;
    kept.reserve(text.size());
    for (size_t pos = 0; pos < text.size(); pos += Cp932CharLength(text, pos)) {
        if (Accepts(text, pos)) kept.append(text, pos, Cp932CharLength(text, pos));
    }
    // Returns whether anything was removed; text keeps only the accepted characters.
    const bool dropped = kept.size() != text.size();
    text = std::move(kept);
    return dropped;
}

bool Edit::ReplaceSelection(std::string_view text, bool byUser, bool someRefused) {
    // The return value tells whether the window still exists. Read-only stops only input made by
    // the user.
    if (byUser && IsReadOnly()) return true;
    Hwnd self = Handle();
    std::string insert = Meant(Prepare(text, true));
    // Only separators: as if nothing had been typed.
    if (!text.empty() && insert.empty() && !someRefused) return true;
    // someRefused comes from Paste when GetClipboardText reported dropped characters, and it
    // counts as a drop even when everything left passes.
    const bool dropped = DropRefused(insert) || someRefused;
    if (dropped && insert.empty()) {
        // Nothing of it may be entered: the selection stays as it is.
        if (byUser) MessageBeep();
        return true;
    }
    // Room counts the bytes left once the selection is gone. With a 10-byte limit, 8 bytes of text
    // and 3 selected, kept is 5 and 5 bytes may go in; a text already at or over the limit leaves
    // no room.
    size_t kept = m_text.size() - (SelEnd() - SelStart());
    size_t room = kept < m_limit ? m_limit - kept : 0;
    bool refused = insert.size() > room;
    // Cuts at whole characters, so a two-byte character never splits at the limit.
    if (refused) insert = std::string(CharPrefix(insert, room));
    if (byUser && !(Style() & ES_AUTOHSCROLL)) {
        // Without automatic scrolling the text must fit the field.
        std::string whole = m_text;
        whole.replace(SelStart(), SelEnd() - SelStart(), insert);
        Dc dc;
        dc.SelectFont(&ControlFont());
        // Drops one character at a time from the end of the insertion, re-measuring the whole text
        // each round, until it is narrower than the text area.
        while (!insert.empty() && dc.GetTextExtentPoint(whole).cx >= TextArea().Width()) {
            size_t cut = SnapToChar(insert, insert.size() - 1);
            whole.erase(SelStart() + cut, insert.size() - cut);
            insert.resize(cut);
            refused = true;
        }
    }
    // Deleting a selection counts as a change even when nothing is inserted.
    bool changed = !insert.empty() || HasSelection();
    if (changed) {
        m_text.replace(SelStart(), SelEnd() - SelStart(), insert);
        m_caret = m_anchor = SelStart() + insert.size();
        ScrollToCaret();
        ShowCaretNow();
    }
    if (byUser && (refused || dropped)) MessageBeep();
    if (refused) NotifyParent(EN_MAXTEXT);
    // The parent may destroy this window while handling a notification. The saved handle is
    // therefore checked after each one, and no member is used once the window is gone. EN_MAXTEXT
    // is sent even when nothing changed.
    if (!changed || !IsWindow(self)) return IsWindow(self);
    NotifyParent(EN_UPDATE);
    if (!IsWindow(self)) return false;
    NotifyParent(EN_CHANGE);
    return IsWindow(self);
}

void Edit::Copy() {
    // A password field never puts its text on the clipboard.
    if (HasSelection() && !(Style() & ES_PASSWORD)) SetClipboardText(std::string_view(m_text).substr(SelStart(), SelEnd() - SelStart()));
}

void Edit::Cut() {
    // Copies before deleting; a read-only or password field does neither.
    if (IsReadOnly() || (Style() & ES_PASSWORD) || !HasSelection()) return;
    Copy();
    ReplaceSelection({}, true);
}

void Edit::Paste(Selection which) {
    if (IsReadOnly()) return;
    size_t dropped = 0;
    std::string text = GetClipboardText(which, &dropped);
    // A nonzero dropped count with empty text still reaches ReplaceSelection, which then beeps for
    // the user.
    if (!text.empty() || dropped > 0) ReplaceSelection(text, true, dropped > 0);
}

void Edit::OfferSelection() {
    if (HasSelection() && !(Style() & ES_PASSWORD)) {
        SetClipboardText(std::string_view(m_text).substr(SelStart(), SelEnd() - SelStart()), Selection::Primary);
    }
}

// The primary selection goes in where the middle button presses.
void Edit::OnMiddleButtonDown(Point p) {
    Hwnd self = Handle();
    if (IsReadOnly() || !IsEnabled()) return;
    // Taking focus may destroy the window or move focus elsewhere; in either case nothing is
    // pasted.
    if (GetFocus() != self) {
        SetFocus(self);
        if (!IsWindow(self) || GetFocus() != self) return;
    }
    MoveCaret(PosAtX(p.x), false);
    Paste(Selection::Primary);
}

void Edit::DeleteChar(bool forward) {
    if (IsReadOnly()) return;
    if (!HasSelection()) {
        // With no selection, widens the range by one character in the chosen direction and deletes
        // it through ReplaceSelection. At either end of the text the range stays empty and nothing
        // happens.
        if (forward) m_caret = NextChar(m_text, m_caret);
        else m_anchor = PrevChar(m_text, m_anchor);
        if (!HasSelection()) return;
    }
    ReplaceSelection({}, true);
}

void Edit::MoveCaret(size_t to, bool extend) {
    m_caret = to;
    if (!extend) m_anchor = to;
    ScrollToCaret();
    ShowCaretNow();
}

// ---- Input.

void Edit::OnFocus(bool gained) {
    Hwnd self = Handle();
    if (gained) {
        ShowCaretNow();
    } else {
        // Stops blinking and ends any drag; the caret stays off until ShowCaretNow runs on the
        // next focus.
        KillTimer(self, kBlinkTimer);
        m_caretOn = false;
        m_selecting = false;
    }
    InvalidateRect(self, nullptr, false);
    NotifyParent(gained ? EN_SETFOCUS : EN_KILLFOCUS);
}

void Edit::OnKeyDown(int vk) {
    bool shift = ShiftDown(), ctrl = CtrlDown();
    switch (vk) {
    case VK_LEFT:
        // With a selection, an unshifted arrow collapses it to the matching edge instead of moving
        // by a character.
        if (HasSelection() && !shift) MoveCaret(SelStart(), false);
        else MoveCaret(PrevChar(m_text, m_caret), shift);
        break;
    case VK_RIGHT:
        if (HasSelection() && !shift) MoveCaret(SelEnd(), false);
        else MoveCaret(NextChar(m_text, m_caret), shift);
        break;
    case VK_HOME: MoveCaret(0, shift); break;
    case VK_END: MoveCaret(m_text.size(), shift); break;
    case VK_BACK: DeleteChar(false); break;
    case VK_DELETE:
        if (shift) Cut();
        else DeleteChar(true);
        break;
    case VK_INSERT:
        if (ctrl) Copy();
        else if (shift) Paste();
        break;
    case 'A': if (ctrl) SelectAll(); break;
    case 'C': if (ctrl) Copy(); break;
    case 'X': if (ctrl) Cut(); break;
    case 'V': if (ctrl) Paste(); break;
    default: break;
    }
    const bool selecting = (shift && (vk == VK_LEFT || vk == VK_RIGHT || vk == VK_HOME || vk == VK_END)) ||
                           (ctrl && vk == 'A');
    // Only selections made with Shift plus arrows, Home or End, or with Ctrl+A, are offered. The
    // window is checked again first.
    if (selecting && IsWindow(Handle())) OfferSelection();
}

void Edit::OnChar(char32_t ch) {
    // Shortcuts and control characters are keys, not characters; a
    // character (Unicode) goes in as its CP932 bytes.
    if (CtrlDown() || (GetKeyState(VK_MENU) & 0x8000)) return;
    if (ch < 0x20 || ch == 0x7F) return;
    const std::string bytes = Cp932OfChar(ch);
    if (bytes.empty()) {
        // A character the program's text cannot hold.
        if (!IsReadOnly()) MessageBeep();
        return;
    }
    ReplaceSelection(bytes, true);
}

void Edit::OnButtonDown(Point p, bool doubleClick) {
    Hwnd self = Handle();
    if (GetFocus() != self) {
        SetFocus(self);
        if (!IsWindow(self) || GetFocus() != self) return;
    }
    size_t pos = PosAtX(p.x);
    if (doubleClick) {
        // The word under the pointer: the run of characters between spaces.
        size_t start = pos, end = pos;
        while (start > 0 && m_text[PrevChar(m_text, start)] != ' ') start = PrevChar(m_text, start);
        while (end < m_text.size() && m_text[end] != ' ') end = NextChar(m_text, end);
        // Only the first byte of each character is compared with a space. The spaces that bound
        // the word stay unselected.
        m_anchor = start;
        MoveCaret(end, true);
        OfferSelection();
        return;
    }
    // Shift extends from the existing anchor. The capture keeps mouse moves arriving while the
    // pointer is dragged outside the window.
    MoveCaret(pos, ShiftDown());
    m_selecting = true;
    SetCapture(self);
}

void Edit::OnMouseMove(Point p) {
    if (!m_selecting) return;
    size_t pos = PosAtX(p.x);
    // Moves only when the position changes, so dragging within one character neither redraws nor
    // restarts the timer.
    if (pos != m_caret) MoveCaret(pos, true);
}

void Edit::OnTimer() {
    // Toggles the caret, but keeps it off without focus.
    m_caretOn = !m_caretOn && HasFocus();
    InvalidateRect(Handle(), nullptr, false);
}

void Edit::ShowCaretNow() {
    InvalidateRect(Handle(), nullptr, false);
    if (!HasFocus()) return;
    m_caretOn = true;
    // Each call restarts the blink timer, so the caret stays solid for a full period after any
    // change. SetTextInputSpot gets the caret's client position and the font height.
    SetTimer(Handle(), kBlinkTimer, kBlinkMs);
    Dc dc;
    dc.SelectFont(&ControlFont());
    SetTextInputSpot(Handle(), {TextArea().left + XOfPos(m_caret) - m_scroll, TextTop()}, dc.GetTextMetrics().height);
}

// ---- Layout.

std::string Edit::DisplayText() const {
    if (!(Style() & ES_PASSWORD)) return m_text;
    // One '*' per character, so a two-byte character shows as a single star.
    return std::string(CharStarts(m_text).size() - 1, '*');
}

int Edit::XOfPos(size_t pos) const {
    Dc dc;
    dc.SelectFont(&ControlFont());
    if (Style() & ES_PASSWORD) {
        std::vector<size_t> starts = CharStarts(m_text);
        // lower_bound counts the character starts before pos, and each of those characters is
        // drawn as one star.
        auto chars = std::lower_bound(starts.begin(), starts.end(), pos) - starts.begin();
        return static_cast<int>(chars) * dc.GetTextExtentPoint("*").cx;
    }
    return dc.GetTextExtentPoint(std::string_view(m_text).substr(0, std::min(pos, m_text.size()))).cx;
}

size_t Edit::PosAtX(int x) const {
    // target is measured from the start of the text, with the scroll included.
    int target = x - TextArea().left + m_scroll;
    Dc dc;
    dc.SelectFont(&ControlFont());
    int left = 0;
    for (size_t pos = 0; pos < m_text.size(); pos += Cp932CharLength(m_text, pos)) {
        std::string_view ch = (Style() & ES_PASSWORD) ? std::string_view("*") : std::string_view(m_text).substr(pos, Cp932CharLength(m_text, pos));
        int width = dc.GetTextExtentPoint(ch).cx;
        // A point left of a character's middle gives that character's start; from the middle on,
        // it gives the next start. For example, with 8-pixel characters, target 3 gives 0 and
        // target 4 gives the second start.
        if (target < left + width / 2) return pos;
        left += width;
    }
    return m_text.size();
}

Rect Edit::TextArea() const {
    Rect client = GetClientRect(Handle());
    // The right edge never crosses the left, so a client narrower than two margins gives an empty
    // area instead of a negative width.
    return {client.left + kEditTextMargin, client.top, std::max(client.left + kEditTextMargin, client.right - kEditTextMargin), client.bottom};
}

int Edit::TextTop() const {
    Dc dc;
    dc.SelectFont(&ControlFont());
    // Centres one line vertically, clamped to 0 when the client is shorter than a line.
    return std::max(0, (GetClientRect(Handle()).Height() - dc.GetTextMetrics().height) / 2);
}

void Edit::ScrollToCaret() {
    int width = std::max(1, TextArea().Width() - 1);
    int caretX = XOfPos(m_caret);
    int textWidth = XOfPos(m_text.size());
    // Pulls the scroll back first when the text has become shorter, so no blank space opens on the
    // right.
    m_scroll = std::min(m_scroll, std::max(0, textWidth - width));
    // Scrolling left leaves the caret a third of the width from the left edge. Example for the
    // other branch: with a 100-pixel area (width 99), scroll 0, the caret at 150 and the text 300
    // wide, 150 > 99, so the scroll becomes min(150 - 66, 201) = 84.
    if (caretX < m_scroll) m_scroll = std::max(0, caretX - width / 3);
    else if (caretX > m_scroll + width) m_scroll = std::min(caretX - width * 2 / 3, textWidth - width);
    m_scroll = std::max(0, m_scroll);
    InvalidateRect(Handle(), nullptr, false);
}

// ---- Painting.

void Edit::OnPaint() {
    PaintDc dc(Handle());
    dc.SelectFont(&ControlFont());
    bool enabled = IsEnabled();
    Rect client = GetClientRect(Handle());
    // Read-only and disabled fields get the face colour.
    dc.FillRect(client, GetSysColor(enabled && !IsReadOnly() ? SysColor::WindowBg : SysColor::Face));
    Rect area = TextArea();
    // Clipping to the text area keeps the margins clear of text and caret.
    dc.IntersectClipRect(area);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(enabled ? SysColor::WindowText : SysColor::GrayText));
    std::string shown = DisplayText();
    int x = area.left - m_scroll, y = TextTop();
    dc.TextOut(x, y, shown);

    bool focused = HasFocus();
    int height = dc.GetTextMetrics().height;
    // The selection shows only with focus unless ES_NOHIDESEL is set. The band is filled, the same
    // text is drawn again in the highlight text colour clipped to the band, and the earlier clip
    // is then restored.
    if (HasSelection() && (focused || (Style() & ES_NOHIDESEL))) {
        int from = XOfPos(SelStart()), to = XOfPos(SelEnd());
        Rect band{x + from, y, x + to, y + height};
        dc.FillRect(band, GetSysColor(SysColor::HighlightBg));
        std::vector<Rect> saved = dc.ClipRegion();
        dc.IntersectClipRect(band);
        dc.SetTextColor(GetSysColor(SysColor::HighlightText));
        dc.TextOut(x, y, shown);
        dc.SetClipRegion(std::move(saved));
    }
    if (focused && m_caretOn) {
        // The caret is clamped into the visible text area, so a caret scrolled to an edge is still
        // drawn.
        int caretX = std::clamp(x + XOfPos(m_caret), area.left, area.right - 1);
        bool inside = m_caret > SelStart() && m_caret < SelEnd();
        dc.FillRect({caretX, y, caretX + 1, y + height},
                    GetSysColor(inside ? SysColor::HighlightText : SysColor::WindowText));
    }
}

}  // namespace platform
