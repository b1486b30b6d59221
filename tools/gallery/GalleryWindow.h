#pragma once
// A top-level window of the gallery: paints with a given function and, in
// click-report mode, prints every click it receives on standard output.
#include <functional>
#include <string>

#include "platform/gfx/Dc.h"
#include "platform/ui/Window.h"

namespace gallery {

class GalleryWindow : public platform::Window {
public:
    using Painter = std::function<void(platform::Dc&, const platform::Rect& client)>;

    GalleryWindow(std::string titleUtf8, Painter painter) : m_title(std::move(titleUtf8)), m_painter(std::move(painter)) {}

    // A captioned window with a fixed border around a client area of w x h;
    // with tool set, the small caption of a status popup, without a close box.
    bool CreateTop(int x, int y, int w, int h, platform::Hwnd owner = {}, bool tool = false);

    static void SetReportClicks(bool on) { s_reportClicks = on; }
    static int OpenCount() { return s_open; }

    platform::LResult WindowProc(uint32_t message, platform::WParam wParam, platform::LParam lParam) override;

private:
    std::string m_title;
    Painter m_painter;
    static bool s_reportClicks;
    static int s_open;
};

}  // namespace gallery
