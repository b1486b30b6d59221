#pragma once
// A device context: where drawing goes (a surface), with a logical origin, a
// clip region, the selected font, colours, background mode and palette.
// Coordinates given to the drawing operations are logical; the clip region is
// kept in surface coordinates. A context without a surface draws nothing.
#include <string_view>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Color.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Geometry.h"
#include "platform/gfx/PackedDib.h"
#include "platform/gfx/Palette.h"
#include "platform/gfx/Surface.h"

namespace platform {

enum BkMode { TRANSPARENT = 1, OPAQUE = 2 };

// Edge kinds and sides for DrawEdge.
enum : unsigned {
    BDR_RAISEDOUTER = 0x1, BDR_SUNKENOUTER = 0x2, BDR_RAISEDINNER = 0x4, BDR_SUNKENINNER = 0x8,
    EDGE_RAISED = 0x5, EDGE_SUNKEN = 0xA, EDGE_ETCHED = 0x6, EDGE_BUMP = 0x9,
    BF_LEFT = 0x1, BF_TOP = 0x2, BF_RIGHT = 0x4, BF_BOTTOM = 0x8, BF_RECT = 0xF,
    BF_MIDDLE = 0x800, BF_SOFT = 0x1000, BF_ADJUST = 0x2000, BF_FLAT = 0x4000, BF_MONO = 0x8000,
};

struct TextMetrics {
    int height = 0;
    int ascent = 0;
    int descent = 0;
    int internalLeading = 0;
    int externalLeading = 0;
    int aveCharWidth = 0;
    int maxCharWidth = 0;
    int weight = 0;
    int overhang = 0;
    int digitizedAspectX = 96;
    int digitizedAspectY = 96;
    bool fixedPitch = false;
};

class Dc {
public:
    Dc() = default;
    explicit Dc(Surface* target);
    virtual ~Dc() = default;
    Dc(const Dc&) = delete;
    Dc& operator=(const Dc&) = delete;

    // Points the context at a surface: origin and clip in surface coordinates.
    void Attach(Surface* target, Point origin, std::vector<Rect> clip);
    Surface* Target() const { return m_target; }

    Point Origin() const { return m_origin; }
    Point SetOrigin(Point origin);
    // Limits the clip region to r (logical coordinates).
    void IntersectClipRect(const Rect& r);
    // Bounding box of the clip region, logical coordinates.
    Rect ClipBox() const;
    // The clip region itself, surface coordinates, to save and restore.
    const std::vector<Rect>& ClipRegion() const { return m_clip; }
    void SetClipRegion(std::vector<Rect> clip) { m_clip = std::move(clip); }

    Color SetTextColor(Color c);
    Color TextColor() const { return m_textColor; }
    Color SetBkColor(Color c);
    int SetBkMode(int mode);
    Color SetPenColor(Color c);
    // Returns the previous selection (null means the default GUI font).
    const Font* SelectFont(const Font* font);
    const Palette* SelectPalette(const Palette* palette, bool forceBackground);
    // True-colour surfaces: nothing to map, no entries change.
    int RealizePalette() { return 0; }
    // The digitized aspect the text metrics report (dots per inch).
    void SetDpi(int dpi) { m_dpi = dpi; }
    int Dpi() const { return m_dpi; }

    void FillRect(const Rect& r, Color c);
    void FrameRect(const Rect& r, Color c);
    // Outline in the pen colour, inside filled with fill.
    void Rectangle(const Rect& r, Color fill);
    void SetPixel(int x, int y, Color c);
    Color GetPixel(int x, int y) const;
    void MoveTo(int x, int y) { m_pen = {x, y}; }
    // A one-pixel line from the current position up to, not including, (x, y).
    void LineTo(int x, int y);
    void Draw3dRect(const Rect& r, Color topLeft, Color bottomRight);
    // The classic 3-D edges; with BF_ADJUST *r shrinks by the edge drawn.
    void DrawEdge(Rect* r, unsigned edge, unsigned flags);

    // The dotted focus rectangle: every other pixel of the outline inverted,
    // so drawing it twice removes it.
    void DrawFocusRect(const Rect& r);

    // Copies w x h pixels from src (its logical coordinates) to this one.
    bool BitBlt(int x, int y, int w, int h, const Dc& src, int sx, int sy);
    // Draws part of a packed DIB at 1:1: the source rectangle's y is counted
    // from the bottom of a bottom-up DIB (from the top of a top-down one).
    // Returns the number of scan lines drawn; 0 when the DIB is invalid or
    // the sizes differ (stretching is not supported).
    int StretchDIBits(int xDst, int yDst, int wDst, int hDst, int xSrc, int ySrc, int wSrc, int hSrc,
                      const PackedDib& dib);

    // Text is CP932. The reference point is the top-left of the text cell.
    bool TextOut(int x, int y, std::string_view text);
    Size GetTextExtentPoint(std::string_view text) const;
    TextMetrics GetTextMetrics() const;

private:
    Rect ToSurface(const Rect& r) const { return r.Offset(m_origin.x, m_origin.y); }
    void FillSurfaceRect(const Rect& r, uint32_t pixel);
    void DrawGlyph(const Glyph& g, int penX, int baseline, uint32_t pixel);
    FontFace* Face() const;

    Surface* m_target = nullptr;
    Point m_origin;
    std::vector<Rect> m_clip;
    Color m_textColor = Rgb(0, 0, 0);
    Color m_bkColor = Rgb(255, 255, 255);
    int m_bkMode = OPAQUE;
    Color m_penColor = Rgb(0, 0, 0);
    Point m_pen;
    const Font* m_font = nullptr;
    const Palette* m_palette = nullptr;
    int m_dpi = 96;
};

// A memory device context (compatible with any other): draws into the bitmap
// selected into it, initially a 1 x 1 one.
class MemoryDc : public Dc {
public:
    MemoryDc();
    // Returns the bitmap selected before (null for the initial one).
    Bitmap* SelectBitmap(Bitmap* bitmap);

private:
    Bitmap m_initial{1, 1};
    Bitmap* m_bitmap = nullptr;
};

}  // namespace platform
