#include "tests/e2e/driver/Repaint.h"

#include "tests/e2e/driver/Error.h"
#include "tests/e2e/driver/Pixels.h"

#include <X11/Xlib.h>

#include <algorithm>

namespace ostrel::xdriver {

namespace {

// Magenta: no skin paints it, so a pixel of it is one not painted yet.
constexpr Rgb kCover{255, 0, 255};

bool showsCover(const Image& image)
{
    return std::any_of(image.pixels.begin(), image.pixels.end(),
                       [](const Rgb& pixel) { return colourDistance(pixel, kCover) <= 8; });
}

// Whether `window` (its corner at rootX, rootY) or a viewable window inside
// it that overlaps `area` asks the server to keep its hidden contents.
bool keepsHiddenContents(Display* raw, Window window, int rootX, int rootY, const Rect& area)
{
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(raw, window, &attributes) || attributes.map_state != IsViewable)
        return false;
    const Rect own{rootX, rootY, attributes.width, attributes.height};
    const bool overlaps = own.x < area.x + area.width && area.x < own.x + own.width && own.y < area.y + area.height &&
                          area.y < own.y + own.height;
    if (!overlaps)
        return false;
    if (attributes.backing_store != NotUseful)
        return true;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(raw, window, &root, &parent, &children, &count))
        return false;
    bool keeps = false;
    for (unsigned i = 0; i < count && !keeps; ++i) {
        XWindowAttributes child{};
        if (XGetWindowAttributes(raw, children[i], &child))
            keeps = keepsHiddenContents(raw, children[i], rootX + child.x + child.border_width,
                                        rootY + child.y + child.border_width, area);
    }
    if (children)
        XFree(children);
    return keeps;
}

} // namespace

bool repaintRoundTrip(const Connection& display, const Rect& area, Clock::duration timeout)
{
    Display* raw = display.raw();
    const int screen = DefaultScreen(raw);
    display.trapErrors(); // windows may go while the tree is walked
    const bool kept = keepsHiddenContents(raw, display.root(), 0, 0, area);
    display.errorsSinceTrap();
    if (kept)
        throw DriverError("a window there keeps its hidden contents, so its repaint cannot be told from them");
    const Visual* visual = DefaultVisual(raw, screen);

    // Override-redirect: straight on top, without the window manager. Its
    // background is painted by the server the moment it is mapped.
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.background_pixel = visual->red_mask | visual->blue_mask;
    const Window cover = XCreateWindow(raw, display.root(), area.x, area.y, static_cast<unsigned>(area.width),
                                       static_cast<unsigned>(area.height), 0, CopyFromParent, InputOutput,
                                       CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
    XMapWindow(raw, cover);
    XUnmapWindow(raw, cover);
    XDestroyWindow(raw, cover);
    display.sync();

    ScreenReader reader(display);
    return waitUntil([&] { return !showsCover(reader.area(area)); }, timeout);
}

} // namespace ostrel::xdriver
