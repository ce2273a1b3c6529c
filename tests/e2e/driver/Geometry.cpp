/*
 * Measures windows in root coordinates by querying the X server, and climbs the window tree to
 * find the frame around a window. Each query runs between trapErrors() and errorsSinceTrap(), so a
 * window that vanishes midway gives an empty result or 0.
 */
#include "tests/e2e/driver/Geometry.h"

#include <X11/Xlib.h>

namespace ostrel::xdriver {

std::ostream& operator<<(std::ostream& out, const Rect& rect)
{
    return out << rect.width << 'x' << rect.height << '+' << rect.x << '+' << rect.y;
}

std::optional<Rect> contentRect(const Connection& display, WindowId window)
{
    display.trapErrors();
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display.raw(), window, &attributes))
        return std::nullopt;
    int rootX = 0, rootY = 0;
    WindowId child = 0;
    // The position in the attributes is relative to the parent, which may be a frame, so the
    // window's own origin (0, 0) is translated to the root instead.
    if (!XTranslateCoordinates(display.raw(), window, display.root(), 0, 0, &rootX, &rootY, &child))
        return std::nullopt;
    if (display.errorsSinceTrap())
        return std::nullopt;
    return Rect{rootX, rootY, attributes.width, attributes.height};
}

WindowId topLevelAncestor(const Connection& display, WindowId window)
{
    display.trapErrors();
    WindowId current = window;
    for (;;) {
        WindowId root = 0, parent = 0;
        WindowId* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display.raw(), current, &root, &parent, &children, &count))
            return 0;
        // Xlib allocates the child list on each step; only the parent is needed here.
        if (children)
            XFree(children);
        // A parent of 0 means current is itself the root, which ends the climb too.
        if (parent == root || parent == 0)
            return display.errorsSinceTrap() ? 0 : current;
        current = parent;
    }
}

std::optional<Rect> frameRect(const Connection& display, WindowId window)
{
    const WindowId frame = topLevelAncestor(display, window);
    if (!frame)
        return std::nullopt;
    display.trapErrors();
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display.raw(), frame, &attributes) || display.errorsSinceTrap())
        return std::nullopt;
    // A root child's position is its outer corner; the border lies inside the
    // frame as the user sees it.
    const int border = attributes.border_width;
    // For example, a 200x100 frame with a 2-pixel border measures 204x104.
    return Rect{attributes.x, attributes.y, attributes.width + 2 * border, attributes.height + 2 * border};
}

} // namespace ostrel::xdriver
