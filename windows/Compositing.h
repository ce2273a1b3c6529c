#pragma once

class QWindow;

namespace ostrel {

// Whether a compositing manager blends translucent windows on this display.
// Only X11 is asked; elsewhere translucency is taken as available.
bool compositorRunning();

// Whether the compositor alone decides where windows go (Wayland), so that
// a move() is ignored and only the parents of dialogs say where they belong.
bool compositorPlacesWindows();

// Asks an X11 window manager for no frame around `window` through the Motif
// hints, which Qt leaves out for splash windows: a manager that does not know
// the splash type (weston's for Xwayland, for one) would frame them.
// Does nothing elsewhere.
void askForNoFrame(QWindow& window);

} // namespace ostrel
