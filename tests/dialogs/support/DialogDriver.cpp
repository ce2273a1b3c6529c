/*
 * Steers Qt dialogs from a test through queued callbacks, simulated keys, close requests and waits
 * that keep the event loop running.
 */
#include "support/DialogDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace ostrel::test {

void whileModal(QDialog& dialog, std::function<void()> actions)
{
    // The dialog is the timer's context object, so the pending callback, which holds a reference
    // to it, is dropped if the dialog is destroyed first.
    QTimer::singleShot(0, &dialog, [&dialog, actions = std::move(actions)] {
        if (dialog.isVisible())
            actions();
        if (dialog.isVisible())
            dialog.close();
    });
}

QAbstractButton* button(QWidget& root, const QString& caption)
{
    for (QAbstractButton* candidate : root.findChildren<QAbstractButton*>()) {
        // The match is exact, so a mnemonic's '&' must be part of the caption.
        if (candidate->text() == caption)
            return candidate;
    }
    return nullptr;
}

void pressKey(QDialog& dialog, int key)
{
    QWidget* target = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
    QTest::keyClick(target, static_cast<Qt::Key>(key));
}

void pressCloseBox(QDialog& dialog)
{
    // The same request a window manager sends: a spontaneous close event
    // through the platform window, not a direct call of close().
    if (QWindow* handle = dialog.windowHandle())
        handle->close();
}

bool activate(QWidget& window)
{
    window.activateWindow();
    // Activation arrives asynchronously; the wait processes events meanwhile and yields false on
    // timeout.
    return QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; });
}

bool showActive(QWidget& window)
{
    window.show();
    return activate(window);
}

} // namespace ostrel::test
