#pragma once
// The caption panel of the sub-screens: covers its anchor exactly, whatever
// its lines hold.
#include "app/help/HelpTextWnd.h"

class CCaptionWnd : public CHelpTextWnd {
protected:
    void Relayout() override;
    bool RequestChanged() const override;
    bool ForwardsMouseMove() const override { return false; }
};
