#pragma once
// A parent window painted with the main screen's picture, for the windows
// that stand over the main screen (balloons, captions, status popups).
#include "platform/ui/WindowDc.h"
#include "res/Resources.h"
#include "tests/support/HeadlessFixture.h"

namespace platform::test {

class ScreenParentTest : public ControlTest {
protected:
    // Starts the window system and creates the parent at `client`; called
    // from SetUp, after any handlers of the parent's own are set.
    bool OpenScreenParent(Rect client) {
        parent.handlers[WM_PAINT] = [this](uint32_t, WParam, LParam) {
            PaintDc dc(parent.Handle());
            PackedDib dib(res::FindBitmap("TOPVIEW"));
            if (dib.IsValid()) dc.StretchDIBits(0, 0, 630, 440, 0, 0, 630, 440, dib);
            return LResult{0};
        };
        return OpenParent("Quilmo", client);
    }
};

}  // namespace platform::test
