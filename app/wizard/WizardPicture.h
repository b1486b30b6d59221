#pragma once
// Pictures of the wizard pages: bitmap resources loaded when drawn, and the
// copy into a black frame control that keeps the frame's border.
#include "platform/gfx/Bitmap.h"
#include "platform/ui/Hwnd.h"

// The bitmap resource with this id, decoded; empty when there is none.
platform::Bitmap LoadWizardBitmap(int id);

// Copies the picture into the frame control: the (w - 2) x (h - 2) pixels
// at (1,1) of the picture to (1,1) of the frame, w x h being the frame's
// client size, in one blit.
void CopyIntoFrame(platform::Hwnd frame, platform::Bitmap& picture);
