#pragma once
// Push buttons, check boxes, radio buttons and group boxes. A press by the
// mouse or the Space key clicks when it is released over the button; the
// click toggles the automatic kinds and reaches the parent as BN_CLICKED.
#include "platform/controls/Control.h"
#include "platform/controls/ControlPaint.h"

namespace platform {

class Button : public Control {
public:
    LResult WindowProc(uint32_t message, WParam wParam, LParam lParam) override;

private:
    uint32_t Type() const;
    bool IsRadio() const;
    bool IsCheckBox() const;
    bool IsPushButton() const;
    int MaxCheckState() const;

    LResult OnMouseDown(bool doubleClick);
    void OnMouseUp(Point at);
    void OnKey(bool down);
    void CancelPress();
    void SetPushed(bool pushed);
    void SetCheck(int state);
    // Toggles the automatic kinds and tells the parent. The parent may
    // destroy the button: nothing may follow a call of Click.
    void Click();
    void UncheckOtherRadiosOfGroup();

    void Paint(Dc& dc) override;
    void OnFocusChanged(bool gained) override;
    void PaintPushButton(Dc& dc, const Rect& client, bool isDefault, PushLook look);
    void PaintCheckOrRadio(Dc& dc, const Rect& client);
    void PaintGroupBox(Dc& dc, const Rect& client);

    int m_check = BST_UNCHECKED;
    bool m_pushed = false;
    bool m_mouseTracking = false;
    bool m_spaceDown = false;
};

}  // namespace platform
