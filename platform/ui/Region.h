/*
 * Edits clip regions in place so that their rectangles never overlap.
 */
#pragma once
// Clip regions as lists of non-overlapping rectangles.
#include <vector>

#include "platform/gfx/Geometry.h"

namespace platform {

// Each rectangle hit by cut becomes up to four: full-width strips above and below, then side
// pieces as tall as the overlap. So (0,0,10,10) minus (2,2,5,5) leaves (0,0,10,2), (0,5,10,10),
// (0,2,2,5), (5,2,10,5).
inline void SubtractRect(std::vector<Rect>& region, const Rect& cut) {
    if (cut.IsEmpty()) return;
    std::vector<Rect> out;
    for (const Rect& r : region) {
        Rect i = r.Intersect(cut);
        if (i.IsEmpty()) {
            out.push_back(r);
            continue;
        }
        if (r.top < i.top) out.push_back({r.left, r.top, r.right, i.top});
        if (i.bottom < r.bottom) out.push_back({r.left, i.bottom, r.right, r.bottom});
        if (r.left < i.left) out.push_back({r.left, i.top, i.left, i.bottom});
        if (i.right < r.right) out.push_back({i.right, i.top, r.right, i.bottom});
    }
    region = std::move(out);
}

// Empty overlaps are dropped, so an empty region stays empty.
inline void IntersectRegion(std::vector<Rect>& region, const Rect& with) {
    std::vector<Rect> out;
    for (const Rect& r : region) {
        Rect i = r.Intersect(with);
        if (!i.IsEmpty()) out.push_back(i);
    }
    region = std::move(out);
}

}  // namespace platform
