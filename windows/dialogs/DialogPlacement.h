#pragma once

class QWidget;

namespace ostrel {

// Moves a window so that its client area (its contents rectangle, inside a
// frame of its own) sits in the middle of its parent's, kept on the parent's
// screen. Does nothing for a window without a parent, nor where the
// compositor places windows itself.
void centreOnParent(QWidget& window);

} // namespace ostrel
