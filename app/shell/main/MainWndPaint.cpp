// The main window's painting: the back buffer copied at every paint, the
// first paint's start-up, the palette and the bitmap drawing primitives.
#include <algorithm>
#include <span>

#include "common/PrivateMessages.h"
#include "app/shell/messwnd/MessWnd.h"
#include "platform/gfx/PackedDib.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowDc.h"
#include "res/Resources.h"
#include "app/shell/main/MainWnd.h"

using namespace platform;

void CMainWnd::OnPaint() {
    PaintDc dc(Handle());
    const bool first = m_bFirstPaint;
    if (first) {
        BuildPalette("TOPVIEW");
        CreateBackBuffer();
        DrawBitmapAt(m_dcBack, "TOPVIEW", 0, 0);
        m_bFirstPaint = false;
    }
    dc.SelectPalette(m_hPalette.get(), false);
    dc.RealizePalette();
    dc.BitBlt(0, 0, kClientWidth, kClientHeight, m_dcBack, 0, 0);
    DrawKeyMark(dc);
    if (first) FinishFirstPaint(dc);
}

void CMainWnd::CreateBackBuffer() {
    m_bmpBack = Bitmap(kClientWidth, kClientHeight);
    m_pOldBitmap = m_dcBack.SelectBitmap(&m_bmpBack);
}

// The AT command window starts hidden and logs the adapter traffic from the
// first command of detection on.
void CMainWnd::FinishFirstPaint(Dc& paintDc) {
    m_nScreenAspectX = paintDc.GetTextMetrics().digitizedAspectX;
    if (CreateMessWnd()) m_nMessWndState = MESSWND_HIDDEN;
    PostMessage(Handle(), UM_STARTDETECT);
}

void CMainWnd::InvalidateAll() { InvalidateRect(Handle(), nullptr, false); }

void CMainWnd::InvalidateSpot(const Rect& rc) { InvalidateRect(Handle(), &rc, false); }

LResult CMainWnd::OnPaletteMessage(uint32_t message, WParam wParam, LParam lParam) {
    if (message == WM_PALETTECHANGED) {
        const LResult result = Window::WindowProc(message, wParam, lParam);
        if (HwndOf(wParam) == Handle()) return result;
    }
    {
        WindowDc dc(Handle());
        const Palette* old = dc.SelectPalette(m_hPalette.get(), false);
        if (dc.RealizePalette() != 0) InvalidateRect(Handle(), nullptr, true);
        dc.SelectPalette(old, true);
        dc.RealizePalette();
    }
    return message == WM_QUERYNEWPALETTE ? Window::WindowProc(message, wParam, lParam) : 0;
}

// A 3-3-2 colour cube, with the bitmap's own colours over its first entries.
bool CMainWnd::BuildPalette(const char* name) {
    std::vector<PaletteEntry> entries(256);
    for (int i = 0; i < 256; ++i) {
        entries[i].red = static_cast<uint8_t>(((i >> 5) & 7) * 255 / 7);
        entries[i].green = static_cast<uint8_t>(((i >> 2) & 7) * 255 / 7);
        entries[i].blue = static_cast<uint8_t>((i & 3) * 85);
    }
    if (name) {
        const auto data = res::FindBitmap(name);
        if (!data.empty()) {
            const PackedDib dib(data);
            const int count = std::min<int>(static_cast<int>(dib.ColorCount()), 256);
            for (int i = 0; i < count; ++i) {
                const Color c = dib.TableColor(i);
                entries[i] = {static_cast<uint8_t>(RedOf(c)), static_cast<uint8_t>(GreenOf(c)),
                              static_cast<uint8_t>(BlueOf(c)), 0};
            }
        }
    }
    m_hPalette = std::make_unique<Palette>(std::move(entries));
    return true;
}

bool CMainWnd::DrawBitmapAt(Dc& dc, const char* name, int x, int y) { return DrawPicture(dc, name, {x, y}, nullptr); }

// The rectangle of the picture to the same place.
bool CMainWnd::DrawBitmapPart(Dc& dc, const char* name, int x, int y, int w, int h) {
    const Rect part{x, y, x + w, y + h};
    return DrawPicture(dc, name, {x, y}, &part);
}

// A picture comes from the decoded copy kept for it; only one that leaves
// pixels undefined is decoded from its data at every draw.
bool CMainWnd::DrawPicture(Dc& dc, const char* name, Point to, const Rect* part) {
    const Dc* picture = m_pictures.Find(name);
    const std::span<const uint8_t> data = picture ? std::span<const uint8_t>() : res::FindBitmap(name);
    if (!picture && data.empty()) return false;
    dc.SelectPalette(m_hPalette.get(), false);
    dc.RealizePalette();
    if (picture) {
        const Rect from = part ? *part : picture->Target()->Bounds();
        dc.BitBlt(to.x, to.y, from.Width(), from.Height(), *picture, from.left, from.top);
        return true;
    }
    const PackedDib dib(data);
    const Rect from = part ? *part : Rect{0, 0, dib.Width(), dib.Height()};
    // The source y counts from the bottom of the bottom-up bitmap.
    dc.StretchDIBits(to.x, to.y, from.Width(), from.Height(), from.left, dib.Height() - from.bottom, from.Width(),
                     from.Height(), dib);
    return true;
}
