#pragma once

#include <QString>

#include <functional>

class QAbstractButton;
class QDialog;
class QWidget;

namespace ostrel::test {

// Runs `actions` once `dialog`'s modal loop has started (call it, then the
// blocking show). If the dialog is still open afterwards, for instance
// because a check failed half-way, it is closed so the test cannot hang.
void whileModal(QDialog& dialog, std::function<void()> actions);

// The button among `root`'s children with this caption, or null.
QAbstractButton* button(QWidget& root, const QString& caption);

// A key pressed as the player would: it goes to the widget with the focus,
// or to the dialog itself when no control has it.
void pressKey(QDialog& dialog, int key);

// The window manager's close box.
void pressCloseBox(QDialog& dialog);

// Makes a shown window the active one, as the window manager does when it
// maps a dialog, and waits until the application agrees.
bool activate(QWidget& window);
// Shows a top-level widget and activates it.
bool showActive(QWidget& window);

} // namespace ostrel::test
