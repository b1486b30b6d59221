/*
 * Draws the 32 x 32 message box icons by describing each part as a predicate over icon coordinates
 * and filling it with smooth edges. Each pixel is sampled at 4 x 4 points and blended with the
 * existing pixel by the share of samples that fall inside. Shapes are combined by union, growth
 * and offset. Outlined paints a shadow, then an outline, then the body, each covering the one
 * before. DrawMessageBoxIcon chooses the drawing by icon kind and draws nothing for None.
 */
#include "platform/dialog/MessageBoxIcons.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace platform {

namespace {

// A shape in icon coordinates (pixel centres at half units).
using Shape = std::function<bool(double x, double y)>;

// This gives 16 samples per pixel, so coverage comes in steps of 1/16.
constexpr int kSamples = 4;  // per pixel and axis: smooth edges

Shape Circle(double cx, double cy, double r) {
    return [=](double x, double y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}

Shape Ellipse(double cx, double cy, double rx, double ry) {
    return [=](double x, double y) {
        double dx = (x - cx) / rx, dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1.0;
    };
}

// A stroke of width w between two points with round ends.
Shape Stroke(double x0, double y0, double x1, double y1, double w) {
    return [=](double x, double y) {
        double vx = x1 - x0, vy = y1 - y0;
        double len2 = vx * vx + vy * vy;
        // t projects the point onto the segment, clamped to its ends, which gives the round caps;
        // a zero-length stroke is a dot.
        double t = len2 > 0 ? std::clamp(((x - x0) * vx + (y - y0) * vy) / len2, 0.0, 1.0) : 0.0;
        double dx = x - (x0 + t * vx), dy = y - (y0 + t * vy);
        return dx * dx + dy * dy <= w * w / 4;
    };
}

Shape Triangle(Point a, Point b, Point c) {
    return [=](double x, double y) {
        auto side = [&](Point p, Point q) { return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x); };
        double s1 = side(a, b), s2 = side(b, c), s3 = side(c, a);
        // Either winding order is accepted, and points on an edge count as inside.
        return (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
    };
}

Shape Box(double left, double top, double right, double bottom) {
    // Half-open bounds let adjacent boxes meet without overlapping.
    return [=](double x, double y) { return x >= left && x < right && y >= top && y < bottom; };
}

Shape Union(std::vector<Shape> parts) {
    return [parts = std::move(parts)](double x, double y) {
        return std::any_of(parts.begin(), parts.end(), [&](const Shape& s) { return s(x, y); });
    };
}

// The shape grown by d in every direction (its outline when drawn below it).
Shape Grown(Shape s, double d) {
    return [s = std::move(s), d](double x, double y) {
        // Tests the sample point itself and 8 points evenly spaced on a circle of radius d around
        // it.
        for (int i = 0; i < 8; ++i) {
            double a = i * 3.14159265358979 / 4;
            if (s(x + d * std::cos(a), y + d * std::sin(a))) return true;
        }
        return s(x, y);
    };
}

Shape Moved(Shape s, double dx, double dy) {
    return [s = std::move(s), dx, dy](double x, double y) { return s(x - dx, y - dy); };
}

Color Blend(Color under, Color over, int covered, int total) {
    // Integer mix weighted by coverage: 4 of 16 samples of black over white gives 255*12/16 = 191.
    auto mix = [&](int a, int b) { return (a * (total - covered) + b * covered) / total; };
    return Rgb(mix(RedOf(under), RedOf(over)), mix(GreenOf(under), GreenOf(over)), mix(BlueOf(under), BlueOf(over)));
}

void Fill(Dc& dc, Point at, const Shape& shape, Color color) {
    const int total = kSamples * kSamples;
    for (int py = 0; py < kMessageBoxIconSize; ++py) {
        for (int px = 0; px < kMessageBoxIconSize; ++px) {
            int covered = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    // The sample offsets within a pixel are 0.125, 0.375, 0.625 and 0.875.
                    if (shape(px + (sx + 0.5) / kSamples, py + (sy + 0.5) / kSamples)) ++covered;
                }
            }
            // Pixels with no coverage are neither read nor written, so the background shows
            // through.
            if (covered == 0) continue;
            int x = at.x + px, y = at.y + py;
            // Full coverage writes the colour directly and skips reading the pixel back.
            dc.SetPixel(x, y, covered == total ? color : Blend(dc.GetPixel(x, y), color, covered, total));
        }
    }
}

const Color kShadow = Rgb(128, 128, 128);
const Color kBlack = Rgb(0, 0, 0);
const Color kWhite = Rgb(255, 255, 255);
const Color kBlue = Rgb(0, 0, 255);

// Body with a black outline and a shadow down and to the right.
void Outlined(Dc& dc, Point at, const Shape& body, Color fill, Color outline = kBlack) {
    // The shadow is the outline shape moved 2 pixels right and 2 down, drawn first so the outline
    // and body cover most of it.
    Fill(dc, at, Moved(Grown(body, 1), 2, 2), kShadow);
    Fill(dc, at, Grown(body, 1), outline);
    Fill(dc, at, body, fill);
}

void DrawError(Dc& dc, Point at) {
    Outlined(dc, at, Circle(15, 15, 13), Rgb(255, 0, 0), Rgb(128, 0, 0));
    // Two 4-pixel-wide strokes cross at the circle's centre (15, 15).
    Fill(dc, at, Union({Stroke(10, 10, 20, 20, 4), Stroke(20, 10, 10, 20, 4)}), kWhite);
}

void DrawWarning(Dc& dc, Point at) {
    // A small circle at the apex rounds off the triangle's sharp top.
    Shape triangle = Union({Triangle({15, 2}, {29, 27}, {1, 27}), Circle(15, 3.5, 1.5)});
    Outlined(dc, at, triangle, Rgb(255, 255, 0));
    Fill(dc, at, Union({Stroke(15, 10, 15, 18.5, 3.4), Circle(15, 23, 1.9)}), kBlack);
}

// Shared by the information and question icons: an ellipse with a tail to the lower left.
Shape Balloon() { return Union({Ellipse(15.5, 12.5, 14, 10.5), Triangle({7, 18}, {14, 22}, {4, 29})}); }

void DrawInformation(Dc& dc, Point at) {
    Outlined(dc, at, Balloon(), kWhite);
    // The "i" is made of a dot, a stem, a top serif to the left and a foot across the bottom.
    Shape letter = Union({Circle(15.5, 6.5, 2), Box(14, 10, 17.5, 19), Box(12.5, 10, 17.5, 11.5), Box(12.5, 17.5, 19, 19)});
    Fill(dc, at, letter, kBlue);
}

void DrawQuestion(Dc& dc, Point at) {
    Outlined(dc, at, Balloon(), kWhite);
    // The hook of the "?": the upper part of a ring and its right side.
    Shape ring = [](double x, double y) {
        double dx = x - 15.5, dy = y - 8.5;
        double d2 = dx * dx + dy * dy;
        bool inBand = d2 <= 5.2 * 5.2 && d2 >= 2.2 * 2.2;
        // Keeps the upper half of the band plus a wedge on the right below centre where dy <
        // 1.2*dx, so the hook opens to the lower left.
        return inBand && (dy <= 0 || (dx >= 0 && dy < dx * 1.2));
    };
    // Two strokes lead from the end of the hook down to the stem's foot, followed by the dot.
    Shape mark = Union({ring, Stroke(18.2, 12.3, 15.5, 14.5, 3.0), Stroke(15.5, 14.5, 15.5, 16.2, 3.0), Circle(15.5, 19.8, 1.8)});
    Fill(dc, at, mark, kBlue);
}

}  // namespace

void DrawMessageBoxIcon(Dc& dc, Point topLeft, MessageBoxIcon icon) {
    switch (icon) {
    case MessageBoxIcon::Error: DrawError(dc, topLeft); break;
    case MessageBoxIcon::Warning: DrawWarning(dc, topLeft); break;
    case MessageBoxIcon::Information: DrawInformation(dc, topLeft); break;
    case MessageBoxIcon::Question: DrawQuestion(dc, topLeft); break;
    case MessageBoxIcon::None: break;
    }
}

}  // namespace platform
