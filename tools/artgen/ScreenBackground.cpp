/*
 * Paints the parts every screen shares onto a Canvas by delegating to the wood and widget helpers:
 * the desk, the framed panel, the engraved title and the oval burgundy button.
 */
#include "tools/artgen/ScreenBackground.h"

#include "tools/artgen/Widgets.h"
#include "tools/artgen/WoodGrain.h"

namespace artgen {

void DrawDesk(Canvas& canvas) {
    WoodTone desk{{200, 146, 88}, {128, 76, 36}, 110};
    PaintWood(canvas, {0, 0, kScreenWidth, kScreenHeight}, desk, 11);
    // A soft vignette towards the corners.
    canvas.Fill({0, 0, kScreenWidth, kScreenHeight}, [](float, float) { return -1.0f; }, [&canvas](float x, float y) {
        // The shape is -1 everywhere, so every pixel is painted fully. The paint rescales the
        // pixel already there, by 1.06 at the centre down to 0.785 at a corner, where dx = dy =
        // 0.5.
        float dx = (x - kScreenWidth / 2.0f) / kScreenWidth, dy = (y - kScreenHeight / 2.0f) / kScreenHeight;
        return Scale(canvas.At(int(x), int(y)), 1.06f - 0.55f * (dx * dx + dy * dy));
    });
}

platform::Rect DrawMainPanel(Canvas& canvas, const platform::Rect& outer) {
    return DrawPanel(canvas, outer, WoodTone{{128, 72, 34}, {70, 34, 12}, 0});
}

void DrawTitle(Canvas& canvas, std::string_view subtitle) {
    EngravedText(canvas, 22, 4, "Quilmo", GothicFont(15, true));
    EngravedText(canvas, 84, 6, subtitle, GothicFont(12, true));
}

void DrawOvalButton(Canvas& canvas, const platform::Rect& spot, std::string_view label, bool pressed) {
    ButtonStyle style;
    style.shape = ButtonShape::Oval;
    style.colour = {150, 34, 40};
    style.text = platform::Rgb(255, 246, 226);
    style.textUnder = platform::Rgb(70, 8, 12);
    style.textHeight = 20;
    style.inset = 3;
    DrawButton(canvas, spot, style, label, pressed);
}

}  // namespace artgen
