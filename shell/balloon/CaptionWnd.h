#pragma once
// The caption panel of the sub-screens: covers its anchor exactly, whatever
// its lines hold.
#include "shell/balloon/HelpTextWnd.h"

class CCaptionWnd : public CHelpTextWnd {
protected:
    void Relayout() override;
    bool RequestChanged() const override;
    bool ForwardsMouseMove() const override { return false; }
};
