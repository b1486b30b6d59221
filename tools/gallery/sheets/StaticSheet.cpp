// Static controls: texts in every alignment, disabled and transparent texts,
// frames and rectangles, bitmaps.
#include <memory>
#include <string>
#include <vector>

#include "GalleryPictures.h"
#include "GalleryWindow.h"
#include "platform/controls/Controls.h"
#include "platform/text/Cp932.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/headless/Headless.h"
#include "sheets/SheetParts.h"

using namespace platform;

namespace gallery {
namespace {

// Statics on a host that paints under its children, as a dialog does.
struct StaticHost : Host {
    // Every static here has id 0 and shares one font, kept static so it outlives the controls.
    Hwnd Add(const char* utf8, uint32_t style, Rect r, uint32_t exStyle = 0) {
        static Font font(LogFont{12, 0, FW_NORMAL, false, false, false, Utf8ToCp932("ＭＳ Ｐゴシック")});
        return MakeControl(Handle(), {ControlKind::Static, 0, {}, style, exStyle, r, &font}, utf8);
    }
};

// Hosts made here never clip their children, so their painter shows through transparent statics.
StaticHost MakeStaticHost(const char* title, int w, int h, void (*paint)(Dc&, const Rect&)) {
    return {MakeHost(title, w, h, paint, false)};
}

// Light stripes, so that what transparent statics and frames leave shows.
void Stripes(Dc& dc, const Rect& client, int top) {
    // Face colour first, then 2-pixel stripes every 4 pixels from top down. A top of 100 gives
    // stripes on rows 100 to 101, 104 to 105, and so on.
    dc.FillRect(client, GetSysColor(SysColor::Face));
    for (int y = top; y < client.bottom; y += 4) dc.FillRect({client.left, y, client.right, y + 2}, Rgb(255, 240, 200));
}
// Stripes begin 100 px down, so they lie only behind the statics from y = 114 on.
void StripedBelowTexts(Dc& dc, const Rect& client) { Stripes(dc, client, client.top + 100); }
void Striped(Dc& dc, const Rect& client) { Stripes(dc, client, client.top); }

// The same note is laid out left, centred, right and without word wrap in boxes 150 px wide, for
// comparison. The last two lines show & prefixes with and without SS_NOPREFIX.
void Texts(SheetContext& context) {
    StaticHost host = MakeStaticHost("static texts", 330, 200, StripedBelowTexts);
    const char* note = "※電話機によってはこの設定にするとベルが鳴らないこともあります";
    host.Add("サブアドレスの登録", SS_LEFT, Rect::FromSize(8, 8, 128, 15));
    host.Add(note, SS_LEFT, Rect::FromSize(8, 28, 150, 38));
    host.Add(note, SS_CENTER, Rect::FromSize(170, 28, 150, 38));
    host.Add(note, SS_RIGHT, Rect::FromSize(8, 70, 150, 38));
    host.Add(note, SS_LEFTNOWORDWRAP, Rect::FromSize(170, 70, 150, 15));
    host.Add("disabled: 設定の保存", SS_LEFT | WS_DISABLED, Rect::FromSize(170, 88, 150, 15));
    // The transparent and opaque statics sit side by side over the stripes, so only the
    // transparent one lets them show.
    host.Add("transparent: TEL1 TEL2", SS_LEFT, Rect::FromSize(8, 114, 150, 15), WS_EX_TRANSPARENT);
    host.Add("opaque: TEL1 TEL2", SS_LEFT, Rect::FromSize(170, 114, 150, 15));
    host.Add("sunken", SS_LEFT | SS_SUNKEN, Rect::FromSize(8, 140, 100, 18));
    host.Add("centred vertically", SS_CENTER | SS_CENTERIMAGE, Rect::FromSize(170, 140, 150, 30));
    host.Add("&Prefix && no prefix: &x", SS_LEFT, Rect::FromSize(8, 170, 150, 15));
    host.Add("&Prefix && no prefix: &x", SS_LEFT | SS_NOPREFIX, Rect::FromSize(170, 176, 150, 15));
    Save(context, host, "static-text.png");
}

// Six kinds in a grid of three columns, 106 px apart across and 58 px down: i = 4 gives x = 8 + 1
// * 106 = 114 and y = 8 + 1 * 58 = 66. Each kind has a transparent label, with a 90 x 36 shape
// static 16 px below it.
void Frames(SheetContext& context) {
    StaticHost host = MakeStaticHost("static frames", 330, 130, Striped);
    struct Kind {
        const char* label;
        uint32_t style;
    } kinds[] = {
        {"black frame", SS_BLACKFRAME}, {"grey frame", SS_GRAYFRAME},   {"white frame", SS_WHITEFRAME},
        {"etched frame", SS_ETCHEDFRAME}, {"black rect", SS_BLACKRECT}, {"grey rect", SS_GRAYRECT},
    };
    int i = 0;
    for (const Kind& k : kinds) {
        int x = 8 + (i % 3) * 106, y = 8 + (i / 3) * 58;
        host.Add(k.label, SS_LEFT, Rect::FromSize(x, y, 100, 14), WS_EX_TRANSPARENT);
        host.Add("", k.style, Rect::FromSize(x, y + 16, 90, 36));
        ++i;
    }
    Save(context, host, "static-frame.png");
}

// The bitmap data and its DIB are static, since the statics receive only the DIB's address through
// STM_SETIMAGE and it must last as long as they show it.
void Bitmaps(SheetContext& context) {
    static const std::vector<uint8_t> figure = FigureRle4(false);
    static const PackedDib dib(figure);
    StaticHost host = MakeStaticHost("static bitmaps", 330, 140, FaceBackground);
    // The same bitmap is shown twice, once at the top-left and once with SS_CENTERIMAGE. A black
    // frame 1 px larger on each side outlines the centred one's box.
    Hwnd topLeft = host.Add("", SS_BITMAP, Rect::FromSize(8, 8, 100, 120));
    Hwnd centred = host.Add("", SS_BITMAP | SS_CENTERIMAGE, Rect::FromSize(118, 8, 100, 120));
    host.Add("", SS_BLACKFRAME, Rect::FromSize(117, 7, 102, 122));
    host.Add("top-left / centred", SS_LEFT, Rect::FromSize(228, 8, 95, 30));
    SendMessage(topLeft, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LParam>(&dib));
    SendMessage(centred, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LParam>(&dib));
    Save(context, host, "static-bitmap.png");
}

// The three pictures are made one after another, each on its own host.
void StaticSheet(SheetContext& context) {
    Texts(context);
    Frames(context);
    Bitmaps(context);
}

Sheet staticSheet("static", StaticSheet);

}  // namespace
}  // namespace gallery
