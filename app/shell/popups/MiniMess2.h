#pragma once
// The credits panel: four role headings and two names beside two small
// animated figures on the light-yellow background. It repaints every 500 ms
// tick; after the 17th tick, or at a click, it posts WM_CLOSE to its parent
// (the main window), which ends the program.
#include "app/shell/popups/MiniMess.h"

class CMiniMess2 : public CMiniMess {
public:
    using CMiniMess::CMiniMess;

    int TickCount() const { return m_nTickCount; }
    // The figures' bitmaps for a tick count: 221 standing, 222 crouching,
    // 225 jumping.
    static int LeftFigure(int nTickCount);
    static int RightFigure(int nTickCount);

    platform::LResult WindowProc(uint32_t message, platform::WParam wParam, platform::LParam lParam) override;

protected:
    const platform::WindowClass& PopupClass() const override;

private:
    void OnPaint();
    void OnTimer();

    uintptr_t m_nTimerId = 0;
    int m_nTickCount = 0;
};
