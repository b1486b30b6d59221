#pragma once
// A dialog that lives as a page inside another dialog or window: a child
// dialog made from its own template (with WS_CHILD), created hidden unless
// the template says WS_VISIBLE. Inside a dialog the page is one with it for
// the keyboard (see Dialog.h): Tab goes round both, and Enter and Esc belong
// to the dialog around it, so the page itself never ends on OK or cancel.
#include "platform/dialog/Dialog.h"

namespace platform {

class PageDialog : public Dialog {
public:
    // tmpl may be null: such a page is never created.
    explicit PageDialog(const DialogTemplate* tmpl) : Dialog(tmpl) {}

    // Creates the page in parent at the template's position (parent dialog
    // units). Returns whether the window exists.
    bool CreatePage(Hwnd parent);
    // The same, then moved to origin (parent client pixels).
    bool CreatePage(Hwnd parent, Point origin);

protected:
    void OnOK() override {}
    void OnCancel() override {}
    // The point size the page's font takes instead of the template's; 0
    // keeps the template's.
    virtual int PagePointSize() const { return 0; }
};

}  // namespace platform
