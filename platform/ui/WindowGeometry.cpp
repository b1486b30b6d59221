// Window positions, visibility, enabling and z-order.
#include <algorithm>

#include "platform/ui/AccessHooks.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowSystem.h"

namespace platform {

// Returns the frame thickness on each side as a rectangle of insets, the top also holding the
// caption. Only one of thick frame, dialog frame or plain border counts, the strongest; an edge
// style adds to it. Example: thick frame, full caption and client edge give border 4 + 2 = 6 and
// top 6 + 19, so {6, 25, 6, 6}.
Rect FrameInsets(uint32_t style, uint32_t exStyle) {
    int border = 0;
    bool dialogFrame = (style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME);
    if (style & WS_THICKFRAME) border = 4;
    else if (dialogFrame) border = 3;
    else if (style & WS_BORDER) border = 1;
    if (exStyle & WS_EX_CLIENTEDGE) border += 2;
    else if (exStyle & WS_EX_STATICEDGE) border += 1;
    int caption = 0;
    // A caption needs every bit of WS_CAPTION, not just one; tool windows get the shorter 16.
    if ((style & WS_CAPTION) == WS_CAPTION) caption = (exStyle & WS_EX_TOOLWINDOW) ? 16 : 19;
    return {border, border + caption, border, border};
}

// Grows the client rectangle outward by the insets. Example: client {0, 0, 100, 50} with insets
// {6, 25, 6, 6} gives {-6, -25, 106, 56}.
Rect AdjustWindowRect(const Rect& client, uint32_t style, uint32_t exStyle) {
    Rect in = FrameInsets(style, exStyle);
    return {client.left - in.left, client.top - in.top, client.right + in.right, client.bottom + in.bottom};
}

// Position and size describe the whole frame, so the given client rectangle becomes the client
// area; the owner is stored in the parent field.
CreateParams TopLevelParams(const WindowClass& windowClass, uint32_t style, uint32_t exStyle, std::string title,
                            const Rect& client, Hwnd owner) {
    const Rect frame = AdjustWindowRect(client, style, exStyle);
    CreateParams p;
    p.windowClass = windowClass;
    p.style = style;
    p.exStyle = exStyle;
    p.title = std::move(title);
    p.x = frame.left;
    p.y = frame.top;
    p.width = frame.Width();
    p.height = frame.Height();
    p.parent = owner;
    return p;
}

// The client area in the window's own coordinates. The clamps keep a window smaller than its frame
// from giving a negative size: it gets an empty rectangle at the inset corner.
Rect WindowSystem::ClientInWindow(const Window& w) const {
    Rect in = FrameInsets(w.m_style, w.m_exStyle);
    Rect r{in.left, in.top, w.m_rect.Width() - in.right, w.m_rect.Height() - in.bottom};
    if (r.right < r.left) r.right = r.left;
    if (r.bottom < r.top) r.bottom = r.top;
    return r;
}

Size WindowSystem::ClientSize(const Window& w) const {
    Rect c = ClientInWindow(w);
    return {c.Width(), c.Height()};
}

// m_rect is relative to the parent's client area, so the screen origin is built by recursing up
// the parents. Example: a top-level at (100, 50) with insets left 4 and top 23 gives (104, 73); a
// frameless child of it at (10, 10) gives (114, 83).
Point WindowSystem::ClientOrigin(const Window& w) const {
    Rect c = ClientInWindow(w);
    Point base{0, 0};
    if (w.m_parent) base = ClientOrigin(*w.m_parent);
    return {base.x + w.m_rect.left + c.left, base.y + w.m_rect.top + c.top};
}

// The frame rectangle in screen coordinates.
Rect WindowSystem::ScreenRect(const Window& w) const {
    Point base{0, 0};
    if (w.m_parent) base = ClientOrigin(*w.m_parent);
    return w.m_rect.Offset(base.x, base.y);
}

// Where w's client area lies within its top-level's client area, which is where the top-level
// surface starts; (0, 0) for a top-level window.
Point WindowSystem::SurfaceOffset(const Window& w) const {
    const Window* top = &w;
    while (top->m_parent) top = top->m_parent;
    Point a = ClientOrigin(w), b = ClientOrigin(*top);
    return {a.x - b.x, a.y - b.y};
}

Window* WindowSystem::TopLevelOf(Window* w) const {
    while (w && w->m_parent) w = w->m_parent;
    return w;
}

// True only when w and every ancestor carry WS_VISIBLE; a null pointer counts as visible.
bool WindowSystem::IsVisible(const Window* w) const {
    for (; w; w = w->m_parent) {
        if (!(w->m_style & WS_VISIBLE)) return false;
    }
    return true;
}

// A null pointer counts as disabled.
bool WindowSystem::IsEnabled(const Window* w) const { return w && !(w->m_style & WS_DISABLED); }

// Index 0 of m_topLevels is the front, the first one WindowAt tests. After moving top there, each
// window it owns is raised in turn, so they end in front of it. The backend is told only for a
// visible window.
void WindowSystem::RaiseTopLevel(Window& top) {
    std::erase(m_topLevels, &top);
    m_topLevels.insert(m_topLevels.begin(), &top);
    // Owned windows stay above their owner.
    std::vector<Window*> owned;
    for (Window* t : m_topLevels) {
        if (t->m_owner == &top) owned.push_back(t);
    }
    for (Window* t : owned) RaiseTopLevel(*t);
    if (top.m_style & WS_VISIBLE) m_backend->RaiseTopLevel(top.m_hwnd);
}

// True when the focus window is w or one of its descendants.
bool WindowSystem::HoldsFocus(const Window& w) const {
    for (Window* f = Lookup(m_focus); f; f = f->m_parent) {
        if (f == &w) return true;
    }
    return false;
}

// The nearest visible ancestor, or null.
Window* WindowSystem::VisibleAncestor(const Window& w) const {
    Window* a = w.m_parent;
    while (a && !IsVisible(a)) a = a->m_parent;
    return a;
}

// Returns whether the window was visible before. Any command but SW_HIDE shows; only SW_SHOW,
// SW_SHOWNORMAL and SW_SHOWDEFAULT also activate.
bool WindowSystem::ShowWindow(Window& w, int command) {
    bool wasVisible = (w.m_style & WS_VISIBLE) != 0;
    bool show = command != SW_HIDE;
    bool activate = command == SW_SHOW || command == SW_SHOWNORMAL || command == SW_SHOWDEFAULT;
    Hwnd self = w.m_hwnd;
    // When visibility does not change, only an activating show of a top-level still activates it.
    if (show == wasVisible) {
        if (show && activate && !w.m_parent) SetActive(&w);
        return wasVisible;
    }
    Call(w, 0x0018 /* WM_SHOWWINDOW */, show ? 1 : 0, 0);
    // The handler may have destroyed the window; checking the saved handle keeps w from being used
    // after that.
    if (!Lookup(self)) return wasVisible;
    if (show) {
        w.m_style |= WS_VISIBLE;
        NotifyWindowEvent(WindowEvent::Shown, self);
        w.m_frameDirty = true;
        // The whole client area and every child are invalidated with erasing, since nothing of the
        // window is on screen yet.
        Rect all = Rect::FromSize(0, 0, ClientSize(w).cx, ClientSize(w).cy);
        InvalidateTree(w, all, true, true);
        if (!w.m_parent) {
            RaiseTopLevel(w);
            // The native window is queued to appear once its tree is painted, so an unpainted
            // surface is never shown.
            ShowNativeWhenPainted(w);
            if (activate) SetActive(&w);
        }
    } else {
        // The child's spot in its parent is repainted so whatever it covered shows again.
        if (w.m_parent) InvalidateUnder(w);
        w.m_style &= ~WS_VISIBLE;
        NotifyWindowEvent(WindowEvent::Hidden, self);
        bool hadFocus = HoldsFocus(w);
        // Keys must neither vanish nor reach a window nobody sees: a hidden
        // child hands the focus to its nearest visible ancestor, a hidden
        // top-level window to the window activated next.
        if (hadFocus && w.m_parent) SetFocus(VisibleAncestor(w));
        if (!w.m_parent) {
            // A pending native show is dropped so that the hidden window does not appear later.
            std::erase(m_pendingNativeShows, self);
            m_backend->ShowTopLevel(self, false);
            if (m_active == self) {
                m_active = kNoWindow;
                ActivateNext(&w);
            }
            // If no newly activated window took the focus out of the hidden tree, it moves to the
            // active window.
            if (HoldsFocus(w)) SetFocus(Lookup(m_active));
        }
    }
    return wasVisible;
}

// Always returns true. Coordinates are in the parent's client area; a negative size is clamped.
// Example: SWP_NOMOVE with cx = -5 keeps the position and gives width 0.
bool WindowSystem::SetWindowPos(Window& w, Hwnd insertAfter, int x, int y, int cx, int cy, uint32_t flags) {
    Rect old = w.m_rect;
    Rect next = old;
    if (!(flags & SWP_NOMOVE)) next = Rect::FromSize(x, y, old.Width(), old.Height());
    if (!(flags & SWP_NOSIZE)) next = Rect::FromSize(next.left, next.top, std::max(cx, 0), std::max(cy, 0));
    bool moved = next.left != old.left || next.top != old.top;
    bool sized = next.Width() != old.Width() || next.Height() != old.Height();
    bool visible = IsVisible(&w);
    bool redraw = !(flags & SWP_NOREDRAW);

    // The old spot is repainted before m_rect changes; the new one is repainted further down.
    if ((moved || sized) && visible && redraw && w.m_parent) InvalidateUnder(w);
    w.m_rect = next;
    // Sibling lists run front to back. HWND_BOTTOM puts the child last, a sibling handle puts it
    // just behind that sibling, and anything else puts it first. For a top-level window, only
    // HWND_TOP does anything.
    if (!(flags & SWP_NOZORDER)) {
        if (w.m_parent) {
            auto& siblings = w.m_parent->m_children;
            std::erase(siblings, &w);
            Window* after = Lookup(insertAfter);
            if (insertAfter == HWND_BOTTOM) siblings.push_back(&w);
            else if (after && after->m_parent == w.m_parent) {
                siblings.insert(std::find(siblings.begin(), siblings.end(), after) + 1, &w);
            } else siblings.insert(siblings.begin(), &w);
            if (visible && redraw) InvalidateUnder(w);
        } else if (insertAfter == HWND_TOP) {
            RaiseTopLevel(w);
        }
    }
    if ((flags & SWP_FRAMECHANGED) && visible) {
        w.m_frameDirty = true;
        if (!w.m_parent) m_backend->SetTitle(w.m_hwnd, w.m_text);
    }
    Size client = ClientSize(w);
    if (!w.m_parent) {
        if (sized && w.m_surface) {
            // The surface follows the new client size, filled with the class background or,
            // without one, the face color.
            w.m_surface->Resize(client.cx, client.cy, PixelOf(w.m_class.background.value_or(GetSysColor(SysColor::Face))));
        }
        if (moved || sized) {
            Point origin = ClientOrigin(w);
            // The backend gets the client area in screen coordinates.
            m_backend->MoveTopLevel(w.m_hwnd, Rect::FromSize(origin.x, origin.y, client.cx, client.cy));
        }
    }
    if ((moved || sized) && visible && redraw) {
        w.m_frameDirty = true;
        InvalidateTree(w, Rect::FromSize(0, 0, client.cx, client.cy), true, true);
    }
    Hwnd self = w.m_hwnd;
    if (moved) {
        Rect c = ClientInWindow(w);
        // WM_MOVE carries the client area's origin in the parent's client coordinates.
        Call(w, WM_MOVE, 0, MakeLParam(w.m_rect.left + c.left, w.m_rect.top + c.top));
    }
    // A WM_MOVE handler may destroy the window, so the handle is checked again before WM_SIZE and
    // before any show or hide.
    if (sized && Lookup(self)) Call(w, WM_SIZE, SIZE_RESTORED, MakeLParam(client.cx, client.cy));
    if (!Lookup(self)) return true;
    if (flags & SWP_SHOWWINDOW) ShowWindow(w, (flags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
    else if (flags & SWP_HIDEWINDOW) ShowWindow(w, SW_HIDE);
    return true;
}

// Returns whether the window was disabled before. Disabling also takes the focus and the capture
// away when w or one of its descendants holds them.
bool WindowSystem::EnableWindow(Window& w, bool enable) {
    bool wasDisabled = (w.m_style & WS_DISABLED) != 0;
    if (wasDisabled == !enable) return wasDisabled;
    if (enable) {
        w.m_style &= ~WS_DISABLED;
    } else {
        w.m_style |= WS_DISABLED;
        for (Window* f = Lookup(m_focus); f; f = f->m_parent) {
            if (f == &w) {
                SetFocus(nullptr);
                break;
            }
        }
        for (Window* c = Lookup(m_capture); c; c = c->m_parent) {
            if (c == &w) {
                SetCapture(nullptr);
                break;
            }
        }
    }
    Call(w, WM_ENABLE, enable ? 1 : 0, 0);
    return wasDisabled;
}

// Every bit is replaced except WS_VISIBLE and WS_DISABLED, which keep their current state.
void WindowSystem::SetStyle(Window& w, uint32_t style) {
    const uint32_t kept = WS_VISIBLE | WS_DISABLED;
    w.m_style = (style & ~kept) | (w.m_style & kept);
    w.m_frameDirty = true;
}

// Takes the first visible top-level in z-order whose frame holds the point, then descends through
// visible children to the deepest one. With skipDisabled, a disabled child stops the descent and
// its parent is returned. The result may hold the point only in its frame.
Window* WindowSystem::WindowAt(Point screen, bool skipDisabled) const {
    Window* top = nullptr;
    for (Window* t : m_topLevels) {
        if ((t->m_style & WS_VISIBLE) && ScreenRect(*t).Contains(screen)) {
            top = t;
            break;
        }
    }
    if (!top) return nullptr;
    Window* w = top;
    for (;;) {
        Point origin = ClientOrigin(*w);
        Point p{screen.x - origin.x, screen.y - origin.y};
        // A see-through child takes the pointer only where no other child is.
        Window* hit = nullptr;
        Window* seeThrough = nullptr;
        for (Window* c : w->m_children) {
            // Child rectangles are in the parent's client coordinates, the same as p.
            if (!(c->m_style & WS_VISIBLE) || !c->m_rect.Contains(p)) continue;
            if (!IsSeeThrough(*c)) {
                hit = c;
                break;
            }
            if (!seeThrough) seeThrough = c;
        }
        if (!hit) hit = seeThrough;
        if (!hit || (skipDisabled && (hit->m_style & WS_DISABLED))) return w;
        w = hit;
    }
}

}  // namespace platform
