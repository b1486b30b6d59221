/*
 * Keeps a server-side pixmap for each window as both its picture and its background. Create, Clear
 * and Resize work on that pixmap at display size, which is program size times the scale. Present
 * clips the rectangle to the surface and the picture and writes the pixels into the pixmap through
 * PutPixels, magnifying them first when the scale is not 1. It then copies the same area onto the
 * window. Every drawing call uses the window's GC.
 */
#include "platform/ui/x11/X11Pictures.h"

#include <algorithm>

#include <X11/Xutil.h>

namespace platform {

Pixmap X11Pictures::Create(Size size) const {
    return XCreatePixmap(m_dpy, m_root, m_scale.Dev(size.cx), m_scale.Dev(size.cy), m_depth);
}

void X11Pictures::Clear(const X11Window& n) const {
    XFillRectangle(m_dpy, n.picture, n.gc, 0, 0, m_scale.Dev(n.pictureSize.cx), m_scale.Dev(n.pictureSize.cy));
}

void X11Pictures::Resize(X11Window& n, Size size) const {
    Pixmap picture = Create(size);
    // The new pixmap is filled first, so any part beyond the old picture shows the GC's colour and
    // not unset pixmap contents.
    XFillRectangle(m_dpy, picture, n.gc, 0, 0, m_scale.Dev(size.cx), m_scale.Dev(size.cy));
    // Only the overlap of the old and new sizes is copied: growing 100x80 to 120x60 at scale 2
    // copies 200x120 display pixels.
    XCopyArea(m_dpy, n.picture, picture, n.gc, 0, 0, m_scale.Dev(std::min(size.cx, n.pictureSize.cx)),
              m_scale.Dev(std::min(size.cy, n.pictureSize.cy)), 0, 0);
    // The window's background moves to the new pixmap before the old one is freed.
    XSetWindowBackgroundPixmap(m_dpy, n.xwin, picture);
    XFreePixmap(m_dpy, n.picture);
    n.picture = picture;
    n.pictureSize = size;
}

void X11Pictures::Present(X11Window& n, const Surface& surface, const Rect& rect) const {
    Rect r = rect.Intersect(surface.Bounds()).Intersect(Rect::FromSize(0, 0, n.pictureSize.cx, n.pictureSize.cy));
    if (r.IsEmpty()) return;
    if (m_scale.Factor() == 1) {
        // At scale 1 the whole surface is passed, with r's corner as the source offset; otherwise
        // only r is magnified into a surface that starts at 0,0.
        PutPixels(n, surface.Data(), surface.Width(), surface.Height(), r.left, r.top, r);
    } else {
        const Surface scaled = m_scale.Magnified(surface, r);
        PutPixels(n, scaled.Data(), scaled.Width(), scaled.Height(), 0, 0, m_scale.DevRect(r));
    }
    const Rect d = m_scale.DevRect(r);
    // The window shows the change at once, and later exposures repaint from the background.
    XCopyArea(m_dpy, n.picture, n.xwin, n.gc, d.left, d.top, d.Width(), d.Height(), d.left, d.top);
}

void X11Pictures::PutPixels(X11Window& n, const uint32_t* pixels, int width, int height, int srcX, int srcY,
                            const Rect& target) const {
    XImage* image = XCreateImage(m_dpy, m_visual, m_depth, ZPixmap, 0,
                                 reinterpret_cast<char*>(const_cast<uint32_t*>(pixels)), width, height, 32, width * 4);
    if (!image) return;
    image->byte_order = LSBFirst;
    XPutImage(m_dpy, n.picture, n.gc, image, srcX, srcY, target.left, target.top, target.Width(), target.Height());
    image->data = nullptr;
    XDestroyImage(image);
}

}  // namespace platform
