#pragma once
// The small "up one level" button of the file dialogs: a push button face
// with a folder and an arrow. A click reaches the parent as WM_COMMAND with
// BN_CLICKED; the mouse only, as the name edit takes ".." from the keyboard.
#include "platform/ui/Window.h"

namespace platform {

class FolderUpButton : public Window {
public:
    FolderUpButton() { SetDeleteAfterDestroy(true); }

    static Hwnd Create(Hwnd parent, int id, const Rect& rect);

    LResult WindowProc(uint32_t message, WParam wParam, LParam lParam) override;

private:
    void Paint();
    void SetPressed(bool pressed);

    bool m_tracking = false;
    bool m_pressed = false;
};

}  // namespace platform
