#pragma once
// The hover-help balloon: sizes itself to its text and sits just below its
// anchor, overlapping it by four pixels, kept inside the parent's client
// area. An update that changes neither the anchor nor the first two lines
// does nothing.
#include "app/help/HelpTextWnd.h"

class CBalloonWnd : public CHelpTextWnd {
protected:
    void Relayout() override;
    bool RequestChanged() const override;
    bool ForwardsMouseMove() const override { return true; }
};
