#pragma once
// Thin typed references to controls, bound to a dialog's control by
// DDX_Control (or Attach). Each call sends the control's message; a reference
// to no window does nothing and answers 0.
#include <string>
#include <string_view>

#include "platform/controls/ControlMessages.h"
#include "platform/ui/Hwnd.h"

namespace platform {

class Font;

class ControlRef {
public:
    Hwnd Handle() const { return m_hwnd; }
    void Attach(Hwnd hwnd) { m_hwnd = hwnd; }
    void EnableWindow(bool enable) const;
    void ShowWindow(bool show) const;

protected:
    LResult Send(uint32_t message, WParam wParam = 0, LParam lParam = 0) const;

    Hwnd m_hwnd;
};

class TrackbarRef : public ControlRef {
public:
    void SetRange(int min, int max, bool redraw = false) const;
    void SetPos(int pos) const;
    int GetPos() const;
};

class TabRef : public ControlRef {
public:
    // Returns the index of the new tab, -1 on failure.
    int InsertItem(int index, std::string_view textCp932) const;
    int GetCurSel() const;
    // Sends no notification; returns the previous selection.
    int SetCurSel(int index) const;
};

class ListBoxRef : public ControlRef {
public:
    // Returns the index of the new line.
    int AddString(std::string_view textCp932) const;
    int GetCount() const;
    int GetCurSel() const;
    // -1 removes the selection.
    void SetCurSel(int index) const;
    void ResetContent() const;
    std::string GetText(int index) const;
};

class ComboBoxRef : public ControlRef {
public:
    int AddString(std::string_view textCp932) const;
    int GetCount() const;
    int GetCurSel() const;
    void SetCurSel(int index) const;
    void ResetContent() const;
};

class EditRef : public ControlRef {
public:
    // At most bytes bytes of text; 0 for the default maximum.
    void LimitText(int bytes) const;
    // Only these single-byte characters are taken from the user; null takes
    // every character.
    void SetAllowedChars(const char* chars) const;
    // These single-byte characters are left out of the user's text silently;
    // null leaves none out.
    void SetSkippedChars(const char* chars) const;
    // (0, -1) selects all, (-1, x) removes the selection.
    void SetSel(int start, int end) const;
};

class UpDownRef : public ControlRef {
public:
    void SetRange(int min, int max) const;
    // Without a window both stay as they were.
    void GetRange(int& min, int& max) const;
    void SetPos(int pos) const;
    int GetPos() const;
    void SetBuddy(Hwnd buddy) const;
};

class ButtonRef : public ControlRef {
public:
    void SetCheck(int check) const;
    int GetCheck() const;
};

}  // namespace platform
