// Invalidation, paint messages, visible regions and window frames.
#include "platform/gfx/Dc.h"
#include "platform/ui/ClassicFrame.h"
#include "platform/ui/Region.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowSystem.h"

namespace platform {

// A child with WS_EX_TRANSPARENT (a group box, a frame) draws only lines and
// text over what lies under it: it neither hides its lower siblings nor its
// parent's background.
bool WindowSystem::IsSeeThrough(const Window& w) { return w.m_parent && (w.m_exStyle & WS_EX_TRANSPARENT); }

// The part of clientRect inside w's client area is merged into its update rectangle and erase
// flag, then passed to each overlapping child. Under WS_CLIPCHILDREN, children are skipped unless
// children is set or the child is see-through. When nothing fell inside w, the raw clientRect is
// passed down instead.
void WindowSystem::InvalidateTree(Window& w, const Rect& clientRect, bool erase, bool children) {
    Size size = ClientSize(w);
    Rect r = clientRect.Intersect({0, 0, size.cx, size.cy});
    // The window paints its whole update rectangle, the box around all that
    // was invalidated: the children it draws over there paint again after it.
    Rect area = clientRect;
    if (!r.IsEmpty()) {
        w.m_update = w.m_update.Union(r);
        w.m_erase = w.m_erase || erase;
        area = w.m_update;
        erase = w.m_erase;
    }
    bool clipChildren = !children && (w.m_style & WS_CLIPCHILDREN);
    for (Window* c : w.m_children) {
        if (clipChildren && !IsSeeThrough(*c)) continue;
        Rect hit = area.Intersect(c->m_rect);
        if (hit.IsEmpty()) continue;
        Rect inner = ClientInWindow(*c);
        // A child with a frame also gets its frame repainted.
        if (!(inner == Rect{0, 0, c->m_rect.Width(), c->m_rect.Height()})) c->m_frameDirty = true;
        // Moves the hit into the child's client coordinates. Example: hit {10, 20, 60, 80}, child
        // at (10, 20) with insets left and top 2: offset (-12, -22) gives {-2, -2, 48, 58}, which
        // the recursive call clips.
        InvalidateTree(*c, hit.Offset(-c->m_rect.left - inner.left, -c->m_rect.top - inner.top), erase, children);
    }
}

// Repaints w's spot in its parent and in every sibling there, with erasing.
void WindowSystem::InvalidateUnder(Window& w) {
    if (w.m_parent) InvalidateTree(*w.m_parent, w.m_rect, true, true);
}

void WindowSystem::Invalidate(Window& w, const Rect* rect, bool erase) {
    Size size = ClientSize(w);
    InvalidateTree(w, rect ? *rect : Rect{0, 0, size.cx, size.cy}, erase, false);
}

// The update is cleared only when rect is null or covers all of it; a partial rect leaves the
// update whole.
void WindowSystem::Validate(Window& w, const Rect* rect) {
    if (!rect || rect->Intersect(w.m_update) == w.m_update) {
        w.m_update = Rect{};
        w.m_erase = false;
    }
}

// Origin is w's client offset in the top-level surface. The clip starts as w's client area and is
// cut by every ancestor's client area, by visible opaque siblings in front of w at each level, and
// by w's own children under WS_CLIPCHILDREN unless withChildren is set. Returns null with an empty
// clip when there is no surface.
Surface* WindowSystem::PrepareDc(Window& w, Point* origin, std::vector<Rect>* clip, bool withChildren) {
    Window* top = TopLevelOf(&w);
    Surface* surface = top->m_surface.get();
    *origin = SurfaceOffset(w);
    clip->clear();
    if (!surface) return nullptr;
    Size size = ClientSize(w);
    clip->push_back(Rect::FromSize(origin->x, origin->y, size.cx, size.cy));
    // Whoever draws here must have it reach the display, painted through a
    // paint DC or not (a default paint that only erases, say).
    top->m_unpresented = top->m_unpresented.Union(clip->front());
    for (Window* a = &w; a->m_parent; a = a->m_parent) {
        Window* p = a->m_parent;
        Point po = SurfaceOffset(*p);
        Size ps = ClientSize(*p);
        IntersectRegion(*clip, Rect::FromSize(po.x, po.y, ps.cx, ps.cy));
        for (Window* s : p->m_children) {
            if (s == a) break;
            if ((s->m_style & WS_VISIBLE) && !IsSeeThrough(*s)) SubtractRect(*clip, s->m_rect.Offset(po.x, po.y));
        }
    }
    if ((w.m_style & WS_CLIPCHILDREN) && !withChildren) {
        for (Window* c : w.m_children) {
            if ((c->m_style & WS_VISIBLE) && !IsSeeThrough(*c)) SubtractRect(*clip, c->m_rect.Offset(origin->x, origin->y));
        }
    }
    return surface;
}

// Takes and clears the update and erase flag before any message, so a handler's new invalidations
// survive. *erase is true only when WM_ERASEBKGND was sent and its handler returned 0.
Rect WindowSystem::BeginPaint(Window& w, bool* erase) {
    Rect update = w.m_update;
    bool wantErase = w.m_erase;
    w.m_update = Rect{};
    w.m_erase = false;
    *erase = false;
    if (wantErase && !update.IsEmpty()) {
        Dc dc;
        Point origin;
        std::vector<Rect> clip;
        Surface* surface = PrepareDc(w, &origin, &clip);
        dc.Attach(surface, origin, clip);
        dc.IntersectClipRect(update);
        dc.SetDpi(m_backend->Dpi());
        *erase = Call(w, WM_ERASEBKGND, reinterpret_cast<WParam>(&dc), 0) == 0;
    }
    return update;
}

// Maps clientRect into the top-level surface and clips it to its bounds. The unpresented area is
// cleared only when this rectangle covers it whole.
void WindowSystem::Present(Window& w, const Rect& clientRect) {
    Window* top = TopLevelOf(&w);
    if (!top || !top->m_surface || !(top->m_style & WS_VISIBLE)) return;
    Point offset = SurfaceOffset(w);
    Rect r = clientRect.Offset(offset.x, offset.y).Intersect(top->m_surface->Bounds());
    if (r.IsEmpty()) return;
    m_backend->Present(top->m_hwnd, *top->m_surface, r);
    if (r.Union(top->m_unpresented) == r) top->m_unpresented = Rect{};
}

// The unpresented area is cleared for every top-level with a surface, but only visible ones are
// presented.
void WindowSystem::PresentAllDrawn() {
    for (Window* top : m_topLevels) {
        if (top->m_unpresented.IsEmpty() || !top->m_surface) continue;
        const Rect r = top->m_unpresented.Intersect(top->m_surface->Bounds());
        top->m_unpresented = Rect{};
        if (!r.IsEmpty() && (top->m_style & WS_VISIBLE)) m_backend->Present(top->m_hwnd, *top->m_surface, r);
    }
}

// Top-levels and frameless children only clear the flag. For others the frame is drawn into the
// parent's surface, clipped to the child's rect minus opaque siblings in front and minus its
// client area.
void WindowSystem::PaintFrame(Window& w) {
    w.m_frameDirty = false;
    if (!w.m_parent) return;
    Rect inner = ClientInWindow(w);
    if (inner == Rect{0, 0, w.m_rect.Width(), w.m_rect.Height()}) return;
    Window* p = w.m_parent;
    Point origin;
    std::vector<Rect> clip;
    // withChildren keeps a parent's WS_CLIPCHILDREN from cutting the child out.
    Surface* surface = PrepareDc(*p, &origin, &clip, true);
    if (!surface) return;
    IntersectRegion(clip, w.m_rect.Offset(origin.x, origin.y));
    for (Window* s : p->m_children) {
        if (s == &w) break;
        if ((s->m_style & WS_VISIBLE) && !IsSeeThrough(*s)) SubtractRect(clip, s->m_rect.Offset(origin.x, origin.y));
    }
    SubtractRect(clip, inner.Offset(w.m_rect.left + origin.x, w.m_rect.top + origin.y));
    Dc dc;
    dc.Attach(surface, origin, clip);
    DrawClassicFrame(dc, w.m_rect, w.m_style, w.m_exStyle, w.m_text, true);
    Present(*p, w.m_rect);
}

// Depth-first: the window's own update first, then children from last to first. Frames of visible
// windows passed on the way are painted as a side effect.
bool WindowSystem::FindPaintIn(Window& w, Message& m) {
    if (!(w.m_style & WS_VISIBLE)) return false;
    if (w.m_frameDirty) PaintFrame(w);
    if (!w.m_update.IsEmpty()) {
        m = Message{};
        m.hwnd = w.m_hwnd;
        m.message = WM_PAINT;
        return true;
    }
    for (auto it = w.m_children.rbegin(); it != w.m_children.rend(); ++it) {
        if (FindPaintIn(**it, m)) return true;
    }
    return false;
}

bool WindowSystem::FindPaint(Message& m) {
    // Top-levels are searched from the back of the z-order toward the front.
    for (auto it = m_topLevels.rbegin(); it != m_topLevels.rend(); ++it) {
        if (FindPaintIn(**it, m)) return true;
    }
    return false;
}

// Always returns true.
bool WindowSystem::UpdateWindow(Window& w) {
    if (w.m_frameDirty && IsVisible(&w)) PaintFrame(w);
    const Hwnd self = w.m_hwnd;
    // A handler that did not paint must not be asked again and again.
    auto paint = [this](Window& target) {
        const Hwnd h = target.m_hwnd;
        Call(target, WM_PAINT, 0, 0);
        if (Window* still = Lookup(h)) Validate(*still, nullptr);
    };
    if (!w.m_update.IsEmpty() && IsVisible(&w)) paint(w);
    // A top-level updated at once is wanted on the screen at once (a status
    // shown before a long wait), children and all.
    if (Window* top = Lookup(self); top && !top->m_parent) {
        Message m;
        // Each paint validates its window, so the loop ends once the tree has no update left,
        // unless handlers keep invalidating.
        while (FindPaintIn(*top, m)) {
            Window* target = Lookup(m.hwnd);
            if (!target) break;
            paint(*target);
        }
        PresentAllDrawn();
        ShowPaintedNatives();
    }
    return true;
}

void WindowSystem::ShowNativeWhenPainted(Window& top) {
    // A window already queued is not added twice.
    if (std::find(m_pendingNativeShows.begin(), m_pendingNativeShows.end(), top.m_hwnd) == m_pendingNativeShows.end()) {
        m_pendingNativeShows.push_back(top.m_hwnd);
    }
}

void WindowSystem::ShowPaintedNatives() {
    std::vector<Hwnd> pending;
    // Swapping first lets unpainted windows be queued again during the loop.
    pending.swap(m_pendingNativeShows);
    for (Hwnd h : pending) {
        Window* w = Lookup(h);
        if (!w || !(w->m_style & WS_VISIBLE)) continue;
        Message m;
        if (FindPaintIn(*w, m)) {
            m_pendingNativeShows.push_back(h);  // not painted yet
            continue;
        }
        // Gone or hidden windows were dropped above; this one has nothing left to paint, so it can
        // appear.
        m_backend->ShowTopLevel(h, true);
    }
}

// Builds an image of the whole window: the frame at window size, active if it is the active
// window, with the client surface copied in at the client insets.
Surface WindowSystem::RenderWithFrame(Window& top) const {
    Rect r = top.m_rect;
    Surface out(r.Width(), r.Height(), PixelOf(GetSysColor(SysColor::Face)));
    Dc dc(&out);
    DrawClassicFrame(dc, {0, 0, r.Width(), r.Height()}, top.m_style, top.m_exStyle, top.m_text, m_active == top.m_hwnd);
    Rect inner = ClientInWindow(top);
    if (top.m_surface) out.CopyFrom(*top.m_surface, top.m_surface->Bounds(), inner.left, inner.top);
    return out;
}

}  // namespace platform
