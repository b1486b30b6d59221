#pragma once
// Static controls: texts, rectangles and frames, and bitmaps given with
// STM_SETIMAGE. They take no keyboard input; with SS_NOTIFY a click reaches
// the parent as STN_CLICKED.
#include "platform/controls/Control.h"

namespace platform {

class Static : public Control {
public:
    LResult WindowProc(uint32_t message, WParam wParam, LParam lParam) override;

private:
    uint32_t Type() const;
    bool IsTransparent() const;
    // Repaints the control, and what lies under it when it is transparent.
    void Redraw();

    void Paint(Dc& dc) override;
    void PaintText(Dc& dc, Rect client);
    void PaintBitmap(Dc& dc, const Rect& client);

    const PackedDib* m_image = nullptr;
};

}  // namespace platform
