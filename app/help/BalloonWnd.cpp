/*
 * Supplies the balloon's two hooks to CHelpTextWnd. RequestChanged compares the anchor and the
 * first two lines. Relayout measures the shown lines with the help font and places the window just
 * below the anchor, clamped inside the parent.
 */
#include "app/help/BalloonWnd.h"

#include <algorithm>

#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowDc.h"
#include "app/help/HelpTextFont.h"

using namespace platform;

// Lines 3 and 4 do not count: the owner leaves them stale when it hides.
bool CBalloonWnd::RequestChanged() const {
    return !(m_rcAnchor == m_rcShownAnchor && m_strLine[0] == m_strShownLine[0] &&
             m_strLine[1] == m_strShownLine[1]);
}

void CBalloonWnd::Relayout() {
    int nLines = 0;
    for (const std::string& line : m_strShownLine) {
        if (!line.empty()) ++nLines;
    }
    // An empty anchor or no non-empty line hides the balloon.
    if (m_rcShownAnchor == Rect{} || nLines == 0) {
        HideBelowParent();
        return;
    }

    WindowDc dc(Handle());
    Font font;
    CreateHelpTextFont(font);
    const Font* oldFont = dc.SelectFont(&font);
    Size first = dc.GetTextExtentPoint(m_strShownLine[0]);
    // With a 12-pixel first line and two lines the height is 12 + 28 - 7 = 33.
    int h = first.cy + 14 * nLines - 7;
    int w = first.cx + 15;
    // Empty lines measure 0, so they add no width beyond the 15-pixel margin.
    for (int n = 1; n < kHelpLineCount; ++n) w = std::max(w, dc.GetTextExtentPoint(m_strShownLine[n]).cx + 15);
    dc.SelectFont(oldFont);

    const Rect& a = m_rcShownAnchor;
    Rect parent = GetClientRect(GetParent(Handle()));
    int x = std::max(a.left + (a.right - a.left - w) / 2, 5);
    int y = std::max(a.bottom - 4, 5);
    // These clamps come after the left and top minimums, so they win when the balloon is larger
    // than the parent.
    if (x + w > parent.right - 5) x = parent.right - w - 5;
    if (y + h > parent.bottom - 4) y = parent.bottom - h - 4;
    ShowAt(Rect::FromSize(x, y, w, h));
}
