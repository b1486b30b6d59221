#pragma once
// Dialog data exchange: moves values between a dialog's members and its
// controls in either direction. A failed validation shows the standard
// message, puts the focus on the control and makes UpdateData return false;
// the exchanges after it do nothing.
//
// Radio groups: the member is the index of the checked button counted over
// the radio buttons only, from the group's first button (the one whose id
// is given, which has the group style) up to the next control with the
// group style; -1 when none is checked. Loading checks exactly the button
// with that index, so -1 or an index past the last button leaves none
// checked. Check boxes: 0 unchecked, 1 checked, 2 indeterminate; loading
// first replaces a member outside 0 to 2 by 0.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/dialog/ControlRefs.h"
#include "platform/ui/Hwnd.h"

namespace platform {

class Dialog;

class DataExchange {
public:
    DataExchange(Dialog& dialog, bool saveAndValidate) : m_dialog(dialog), m_save(saveAndValidate) {}

    Dialog& GetDialog() const { return m_dialog; }
    bool Saving() const { return m_save; }
    bool Failed() const { return m_failed; }
    // Reports a failed validation on the control id: a message box owned by
    // the dialog, then the focus on the control (its text selected).
    void Fail(int id, std::string_view messageCp932);

private:
    Dialog& m_dialog;
    bool m_save;
    bool m_failed = false;
};

// Text of an edit (or any control) and a std::string member.
void DDX_Text(DataExchange& dx, int id, std::string& value);
// Text into a fixed buffer of size bytes (zero-terminated, cut to fit
// without splitting a double-byte character).
void DDX_Text(DataExchange& dx, int id, char* buffer, size_t size);
// An integer shown as decimal text. Taken: spaces, an optional sign, digits
// and spaces; anything else (an empty text, a number out of range) fails
// with "整数を入力してください。".
void DDX_Text(DataExchange& dx, int id, int& value);
// Limits a text: when saving, a longer text fails with the standard message;
// when loading, the edit gets the limit (EM_LIMITTEXT).
void DDV_MaxChars(DataExchange& dx, int id, const std::string& value, int maxChars);
void DDX_Radio(DataExchange& dx, int firstId, int& value);
void DDX_Check(DataExchange& dx, int id, int& value);
// Binds a control reference to the dialog's control id.
void DDX_Control(DataExchange& dx, int id, ControlRef& control);

// The integer parsing of DDX_Text and GetDlgItemInt; false when text is
// not a whole number in range.
bool ParseDialogInt(std::string_view text, bool isSigned, int* value);

}  // namespace platform
