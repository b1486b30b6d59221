/*
 * Helpers the sheets build their pictures from. MakeHost creates and shows a top window whose
 * painter fills its client area. MakeControl converts UTF-8 text to CP932 and creates a visible
 * child on that window. Save lets the windows settle, saves the picture and destroys the host
 * window. So controls go on a host after MakeHost, and Save comes last.
 */
#include "sheets/SheetParts.h"

#include <string>

#include "platform/text/Cp932.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/headless/Headless.h"

using namespace platform;

namespace gallery {

void FaceBackground(Dc& dc, const Rect& client) { dc.FillRect(client, GetSysColor(SysColor::Face)); }

Host MakeHost(const char* title, int w, int h, GalleryWindow::Painter painter, bool clipChildren) {
    Host host;
    host.window = std::make_unique<GalleryWindow>(title, std::move(painter));
    host.window->CreateTop(40, 40, w, h);
    // WS_CLIPCHILDREN is removed only on request, so the painter also draws under the children.
    if (!clipChildren) SetWindowStyle(host.Handle(), GetWindowStyle(host.Handle()) & ~WS_CLIPCHILDREN);
    ShowWindow(host.Handle(), SW_SHOW);
    return host;
}

void Save(SheetContext& context, Host& host, const char* name) {
    headless::RunUntilIdle();
    context.save(name, headless::WindowImage(host.Handle()));
    host.window->DestroyWindow();
}

Hwnd MakeControl(Hwnd parent, ControlSpec control, const char* textUtf8) {
    const std::string text = Utf8ToCp932(textUtf8);
    control.text = text;
    control.style |= WS_VISIBLE;
    return CreateControl(parent, control);
}

}  // namespace gallery
