#pragma once
// What the sheets build their pictures from: a host window per picture and
// controls made on it from a UTF-8 text.
#include <memory>

#include "GalleryWindow.h"
#include "platform/controls/Controls.h"
#include "sheets/Sheets.h"

namespace gallery {

struct Host {
    std::unique_ptr<GalleryWindow> window;
    platform::Hwnd Handle() const { return window->Handle(); }
};

// Fills the client area with the dialog face colour.
void FaceBackground(platform::Dc& dc, const platform::Rect& client);

// A shown top window with a client area of w x h, painted by `painter`.
// Without clipChildren the host paints under its children, as a dialog
// does, so that transparent controls show it.
Host MakeHost(const char* title, int w, int h, GalleryWindow::Painter painter = FaceBackground,
              bool clipChildren = true);

// Lets the host's windows settle, saves its picture as `name` and closes it.
void Save(SheetContext& context, Host& host, const char* name);

// A visible child control of `parent` made from `control`, with its text
// given in UTF-8 (it replaces whatever text `control` holds).
platform::Hwnd MakeControl(platform::Hwnd parent, platform::ControlSpec control, const char* textUtf8 = "");

}  // namespace gallery
