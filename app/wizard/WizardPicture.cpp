/*
 * Loads wizard bitmap resources on demand and copies them into frame controls, leaving a one-pixel
 * margin on each side.
 */
#include "app/wizard/WizardPicture.h"

#include "platform/gfx/Dc.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowDc.h"
#include "res/Resources.h"

platform::Bitmap LoadWizardBitmap(int id) {
    const platform::PackedDib dib(res::FindBitmap(id));
    // An invalid resource gives an empty bitmap, which CopyIntoFrame ignores.
    if (!dib.IsValid()) return {};
    return platform::Bitmap::FromDib(dib);
}

void CopyIntoFrame(platform::Hwnd frame, platform::Bitmap& picture) {
    if (!frame || picture.IsEmpty()) return;
    const platform::Rect client = platform::GetClientRect(frame);
    platform::WindowDc dc(frame);
    platform::MemoryDc memory;
    platform::Bitmap* previous = memory.SelectBitmap(&picture);
    dc.BitBlt(1, 1, client.Width() - 2, client.Height() - 2, memory, 1, 1);
    memory.SelectBitmap(previous);
}
