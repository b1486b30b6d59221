/*
 * Paints the non-client parts of a window onto a Dc in classic style. DrawClassicFrame works
 * inward from the window rectangle: each layer is drawn, then r shrinks past it, so the borders,
 * the caption and the client edge nest without overlapping. Colours come from GetSysColor. The
 * Dc's font, text colour, background mode and clip are restored before it returns.
 */
#include "platform/ui/ClassicFrame.h"

#include "platform/ui/Messages.h"
#include "platform/ui/WindowApi.h"

namespace platform {
namespace {

Color Blend(Color a, Color b, int num, int den) {
    // Mixes each channel linearly with integer division. From red 0 to red 200 with num 1 and den
    // 4 gives 50; num 0 gives a, and num equal to den gives b.
    auto mix = [&](int x, int y) { return x + (y - x) * num / den; };
    return Rgb(mix(RedOf(a), RedOf(b)), mix(GreenOf(a), GreenOf(b)), mix(BlueOf(a), BlueOf(b)));
}

void DrawCloseBox(Dc& dc, const Rect& box) {
    Rect r = box;
    // BF_ADJUST shrinks r to the area inside the raised edge, which is where the X is drawn.
    dc.DrawEdge(&r, EDGE_RAISED, BF_RECT | BF_MIDDLE | BF_ADJUST);
    // A bold X, two pixels wide, centred.
    int size = std::min(r.Width(), r.Height()) - 4;
    if (size < 4) return;
    // An even size keeps the two diagonals symmetric about the centre.
    size &= ~1;
    int x0 = r.left + (r.Width() - size) / 2, y0 = r.top + (r.Height() - size) / 2;
    Color black = GetSysColor(SysColor::WindowText);
    for (int i = 0; i < size; ++i) {
        // Each row draws one two-pixel piece of each diagonal. For size 6, row 0 fills x0 to x0+2
        // and x0+4 to x0+6.
        dc.FillRect({x0 + i, y0 + i, x0 + i + 2, y0 + i + 1}, black);
        dc.FillRect({x0 + size - i - 2, y0 + i, x0 + size - i, y0 + i + 1}, black);
    }
}

void DrawAppIcon(Dc& dc, int x, int y) {
    dc.FillRect({x + 1, y + 2, x + 15, y + 14}, Rgb(255, 255, 255));
    dc.FrameRect({x + 1, y + 2, x + 15, y + 14}, Rgb(0, 0, 0));
    dc.FillRect({x + 2, y + 3, x + 14, y + 5}, Rgb(0, 0, 128));
}

}  // namespace

void DrawClassicFrame(Dc& dc, const Rect& window, uint32_t style, uint32_t exStyle, const std::string& title, bool active) {
    Rect r = window;
    Color face = GetSysColor(SysColor::Face);
    bool dialogFrame = (style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME);
    // A sizing frame is a raised edge plus two face-coloured rings. A dialog frame is the edge
    // plus one ring, and a plain border is one ring in the text colour.
    if (style & WS_THICKFRAME) {
        dc.DrawEdge(&r, EDGE_RAISED, BF_RECT | BF_ADJUST);
        dc.FrameRect(r, face);
        r = r.Inflate(-1, -1);
        dc.FrameRect(r, face);
        r = r.Inflate(-1, -1);
    } else if (dialogFrame) {
        dc.DrawEdge(&r, EDGE_RAISED, BF_RECT | BF_ADJUST);
        dc.FrameRect(r, face);
        r = r.Inflate(-1, -1);
    } else if (style & WS_BORDER) {
        dc.FrameRect(r, GetSysColor(SysColor::WindowText));
        r = r.Inflate(-1, -1);
    }
    // Every bit of the WS_CAPTION mask must be set, not just one of them.
    if ((style & WS_CAPTION) == WS_CAPTION) {
        bool tool = (exStyle & WS_EX_TOOLWINDOW) != 0;
        int height = tool ? 16 : 19;
        Rect bar{r.left, r.top, r.right, r.top + height - 1};
        Color from = GetSysColor(active ? SysColor::ActiveCaption : SysColor::InactiveCaption);
        Color to = GetSysColor(active ? SysColor::ActiveCaptionEnd : SysColor::InactiveCaptionEnd);
        // At least 1, so Blend never divides by zero when the bar is empty.
        int w = std::max(bar.Width(), 1);
        for (int x = bar.left; x < bar.right; ++x) dc.FillRect({x, bar.top, x + 1, bar.bottom}, Blend(from, to, x - bar.left, w));
        // The last row of the caption height is a face-coloured line under the bar.
        dc.FillRect({r.left, bar.bottom, r.right, bar.bottom + 1}, face);
        int textLeft = bar.left + 3;
        if ((style & WS_SYSMENU) && !tool) {
            DrawAppIcon(dc, bar.left + 2, bar.top + 1);
            // Keeps the icon's 16-pixel cell and a small gap free of text.
            textLeft = bar.left + 21;
        }
        int textRight = bar.right - 2;
        if (style & WS_SYSMENU) {
            int bw = tool ? 12 : 16, bh = tool ? 10 : 14;
            Rect box = Rect::FromSize(bar.right - 2 - bw, bar.top + (bar.Height() - bh) / 2, bw, bh);
            DrawCloseBox(dc, box);
            textRight = box.left - 2;
        }
        // Built once on first use and shared by every later call.
        static Font captionFont(LogFont{12, 0, FW_BOLD, false, false, false, "MS PGothic"});
        const Font* old = dc.SelectFont(&captionFont);
        int oldMode = dc.SetBkMode(TRANSPARENT);
        Color oldColor = dc.SetTextColor(GetSysColor(active ? SysColor::CaptionText : SysColor::InactiveCaptionText));
        Size extent = dc.GetTextExtentPoint(title);
        // Keep the title off the close box.
        std::vector<Rect> saved = dc.ClipRegion();
        dc.IntersectClipRect({textLeft, bar.top, textRight, bar.bottom});
        dc.TextOut(textLeft, bar.top + (bar.Height() - extent.cy) / 2, title);
        dc.SetClipRegion(std::move(saved));
        dc.SetTextColor(oldColor);
        dc.SetBkMode(oldMode);
        dc.SelectFont(old);
        // Moves r below the caption, so any client edge is drawn under it.
        r.top += height;
    }
    if (exStyle & WS_EX_CLIENTEDGE) dc.DrawEdge(&r, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    else if (exStyle & WS_EX_STATICEDGE) dc.DrawEdge(&r, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
}

}  // namespace platform
