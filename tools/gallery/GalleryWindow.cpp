/*
 * Implements GalleryWindow. CreateTop chooses the caption styles and passes the window class
 * description and the CP932 title to Create. WindowProc keeps the count of live windows in the
 * shared s_open, so the last one destroyed ends the message loop. It hands WM_PAINT to the stored
 * painter and swallows left clicks, printing them only when the shared s_reportClicks flag is set.
 */
#include "GalleryWindow.h"

#include <cstdio>

#include "platform/text/Cp932.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowDc.h"

namespace gallery {

using namespace platform;

// Both statics are shared by every GalleryWindow: the click flag is set once from the command
// line, and the counter tracks every instance between WM_CREATE and WM_DESTROY.
bool GalleryWindow::s_reportClicks = false;
int GalleryWindow::s_open = 0;

bool GalleryWindow::CreateTop(int x, int y, int w, int h, Hwnd owner, bool tool) {
    // The tool variant drops WS_SYSMENU, which removes the close box, and also drops
    // WS_CLIPCHILDREN.
    uint32_t style = tool ? WS_CAPTION : WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    uint32_t exStyle = tool ? WS_EX_DLGMODALFRAME | WS_EX_TOOLWINDOW : WS_EX_DLGMODALFRAME;
    return Create(TopLevelParams({"QuilmoGallery", CS_DBLCLKS, GetSysColor(SysColor::Face)}, style, exStyle,
                                 Utf8ToCp932(m_title), Rect::FromSize(x, y, w, h), owner));
}

LResult GalleryWindow::WindowProc(uint32_t message, WParam wParam, LParam lParam) {
    switch (message) {
    case WM_CREATE:
        ++s_open;
        break;
    case WM_DESTROY:
        // Quitting only when the count reaches zero keeps the loop running while any gallery
        // window remains.
        if (--s_open == 0) PostQuitMessage(0);
        break;
    case WM_PAINT: {
        PaintDc dc(Handle());
        // The paint DC is made even without a painter; the client rectangle is fetched at paint
        // time, so the painter always sees the current size.
        if (m_painter) m_painter(dc, GetClientRect(Handle()));
        return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (s_reportClicks) {
            // The coordinates are those the message carries. Clicks forwarded by a child arrive
            // already mapped to this window's client area.
            std::printf("click %d %d %s\n", XFromLParam(lParam), YFromLParam(lParam), m_title.c_str());
            std::fflush(stdout);
        }
        // Returning here keeps left clicks and double clicks from the default handler.
        return 0;
    default:
        break;
    }
    return Window::WindowProc(message, wParam, lParam);
}

}  // namespace gallery
