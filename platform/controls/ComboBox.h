#pragma once
// The combo box: a selection field (CBS_DROPDOWNLIST) or an edit
// (CBS_DROPDOWN) with a drop arrow, and a list that drops down in a popup
// below the control (above when the screen has no room below). The height
// the control is created with includes the dropped list; the control itself
// keeps the height of one item plus its edges.
#include <string_view>

#include "platform/controls/Control.h"
#include "platform/controls/ListBox.h"
#include "platform/ui/WindowRef.h"

namespace platform {

class ComboBox : public Control {
public:
    LResult WindowProc(uint32_t message, WParam wParam, LParam lParam) override;

private:
    LResult OnCreate();
    void Paint(Dc& dc) override;
    void OnFocusChanged(bool gained) override;
    void OnKeyDown(int vk, bool alt);
    void OnChar(char32_t ch);
    void OnButtonDown(Point p);
    void OnEditCommand(int code);
    LResult ForwardToList(uint32_t message, WParam wParam, LParam lParam);
    LResult Find(int after, const char* text, bool exact) const;
    LResult SetText(const char* text);

    void Layout();
    int FieldHeight() const;
    Rect ButtonRect() const;
    Rect TextRect() const;
    bool IsDropDownList() const { return (Style() & CBS_TYPEMASK) == CBS_DROPDOWNLIST; }
    int Count() const;

    void DropDown();
    // Hides the list; a committed index becomes the selection.
    void CloseUp(bool commit, int index);
    // Moves the selection as a key asks, from the list's highlighted item
    // while dropped; -1 when the key moves nothing.
    int IndexAfterKey(int vk, int from) const;
    void SetSelection(int index);
    // The parent hears CBN_SELCHANGE; false when the combo box is gone.
    bool ChangeSelection(int index);

    WindowRef<ListBox> m_list;
    Hwnd m_edit;
    int m_selected = -1;
    int m_dropHeight = 0;
    bool m_dropped = false;
};

}  // namespace platform
