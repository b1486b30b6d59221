// quilmo-gallery: shows what the platform layer draws.
//   quilmo-gallery --out DIR      writes PNG pictures (no display needed)
//   quilmo-gallery --x11          opens the same in real windows
//   --report-clicks               prints each click a window receives
//   --x11 --close-other TITLE     opens nothing: finds another program's
//                                 window by its caption and closes it
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GalleryPictures.h"
#include "GalleryWindow.h"
#include "sheets/Sheets.h"
#include "platform/gfx/Png.h"
#include "platform/text/Cp932.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/Platform.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowDc.h"
#include "platform/ui/headless/Headless.h"

using namespace platform;
using gallery::GalleryWindow;

namespace {

// Every text call below takes CP932 bytes, so each UTF-8 literal is converted on the spot.
std::string Sjis(const char* utf8) { return Utf8ToCp932(utf8); }

// Draws four rows 70 pixels apart starting at y = 8. Each row has a navy label in the proportional
// face and three sample lines in the tested face. After the loop y is 8 + 4 * 70 = 288, where the
// balloon box begins.
void PaintText(Dc& dc, const Rect& client) {
    dc.FillRect(client, Rgb(255, 255, 255));
    struct Face {
        const char* face;
        int weight;
        const char* label;
    } faces[] = {
        {"ＭＳ ゴシック", FW_NORMAL, "ＭＳ ゴシック 12px normal (IPAGothic, fixed)"},
        {"ＭＳ ゴシック", FW_BOLD, "ＭＳ ゴシック 12px bold"},
        {"ＭＳ Ｐゴシック", FW_NORMAL, "ＭＳ Ｐゴシック 12px normal (IPAPGothic, proportional)"},
        {"ＭＳ Ｐゴシック", FW_BOLD, "ＭＳ Ｐゴシック 12px bold"},
    };
    int y = 8;
    for (const Face& f : faces) {
        Font font(LogFont{12, 0, f.weight, false, false, false, Sjis(f.face)});
        Font label(LogFont{12, 0, FW_NORMAL, false, false, false, Sjis("ＭＳ Ｐゴシック")});
        dc.SelectFont(&label);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(Rgb(0, 0, 128));
        dc.TextOut(8, y, Sjis(f.label));
        dc.SelectFont(&font);
        dc.SetTextColor(Rgb(0, 0, 0));
        dc.TextOut(16, y + 16, Sjis("設定の一覧表示　着信転送／フリー転送　短縮番号登録　ｸｲﾙﾓ"));
        dc.TextOut(16, y + 32, Sjis("ＰＨＳから携帯電話へ中継。表示・能力・ソ（0x5C trail bytes）"));
        dc.TextOut(16, y + 48, Sjis("Quilmo TEL1 TEL2 AT\\T 0123456789 The quick brown fox jumps over the lazy dog."));
        y += 70;
    }
    Font font(LogFont{12, 0, FW_BOLD, false, false, false, Sjis("ＭＳ ゴシック")});
    dc.SelectFont(&font);
    dc.FillRect(Rect::FromSize(8, y, 600, 60), Rgb(255, 255, 192));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(Rgb(255, 255, 255));
    // The white copy sits one pixel up and left of the black copy drawn next, so the black text
    // gets a white edge on its top-left side.
    dc.TextOut(14, y + 4, Sjis("●バルーンヘルプ（白と黒の二重描き）"));
    dc.SetTextColor(Rgb(0, 0, 0));
    dc.TextOut(15, y + 5, Sjis("●バルーンヘルプ（白と黒の二重描き）"));
    // OPAQUE fills each text cell with the background colour, navy here and then white.
    dc.SetBkMode(OPAQUE);
    dc.SetBkColor(Rgb(0, 0, 128));
    dc.SetTextColor(Rgb(255, 255, 255));
    dc.TextOut(14, y + 24, Sjis("不透明な背景 Opaque background"));
    dc.SetBkColor(Rgb(255, 255, 255));
    dc.SetTextColor(Rgb(255, 0, 0));
    dc.TextOut(14, y + 40, Sjis("赤 red"));
    dc.SetTextColor(Rgb(0, 0, 255));
    dc.TextOut(80, y + 40, Sjis("青 blue"));
    // Deselects the font before the local Font objects are destroyed.
    dc.SelectFont(nullptr);
}

// The four DIBs are static, so they are encoded once on the first paint and reused on every later
// one.
void PaintBitmaps(Dc& dc, const Rect& client) {
    static const std::vector<uint8_t> scene = gallery::SceneRle8(false);
    static const std::vector<uint8_t> pressed = gallery::SceneRle8(true);
    static const std::vector<uint8_t> figure = gallery::FigureRle4(false);
    static const std::vector<uint8_t> jump = gallery::FigureRle4(true);
    dc.FillRect(client, GetSysColor(SysColor::Face));
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(10, 6, Sjis("RLE8 200 x 120 whole / with parts of the pressed picture"));
    PackedDib a(scene), b(pressed), f(figure), j(jump);
    dc.StretchDIBits(10, 24, a.Width(), a.Height(), 0, 0, a.Width(), a.Height(), a);
    int x0 = 230, y0 = 24;
    // The second copy is drawn whole, then the pressed picture's sun and first stripes are drawn
    // over the same spots.
    dc.StretchDIBits(x0, y0, a.Width(), a.Height(), 0, 0, a.Width(), a.Height(), a);
    // Parts copied to the same place, source y counted from the bottom.
    for (Rect part : {Rect::FromSize(130, 15, 40, 40), Rect::FromSize(10, 100, 50, 16)}) {
        // StretchDIBits counts source y from the bottom of the DIB. For the sun part, 120 - 15 -
        // 40 = 65; for the stripes part, 120 - 100 - 16 = 4.
        dc.StretchDIBits(x0 + part.left, y0 + part.top, part.Width(), part.Height(), part.left,
                         b.Height() - part.top - part.Height(), part.Width(), part.Height(), b);
    }
    dc.TextOut(10, 154, Sjis("RLE4 50 x 100 standing / jumping / top half only"));
    dc.StretchDIBits(10, 172, f.Width(), f.Height(), 0, 0, f.Width(), f.Height(), f);
    dc.StretchDIBits(70, 172, j.Width(), j.Height(), 0, 0, j.Width(), j.Height(), j);
    // Source y 50 counted from the bottom with height 50 selects the figure's top 50 rows, drawn
    // 50 pixels high.
    dc.StretchDIBits(130, 172, f.Width(), 50, 0, 50, f.Width(), 50, f);
    // The bitmap is declared before the memory DC, so the DC is destroyed first while the bitmap
    // it holds still exists.
    Bitmap bitmap = Bitmap::FromDib(j);
    MemoryDc memory;
    memory.SelectBitmap(&bitmap);
    // Copies the whole 50 x 100 jumping figure from the memory DC's origin.
    dc.BitBlt(190, 172, 50, 100, memory, 0, 0);
    dc.TextOut(250, 172, Sjis("← BitBlt from a memory DC"));
}

// Draws four edge styles 80 pixels apart and six colour swatches 40 pixels apart. It then draws a
// white rectangle with a black outline and a fan of eight dark red lines from (340, 50) to x =
// 340..396 on row 80.
void PaintDrawing(Dc& dc, const Rect& client) {
    dc.FillRect(client, GetSysColor(SysColor::Face));
    int x = 10;
    for (unsigned edge : {unsigned(EDGE_RAISED), unsigned(EDGE_SUNKEN), unsigned(EDGE_ETCHED), unsigned(EDGE_BUMP)}) {
        Rect r = Rect::FromSize(x, 10, 70, 30);
        dc.DrawEdge(&r, edge, BF_RECT | BF_MIDDLE);
        x += 80;
    }
    Color swatches[] = {Rgb(255, 0, 0), Rgb(0, 255, 0), Rgb(0, 0, 255), Rgb(255, 255, 192), Rgb(0, 0, 0), Rgb(255, 255, 255)};
    x = 10;
    for (Color c : swatches) {
        dc.FillRect(Rect::FromSize(x, 50, 30, 30), c);
        x += 40;
    }
    dc.SetPenColor(Rgb(0, 0, 0));
    dc.Rectangle(Rect::FromSize(260, 50, 60, 30), Rgb(255, 255, 255));
    dc.SetPenColor(Rgb(128, 0, 0));
    for (int i = 0; i < 8; ++i) {
        dc.MoveTo(340, 50);
        dc.LineTo(340 + i * 8, 80);
    }
}

// The unique_ptrs in windows own the gallery windows. The raw pointers refer to objects inside
// them, and those objects stay at their addresses when the vector grows.
struct Gallery {
    std::vector<std::unique_ptr<GalleryWindow>> windows;
    GalleryWindow* main = nullptr;
    GalleryWindow* child = nullptr;
    GalleryWindow* popup = nullptr;
};

// A bordered child that draws its text twice, offset by one pixel like the balloon text, and
// reposts left clicks to its parent.
class ChildPanel : public Window {
public:
    LResult WindowProc(uint32_t message, WParam wParam, LParam lParam) override {
        if (message == WM_PAINT) {
            PaintDc dc(Handle());
            Font font(LogFont{12, 0, FW_BOLD, false, false, false, Sjis("ＭＳ ゴシック")});
            dc.SelectFont(&font);
            dc.SetBkMode(TRANSPARENT);
            dc.SetTextColor(Rgb(255, 255, 255));
            dc.TextOut(6, 2, Sjis("●子ウィンドウ"));
            dc.TextOut(6, 16, Sjis("child window with a border"));
            dc.SetTextColor(Rgb(0, 0, 0));
            dc.TextOut(7, 3, Sjis("●子ウィンドウ"));
            dc.TextOut(7, 17, Sjis("child window with a border"));
            dc.SelectFont(nullptr);
            return 0;
        }
        if (message == WM_LBUTTONDOWN) {
            // Hand clicks to the parent, as the program's balloons do.
            Point p = MapWindowPoint(Handle(), GetParent(Handle()), PointFromLParam(lParam));
            PostMessage(GetParent(Handle()), message, wParam, MakeLParam(p.x, p.y));
            return 0;
        }
        return Window::WindowProc(message, wParam, lParam);
    }
};

// Global, so the panel outlives every window it is created in.
ChildPanel g_panel;

// The order of the add calls sets each window's index in g.windows: text, bitmaps, drawing, main,
// popup. main's names[] relies on that order.
void OpenAll(Gallery& g) {
    auto add = [&](const char* title, GalleryWindow::Painter painter, int x, int y, int w, int h, Hwnd owner = {},
                   bool tool = false) {
        g.windows.push_back(std::make_unique<GalleryWindow>(title, std::move(painter)));
        GalleryWindow* win = g.windows.back().get();
        win->CreateTop(x, y, w, h, owner, tool);
        ShowWindow(win->Handle(), SW_SHOW);
        return win;
    };
    add("Quilmo gallery: text", PaintText, 20, 40, 640, 360);
    add("Quilmo gallery: bitmaps", PaintBitmaps, 40, 60, 450, 290);
    add("Quilmo gallery: drawing", PaintDrawing, 60, 80, 420, 100);
    g.main = add("Quilmo", [](Dc& dc, const Rect& client) {
        static const std::vector<uint8_t> scene = gallery::SceneRle8(false);
        PackedDib dib(scene);
        dc.FillRect(client, Rgb(192, 192, 192));
        dc.StretchDIBits(10, 10, dib.Width(), dib.Height(), 0, 0, dib.Width(), dib.Height(), dib);
        dc.SetBkMode(TRANSPARENT);
        dc.TextOut(230, 10, Sjis("630 x 440 client area, caption and fixed border"));
    }, 80, 100, 630, 440);
    // The balloon-like child needs main's handle as its parent, so it is created after main. It
    // sits at (40, 150) in main's client area and is 210 x 35 on a pale yellow class background.
    CreateParams p;
    p.windowClass = {"Balloon", CS_DBLCLKS, Rgb(255, 255, 192)};
    p.style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_BORDER;
    p.x = 40;
    p.y = 150;
    p.width = 210;
    p.height = 35;
    p.parent = g.main->Handle();
    g_panel.Create(p);
    // The popup is placed 200 right and 250 down from main's window corner and owned by main. With
    // the tool style it has a small caption and no close box.
    Rect owner = GetWindowRect(g.main->Handle());
    g.popup = add("Quilmo popup", [](Dc& dc, const Rect& client) {
        dc.FillRect(client, Rgb(192, 192, 192));
        dc.SetBkMode(TRANSPARENT);
        dc.TextOut(20, 10, Sjis("ＣＯＭ１を調べています"));
    }, owner.left + 200, owner.top + 250, 180, 32, g.main->Handle(), true);
}

// Nearest-neighbour enlargement, to judge glyphs pixel by pixel.
Surface Zoom(const Surface& src, const Rect& area, int factor) {
    // Each output pixel takes the source pixel at (left + x / factor, top + y / factor). With
    // factor 6, output x = 13 maps to source x = left + 2. The area must lie inside src.
    Surface out(area.Width() * factor, area.Height() * factor);
    for (int y = 0; y < out.Height(); ++y) {
        for (int x = 0; x < out.Width(); ++x) out.Row(y)[x] = src.PixelAt(area.left + x / factor, area.top + y / factor);
    }
    return out;
}

int Usage() {
    std::fprintf(stderr, "usage: quilmo-gallery --out DIR | --x11 [--report-clicks] | --x11 --close-other TITLE\n");
    // Exit status 2 marks a usage error, apart from 1 for runtime failures.
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out;
    bool x11 = false;
    std::string closeOther;
    // Any unknown argument, or --out or --close-other without a following value, ends with the
    // usage text.
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--out") && i + 1 < argc) out = argv[++i];
        else if (!std::strcmp(argv[i], "--x11")) x11 = true;
        else if (!std::strcmp(argv[i], "--report-clicks")) GalleryWindow::SetReportClicks(true);
        else if (!std::strcmp(argv[i], "--close-other") && i + 1 < argc) closeOther = argv[++i];
        else return Usage();
    }
    // Exactly one of --out and --x11 is required: the test is true when both are missing or both
    // are given.
    if (out.empty() == !x11) return Usage();
    std::error_code made;
    // The comma expression runs create_directories and then tests only the error code. An existing
    // directory makes create_directories return false without setting an error, so it passes.
    if (!out.empty() && (std::filesystem::create_directories(out, made), made)) {
        std::fprintf(stderr, "quilmo-gallery: cannot create %s: %s\n", out.c_str(), made.message().c_str());
        return 1;
    }

    UiOptions options;
    options.backend = x11 ? BackendChoice::X11 : BackendChoice::Headless;
    std::string error;
    if (!StartUi(options, &error)) {
        std::fprintf(stderr, "quilmo-gallery: %s\n", error.c_str());
        return 1;
    }
    // This path opens no gallery window. It prints "closed" and returns 0 only if a window with
    // that CP932 caption was found and WM_CLOSE was posted to it.
    if (!closeOther.empty()) {
        Hwnd other = FindWindow(Utf8ToCp932(closeOther));
        bool closed = other && PostMessage(other, WM_CLOSE);
        std::printf("%s\n", closed ? "closed" : "not found");
        StopUi();
        return closed ? 0 : 1;
    }
    Gallery g;
    OpenAll(g);
    if (x11) {
        // Runs until the last GalleryWindow is destroyed and posts the quit message.
        int code = RunMessageLoop();
        StopUi();
        return code;
    }
    // Processes the headless backend's pending messages so the images taken below show painted
    // windows.
    headless::RunUntilIdle();
    int failures = 0;
    // Records each failed write in failures, which sets the exit status, and prints each written
    // path.
    auto save = [&](const std::string& name, const Surface& image) {
        std::string path = out + "/" + name, why;
        if (!SavePng(image, path, &why)) {
            std::fprintf(stderr, "quilmo-gallery: %s\n", why.c_str());
            ++failures;
        } else {
            std::printf("%s\n", path.c_str());
        }
    };
    const char* names[] = {"text.png", "bitmaps.png", "drawing.png", "main-window.png", "popup.png"};
    // names must have at least as many entries as g.windows; adding a window to OpenAll needs a
    // name here too.
    for (size_t i = 0; i < g.windows.size(); ++i) save(names[i], headless::WindowImage(g.windows[i]->Handle()));
    // Enlarges part of the text window's client area six times.
    save("text-zoom.png", Zoom(headless::ClientImage(g.windows[0]->Handle()), {10, 20, 130, 110}, 6));
    // The main window with its child and the owned popup over it, as on a
    // screen without the other gallery windows.
    for (auto& w : g.windows) {
        if (w.get() != g.main && w.get() != g.popup) ShowWindow(w->Handle(), SW_HIDE);
    }
    // Pending messages are processed again after hiding so the screen image no longer shows the
    // hidden windows.
    headless::RunUntilIdle();
    Surface screen = headless::ScreenImage();
    // The crop covers both window rectangles plus a 10-pixel margin on every side.
    Rect area = GetWindowRect(g.main->Handle()).Union(GetWindowRect(g.popup->Handle())).Inflate(10, 10);
    Surface crop(area.Width(), area.Height());
    crop.CopyFrom(screen, area, 0, 0);
    save("windows.png", crop);
    // Hides the remaining two, so the sheets that follow start with no gallery window showing.
    for (auto& w : g.windows) ShowWindow(w->Handle(), SW_HIDE);
    // The sheets get the same save function, so their files go into the same folder and their
    // failures count in the exit status.
    gallery::SheetContext sheets{save};
    gallery::RunSheets(sheets);
    StopUi();
    return failures ? 1 : 0;
}
