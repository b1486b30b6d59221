#pragma once
// The font of the speed-dial dialogs' number edits: the fixed-pitch Gothic
// at the height of the dialog's own font. Its digits are half a character
// wide, as the desktop's Gothic faces draw them and the templates' edits
// expect, so that an 11-digit mobile number shows whole; the proportional
// face's digits are a third wider.
#include "platform/gfx/Font.h"
#include "platform/ui/Hwnd.h"

class CNumberEditFont {
public:
    // Gives edit the font, made from the font it has the first time.
    void Apply(platform::Hwnd edit);

private:
    platform::Font m_font;
};
