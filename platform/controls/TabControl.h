#pragma once
// The tab control: a row of tabs along the top over a raised display area.
// The selected tab stands out, two pixels larger, and joins the area below.
// A click on another tab or Left/Right asks the parent (TCN_SELCHANGING, a
// nonzero answer refuses), selects it, then tells the parent
// (TCN_SELCHANGE); TCM_SETCURSEL selects silently. Tabs that do not fit in
// one row are cut off at the right edge.
//
// Inside its frame the display area is left to what lies beneath: the
// parent's background and the pages placed there, which show and take their
// clicks whether they were created before or after the control.
#include <string>
#include <vector>

#include "platform/controls/Control.h"

namespace platform {

class TabControl : public Control {
public:
    LResult WindowProc(uint32_t message, WParam wParam, LParam lParam) override;

    // The tab's rectangle as drawn when not selected, client coordinates.
    Rect ItemRect(int index) const;

private:
    struct Item {
        std::string text;  // CP932
        LParam param = 0;
    };
    struct Metrics {
        int tabHeight = 0;
        int textHeight = 0;
        std::vector<int> widths;
    };

    Metrics Measure() const;
    int PaneTop(const Metrics& m) const { return 2 + m.tabHeight; }
    Rect ItemRect(const Metrics& m, int index) const;
    // The rectangle a tab occupies, the selected one enlarged.
    Rect DrawnRect(const Metrics& m, int index) const;
    int HitTest(Point p) const;
    void AdjustRect(bool toWindow, Rect* r) const;

    int InsertItem(int index, const TcItem& item);
    bool GetItem(int index, TcItem* item) const;
    bool SetItem(int index, const TcItem& item);
    bool DeleteItem(int index);
    // Asks the parent, selects and tells the parent; false when refused.
    bool ChangeSelection(int index);

    void Paint(Dc& dc) override;
    void DrawTab(Dc& dc, const Metrics& m, int index);
    void OnKeyDown(int vk);

    std::vector<Item> m_items;
    int m_selected = -1;
};

}  // namespace platform
