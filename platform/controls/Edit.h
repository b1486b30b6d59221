#pragma once
// The single-line edit: a white sunken field with a blinking caret, mouse
// and keyboard selection, a byte limit, an optional set of the characters
// the user may enter, and the desktop's clipboard (Ctrl+C, Ctrl+X, Ctrl+V,
// Shift+Insert) and primary selection (set by selecting, pasted by the
// middle button). Whatever the user types or pastes that the edit refuses (a
// character outside the set or ES_NUMBER, one CP932 cannot hold, text
// beyond the limit) sounds the warning beep; characters it is told to skip
// (the separators in a number) are left out without a sound. Positions (EM_GETSEL,
// EM_SETSEL) are byte offsets into the CP932 text; the caret never stands
// inside a double-byte character.
#include <string>
#include <string_view>

#include "platform/controls/Control.h"
#include "platform/ui/WindowApi.h"

namespace platform {

// The text stands this far inside the client area on the left and the right.
inline constexpr int kEditTextMargin = 2;

class Edit : public Control {
public:
    LResult WindowProc(uint32_t message, WParam wParam, LParam lParam) override;

private:
    LResult OnCreate();
    void Paint(Dc& dc) override;
    void OnFocusChanged(bool gained) override;
    void OnKeyDown(int vk);
    void OnChar(char32_t ch);
    void OnButtonDown(Point p, bool doubleClick);
    void OnMouseMove(Point p);
    void OnTimer();

    void SetText(std::string_view text);
    LResult GetText(char* buffer, size_t size) const;
    void SetSel(int start, int end);
    LResult GetSel(int* start, int* end) const;

    // Puts text in place of the selection as far as the allowed characters
    // and the limit allow; the parent hears EN_MAXTEXT when the limit refused
    // some and EN_UPDATE, EN_CHANGE when the text changed. Text refused by
    // the user's own hand beeps. False when the edit is gone afterwards.
    // someRefused: part of the text was refused before (characters CP932
    // cannot hold), which beeps as the edit's own refusals do.
    bool ReplaceSelection(std::string_view text, bool byUser, bool someRefused = false);
    void Copy();
    void Cut();
    void Paste(Selection which = Selection::Clipboard);
    // The user selected text: it becomes the desktop's primary selection.
    void OfferSelection();
    void OnMiddleButtonDown(Point p);
    void DeleteChar(bool forward);
    void MoveCaret(size_t to, bool extend);
    void SelectAll() { SetSel(0, -1); }

    size_t SelStart() const { return std::min(m_anchor, m_caret); }
    size_t SelEnd() const { return std::max(m_anchor, m_caret); }
    bool HasSelection() const { return m_anchor != m_caret; }
    bool IsReadOnly() const;
    // What is shown: the text, or one '*' per character of a password.
    std::string DisplayText() const;
    // Pixel offsets, in the displayed text, of each byte offset that starts a character.
    int XOfPos(size_t pos) const;
    size_t PosAtX(int x) const;
    Rect TextArea() const;
    int TextTop() const;
    void ScrollToCaret();
    void ShowCaretNow();
    std::string Prepare(std::string_view text, bool pasted) const;
    void SetAllowedChars(const char* chars);
    // Whether the character at pos of text may be entered.
    bool Accepts(std::string_view text, size_t pos) const;
    std::string Meant(std::string_view text) const;
    // Removes the characters the edit does not accept; true when it did.
    bool DropRefused(std::string& text) const;

    std::string m_text;
    size_t m_caret = 0;
    size_t m_anchor = 0;
    int m_scroll = 0;
    size_t m_limit = 30000;
    std::string m_allowed;
    std::string m_skipped;
    bool m_restricted = false;
    bool m_caretOn = false;
    bool m_selecting = false;
};

}  // namespace platform
