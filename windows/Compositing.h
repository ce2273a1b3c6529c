#pragma once

namespace ostrel {

// Whether a compositing manager blends translucent windows on this display.
// Only X11 is asked; elsewhere translucency is taken as available.
bool compositorRunning();

// Whether the compositor alone decides where windows go (Wayland), so that
// a move() is ignored and only the parents of dialogs say where they belong.
bool compositorPlacesWindows();

} // namespace ostrel
