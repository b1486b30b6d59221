#pragma once
// What every standard control shares: the font given by WM_SETFONT, the
// notifications to the parent, and creation by kind. Each control deletes
// itself once its window is destroyed.
#include <string_view>

#include "platform/controls/Controls.h"
#include "platform/gfx/Dc.h"
#include "platform/ui/Window.h"

namespace platform {

class Control : public Window {
public:
    Control() { SetDeleteAfterDestroy(true); }

    bool CreateControl(Hwnd parent, const ControlSpec& spec);

    LResult WindowProc(uint32_t message, WParam wParam, LParam lParam) override;

protected:
    // The font set by WM_SETFONT, else the default GUI font.
    const Font& ControlFont() const;
    int Id() const;
    uint32_t Style() const;
    bool IsEnabled() const;
    bool HasFocus() const;
    // WM_COMMAND to the parent with this control's id and handle.
    void NotifyParent(int code);
    // WM_NOTIFY to the parent; returns the parent's answer.
    LResult NotifyParent(NmHdr& header);

    // Draws the whole client area for WM_PAINT, so the background is never
    // erased first.
    virtual void Paint(Dc& dc) { (void)dc; }
    // Called for WM_SETFOCUS and WM_KILLFOCUS, once the control is marked
    // for redrawing (the focus changes how it looks).
    virtual void OnFocusChanged(bool gained) { (void)gained; }

private:
    const Font* m_font = nullptr;
};

// Creates a control object of a kind; the caller creates its window.
Control* NewControl(ControlKind kind);

}  // namespace platform
