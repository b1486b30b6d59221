/*
 * Typed wrappers that each turn one call into one message to the bound control through Send. Some
 * guard a null handle and return -1 or the control's error value; the others pass the null handle
 * on to SendMessage. Text is copied into std::string, so the control gets zero-terminated text
 * that lives for the whole send.
 */
#include "platform/dialog/ControlRefs.h"

#include <algorithm>

#include "platform/ui/WindowApi.h"

namespace platform {

LResult ControlRef::Send(uint32_t message, WParam wParam, LParam lParam) const {
    return SendMessage(m_hwnd, message, wParam, lParam);
}

void ControlRef::EnableWindow(bool enable) const { platform::EnableWindow(m_hwnd, enable); }
void ControlRef::ShowWindow(bool show) const { platform::ShowWindow(m_hwnd, show ? SW_SHOW : SW_HIDE); }

// Low word is the minimum, high word the maximum; the redraw flag goes in wParam.
void TrackbarRef::SetRange(int min, int max, bool redraw) const { Send(TBM_SETRANGE, redraw, MakeLParam(min, max)); }
void TrackbarRef::SetPos(int pos) const { Send(TBM_SETPOS, 1, pos); }
int TrackbarRef::GetPos() const { return static_cast<int>(Send(TBM_GETPOS)); }

int TabRef::InsertItem(int index, std::string_view textCp932) const {
    std::string text(textCp932);
    TcItem item;
    item.mask = TCIF_TEXT;
    item.text = text.c_str();
    // Without a window, -1 comes back and nothing is sent.
    if (!m_hwnd) return -1;
    return static_cast<int>(Send(TCM_INSERTITEM, static_cast<WParam>(index), reinterpret_cast<LParam>(&item)));
}
int TabRef::GetCurSel() const { return m_hwnd ? static_cast<int>(Send(TCM_GETCURSEL)) : -1; }
int TabRef::SetCurSel(int index) const { return m_hwnd ? static_cast<int>(Send(TCM_SETCURSEL, static_cast<WParam>(index))) : -1; }

namespace {

std::string ItemText(const ControlRef& ref, uint32_t lengthMessage, uint32_t textMessage, int index) {
    auto length = SendMessage(ref.Handle(), lengthMessage, static_cast<WParam>(index));
    // A negative length is the control's error answer; it, or having no window, gives an empty
    // string.
    if (length < 0 || !ref.Handle()) return {};
    // One byte more than the length, for the terminator the control writes.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    auto got = SendMessage(ref.Handle(), textMessage, static_cast<WParam>(index), reinterpret_cast<LParam>(text.data()));
    // Trimmed to the count the control reports copying, never beyond the length asked for; a
    // negative count gives empty text.
    text.resize(got < 0 ? 0 : std::min(static_cast<size_t>(got), static_cast<size_t>(length)));
    return text;
}

// The pointer is valid only while text lives; callers pass a temporary, which lasts until their
// Send returns.
LParam TextParam(const std::string& text) { return reinterpret_cast<LParam>(text.c_str()); }

}  // namespace

int ListBoxRef::AddString(std::string_view textCp932) const {
    return m_hwnd ? static_cast<int>(Send(LB_ADDSTRING, 0, TextParam(std::string(textCp932)))) : LB_ERR;
}
int ListBoxRef::GetCount() const { return static_cast<int>(Send(LB_GETCOUNT)); }
int ListBoxRef::GetCurSel() const { return m_hwnd ? static_cast<int>(Send(LB_GETCURSEL)) : LB_ERR; }
void ListBoxRef::SetCurSel(int index) const { Send(LB_SETCURSEL, static_cast<WParam>(index)); }
void ListBoxRef::ResetContent() const { Send(LB_RESETCONTENT); }
std::string ListBoxRef::GetText(int index) const { return ItemText(*this, LB_GETTEXTLEN, LB_GETTEXT, index); }

int ComboBoxRef::AddString(std::string_view textCp932) const {
    return m_hwnd ? static_cast<int>(Send(CB_ADDSTRING, 0, TextParam(std::string(textCp932)))) : CB_ERR;
}
int ComboBoxRef::GetCount() const { return static_cast<int>(Send(CB_GETCOUNT)); }
int ComboBoxRef::GetCurSel() const { return m_hwnd ? static_cast<int>(Send(CB_GETCURSEL)) : CB_ERR; }
void ComboBoxRef::SetCurSel(int index) const { Send(CB_SETCURSEL, static_cast<WParam>(index)); }
void ComboBoxRef::ResetContent() const { Send(CB_RESETCONTENT); }

void EditRef::LimitText(int bytes) const { Send(EM_LIMITTEXT, static_cast<WParam>(bytes)); }
void EditRef::SetAllowedChars(const char* chars) const {
    Send(EM_SETALLOWEDCHARS, 0, reinterpret_cast<LParam>(chars));
}
void EditRef::SetSkippedChars(const char* chars) const {
    Send(EM_SETSKIPPEDCHARS, 0, reinterpret_cast<LParam>(chars));
}
// The end goes in lParam, so -1 reaches the edit unchanged.
void EditRef::SetSel(int start, int end) const { Send(EM_SETSEL, static_cast<WParam>(start), end); }

void UpDownRef::SetRange(int min, int max) const { Send(UDM_SETRANGE32, static_cast<WParam>(min), max); }
void UpDownRef::GetRange(int& min, int& max) const {
    // The two ends are passed by address, and the up-down writes each one that is not null.
    Send(UDM_GETRANGE32, reinterpret_cast<WParam>(&min), reinterpret_cast<LParam>(&max));
}
void UpDownRef::SetPos(int pos) const { Send(UDM_SETPOS32, 0, pos); }
// No error pointer is passed, so a buddy whose text cannot be read is not reported here.
int UpDownRef::GetPos() const { return static_cast<int>(Send(UDM_GETPOS32)); }
void UpDownRef::SetBuddy(Hwnd buddy) const { Send(UDM_SETBUDDY, WParamOf(buddy)); }

void ButtonRef::SetCheck(int check) const { Send(BM_SETCHECK, static_cast<WParam>(check)); }
int ButtonRef::GetCheck() const { return static_cast<int>(Send(BM_GETCHECK)); }

}  // namespace platform
