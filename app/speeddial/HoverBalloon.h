#pragma once
// The hover balloon a dialog shows over one of its parts: a child window
// that lays itself out beside its anchor when updated, or takes itself out
// of view when the anchor is empty. The program supplies the window.
#include <string_view>

#include "platform/gfx/Geometry.h"
#include "platform/ui/Hwnd.h"

class CHoverBalloon {
public:
    virtual ~CHoverBalloon() = default;

    // Creates the window as a child of parent, out of view.
    virtual bool Create(platform::Hwnd parent) = 0;
    virtual void Destroy() = 0;
    virtual platform::Hwnd Handle() const = 0;
    // The anchor in the parent's client coordinates; empty hides.
    virtual void SetAnchor(const platform::Rect& rc) = 0;
    // n from 0 to 3, CP932.
    virtual void SetLine(int n, std::string_view text) = 0;
    // Asks the window to show what was set (UM_BALLOONUPDATE, posted).
    virtual void PostUpdate() = 0;
};
