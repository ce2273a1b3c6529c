#pragma once

#include "tests/e2e/driver/Connection.h"

#include <optional>
#include <ostream>

namespace ostrel::xdriver {

// A rectangle in root-window (screen) coordinates.
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool contains(int px, int py) const { return px >= x && py >= y && px < x + width && py < y + height; }
    int centerX() const { return x + width / 2; }
    int centerY() const { return y + height / 2; }
    bool operator==(const Rect&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Rect& rect);

// The window's own area (what the program draws), in root coordinates.
// Nothing when the window no longer exists.
std::optional<Rect> contentRect(const Connection& display, WindowId window);

// The area including the window manager's decorations: the geometry of the
// window's top-level ancestor (the frame). Equal to contentRect() when the
// window is not reparented, e.g. without a window manager.
std::optional<Rect> frameRect(const Connection& display, WindowId window);

// The direct child of the root that holds `window` (the window itself when it
// is not reparented); 0 when the window is gone.
WindowId topLevelAncestor(const Connection& display, WindowId window);

} // namespace ostrel::xdriver
