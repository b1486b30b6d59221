/*
 * The caption updates when the anchor or any of its four lines changes; it then covers the anchor
 * exactly, or hides for an empty anchor.
 */
#include "app/help/CaptionWnd.h"

using namespace platform;

bool CCaptionWnd::RequestChanged() const {
    if (!(m_rcAnchor == m_rcShownAnchor)) return true;
    for (int n = 0; n < kHelpLineCount; ++n) {
        if (m_strLine[n] != m_strShownLine[n]) return true;
    }
    return false;
}

void CCaptionWnd::Relayout() {
    if (m_rcShownAnchor == Rect{}) {
        HideBelowParent();
        return;
    }
    ShowAt(m_rcShownAnchor);
}
