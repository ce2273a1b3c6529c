#pragma once

class QDialog;
class QWidget;

namespace ostrel {

// Moves a window so that its client area (its contents rectangle, inside a
// frame of its own) sits in the middle of its parent's, kept on the parent's
// screen. Does nothing for a window without a parent, nor where the
// compositor places windows itself.
void centreOnParent(QWidget& window);

// Makes every closing of `dialog` activate the window it was opened over
// again, so that its keys and shortcuts work at once. Not every window
// manager hands the focus back when a dialog goes (weston's for X clients
// does not), and Qt is then left with no active window at all.
void returnFocusOnClose(QDialog& dialog);

} // namespace ostrel
