/*
 * Carries out the DDX_ and DDV_ exchanges and the integer parsing shared with
 * Dialog::GetDlgItemInt. Each exchange does nothing once an earlier one has failed. Saving reads a
 * control into the member and loading writes the member into the control. A saving failure goes
 * through DataExchange::Fail, which reports only once and moves the focus to the failing control.
 */
#include "platform/dialog/DataExchange.h"

#include <climits>
#include <cstring>

#include "platform/dialog/Dialog.h"
#include "platform/dialog/MessageBox.h"
#include "platform/text/Cp932.h"
#include "platform/ui/WindowApi.h"

namespace platform {
namespace {


// Spaces and tabs are both allowed around the number.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }


}  // namespace

bool ParseDialogInt(std::string_view text, bool isSigned, int* value) {
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        // A minus sign is refused for unsigned parsing; a plus is accepted either way.
        if (negative && !isSigned) return false;
        ++i;
    }
    long long magnitude = 0;
    size_t digits = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) {
        magnitude = magnitude * 10 + (text[i] - '0');
        // The bound is INT_MAX + 1 so that -2147483648 still parses; 2147483648 then fails at the
        // range check below.
        if (magnitude > static_cast<long long>(INT_MAX) + 1) return false;
    }
    while (i < text.size() && IsBlank(text[i])) ++i;
    if (digits == 0 || i != text.size()) return false;
    long long result = negative ? -magnitude : magnitude;
    if (result > INT_MAX || result < INT_MIN) return false;
    *value = static_cast<int>(result);
    return true;
}

void DataExchange::Fail(int id, std::string_view messageCp932) {
    // Only the first failure of an exchange is reported.
    if (m_failed) return;
    m_failed = true;
    Hwnd self = m_dialog.Handle();
    Hwnd control = m_dialog.GetDlgItem(id);
    // The message box takes the caption of the dialog's top-level window.
    std::string caption = GetWindowText(GetTopLevel(self));
    MessageBox(self, messageCp932, caption, MB_OK | MB_ICONEXCLAMATION);
    // Checked again because the dialog or control can be destroyed while the box is up; lParam 1
    // sends WM_NEXTDLGCTL straight to that control, whose text GotoDlgCtrl selects.
    if (IsWindow(self) && IsWindow(control)) SendMessage(self, WM_NEXTDLGCTL, WParamOf(control), 1);
}

void DDX_Text(DataExchange& dx, int id, std::string& value) {
    if (dx.Failed()) return;
    Dialog& dialog = dx.GetDialog();
    if (dx.Saving()) value = dialog.GetDlgItemText(id);
    else dialog.SetDlgItemText(id, value);
}

void DDX_Text(DataExchange& dx, int id, char* buffer, size_t size) {
    if (dx.Failed() || size == 0) return;
    Dialog& dialog = dx.GetDialog();
    if (dx.Saving()) {
        std::string text = dialog.GetDlgItemText(id);
        // At most size-1 bytes, keeping one for the terminator; with size 1 the buffer gets an
        // empty string.
        size_t length = Cp932WholePrefix(text, size - 1);
        std::memcpy(buffer, text.data(), length);
        buffer[length] = '\0';
    } else {
        // strnlen stops at size bytes when the buffer holds no terminator.
        dialog.SetDlgItemText(id, std::string_view(buffer, strnlen(buffer, size)));
    }
}

void DDX_Text(DataExchange& dx, int id, int& value) {
    if (dx.Failed()) return;
    Dialog& dialog = dx.GetDialog();
    if (!dx.Saving()) {
        dialog.SetDlgItemInt(id, value);
        return;
    }
    int parsed = 0;
    // When parsing fails, the member keeps its old value.
    if (ParseDialogInt(dialog.GetDlgItemText(id), true, &parsed)) value = parsed;
    else dx.Fail(id, Cp932Literal("整数を入力してください。"));
}

void DDV_MaxChars(DataExchange& dx, int id, const std::string& value, int maxChars) {
    if (dx.Failed()) return;
    if (!dx.Saving()) {
        SendMessage(dx.GetDialog().GetDlgItem(id), EM_LIMITTEXT, static_cast<WParam>(maxChars));
        return;
    }
    // Compares the string's byte count with the limit.
    if (value.size() > static_cast<size_t>(maxChars)) {
        dx.Fail(id, Utf8ToCp932(std::to_string(maxChars) + " 文字以内で入力してください。"));
    }
}

void DDX_Radio(DataExchange& dx, int firstId, int& value) {
    if (dx.Failed()) return;
    Hwnd first = dx.GetDialog().GetDlgItem(firstId);
    // With no control of that id, the member is left untouched.
    if (!first) return;
    std::vector<Hwnd> radios = RadioGroup(first);
    if (dx.Saving()) {
        value = -1;
        for (size_t i = 0; i < radios.size(); ++i) {
            if (SendMessage(radios[i], BM_GETCHECK) == BST_CHECKED) {
                value = static_cast<int>(i);
                break;
            }
        }
        return;
    }
    for (size_t i = 0; i < radios.size(); ++i) {
        SendMessage(radios[i], BM_SETCHECK, static_cast<int>(i) == value ? BST_CHECKED : BST_UNCHECKED);
    }
}

void DDX_Check(DataExchange& dx, int id, int& value) {
    if (dx.Failed()) return;
    Hwnd control = dx.GetDialog().GetDlgItem(id);
    if (dx.Saving()) {
        value = static_cast<int>(SendMessage(control, BM_GETCHECK));
        return;
    }
    // An out-of-range member is also set to 0 before it is written to the control.
    if (value < BST_UNCHECKED || value > BST_INDETERMINATE) value = BST_UNCHECKED;
    SendMessage(control, BM_SETCHECK, static_cast<WParam>(value));
}

void DDX_Control(DataExchange& dx, int id, ControlRef& control) {
    if (dx.Failed()) return;
    control.Attach(dx.GetDialog().GetDlgItem(id));
}

}  // namespace platform
