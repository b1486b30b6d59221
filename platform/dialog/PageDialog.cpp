/*
 * Creates a PageDialog's window as a modeless child of parent from its template, with a replaced
 * point size when PagePointSize returns one above 0, and can then move it.
 */
#include "platform/dialog/PageDialog.h"

#include "platform/ui/WindowApi.h"

namespace platform {

bool PageDialog::CreatePage(Hwnd parent) {
    const DialogTemplate* tmpl = Template();
    if (!tmpl) return false;
    const int points = PagePointSize();
    if (points > 0) return CreateIndirect(tmpl->WithPointSize(points), parent);
    return CreateModeless(parent);
}

bool PageDialog::CreatePage(Hwnd parent, Point origin) {
    if (!CreatePage(parent)) return false;
    // SWP_NOSIZE keeps the size from the template; only the position changes.
    SetWindowPos(Handle(), HWND_TOP, origin.x, origin.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    return true;
}

}  // namespace platform
