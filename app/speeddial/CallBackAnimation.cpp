/*
 * Draws one step of the callback film. It maps the step through CallBackFrameTable to a bitmap id
 * and composes the bitmap in a memory DC. It then copies the bitmap into the film control through
 * a window DC.
 */
#include "app/speeddial/CallBackAnimation.h"

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Dc.h"
#include "platform/gfx/PackedDib.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowDc.h"
#include "res/Resources.h"

void DrawCallBackFrame(platform::Hwnd control, int nStep) {
    if (nStep < 0 || nStep >= kCallBackSteps || !platform::IsWindowVisible(control)) return;
    // For example, step 4 has frame 1, which is bitmap 185 + 1 = 186.
    const platform::PackedDib dib(res::FindBitmap(kCallBackFirstBitmap + CallBackFrameTable[nStep]));
    if (!dib.IsValid()) return;
    platform::Bitmap bitmap = platform::Bitmap::FromDib(dib);
    platform::MemoryDc memory;
    memory.SelectBitmap(&bitmap);
    const platform::Rect client = platform::GetClientRect(control);
    platform::WindowDc dc(control);
    dc.BitBlt(1, 1, client.Width() - 2, client.Height() - 2, memory, 1, 1);
    // The bitmap is taken out of the memory DC before either object is destroyed.
    memory.SelectBitmap(nullptr);
}
