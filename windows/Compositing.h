#pragma once

namespace ostrel {

// Whether a compositing manager blends translucent windows on this display.
// Only X11 is asked; elsewhere translucency is taken as available.
bool compositorRunning();

} // namespace ostrel
