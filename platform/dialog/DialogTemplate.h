#pragma once
// Dialog templates as data: the dialog's style, size in dialog units, font
// and caption, and its controls in template order (which is the tab order
// and decides the radio groups). Dialog units convert to pixels from the
// template font's average character width (x) and height (y): a dialog unit
// is a quarter of the width and an eighth of the height.
//
// Item styles are the window and control styles: WS_GROUP, WS_TABSTOP,
// WS_DISABLED, WS_BORDER, and the BS_, SS_, ES_, LBS_, CBS_, TBS_ and UDS_
// bits of ControlMessages.h (BS_AUTORADIOBUTTON, BS_DEFPUSHBUTTON,
// BS_MULTILINE, ES_AUTOHSCROLL, LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
// SS_BLACKFRAME, SS_BITMAP ...). A bordered edit or list box gets the sunken
// 3-D edge (WS_EX_CLIENTEDGE) in place of WS_BORDER, as dialogs show them.
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls/Controls.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Geometry.h"

namespace platform {

// Dialog styles.
inline constexpr uint32_t DS_SETFONT = 0x40;
inline constexpr uint32_t DS_MODALFRAME = 0x80;
inline constexpr uint32_t DS_3DLOOK = 0x4;
inline constexpr uint32_t DS_CONTROL = 0x400;
inline constexpr uint32_t DS_CENTER = 0x800;

struct DialogItem {
    ControlKind kind = ControlKind::Static;
    int id = -1;
    std::string text;  // CP932; a bitmap static names its bitmap here
    uint32_t style = 0;  // WS_CHILD and WS_VISIBLE are added when the item is created
    uint32_t exStyle = 0;
    bool hidden = false;  // created without WS_VISIBLE
    int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
};

// An item whose text is given in UTF-8 (stored as CP932).
DialogItem MakeDialogItem(ControlKind kind, int id, std::string_view utf8, uint32_t style, int x, int y, int cx, int cy);

struct DialogTemplate {
    int id = 0;               // resource id, for finding and for help
    uint32_t style = 0;       // WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME ..., or WS_CHILD for pages
    uint32_t exStyle = 0;
    int x = 0, y = 0, cx = 0, cy = 0;  // dialog units; cx, cy the client area
    std::string caption;      // CP932
    std::string faceName;     // CP932, e.g. "ＭＳ Ｐゴシック"
    int pointSize = 9;
    std::vector<DialogItem> items;

    // A copy with another font size (the large-font copy of a page).
    DialogTemplate WithPointSize(int points) const;
};

// The pixel height of a point size at a display resolution (dots per inch).
int PointsToPixels(int points, int dpi = 96);

// The template's font at a display resolution: the character height (a
// negative LogFont height) of its point size, as the desktop creates it.
LogFont DialogLogFont(const DialogTemplate& tmpl, int dpi);

// Base units of a font: average character width and height in pixels. The
// width is that of "A".."Z" and "a".."z", halved and rounded as the desktop
// does ((extent / 26 + 1) / 2); the height is the text metric height.
struct DialogBaseUnits {
    int x = 6;
    int y = 12;
};
DialogBaseUnits BaseUnitsOf(const Font& font);
// Position and size each rounded to the nearest pixel: x * units.x / 4,
// y * units.y / 8.
Rect DialogUnitsToPixels(const DialogBaseUnits& units, int x, int y, int cx, int cy);

// Bitmaps of bitmap statics (SS_BITMAP), found by the item's text; the
// bitmap must outlive the dialog. Without a lookup such statics stay empty.
class PackedDib;
void SetDialogBitmapLookup(const PackedDib* (*lookup)(std::string_view name));
const PackedDib* FindDialogBitmap(std::string_view name);

// Templates of the program, found by id (registered once at start-up).
void RegisterDialogTemplate(const DialogTemplate* tmpl);
const DialogTemplate* FindDialogTemplate(int id);

}  // namespace platform
