/*
 * Registers a factory that gives the main window the Window role.
 */
#include "windows/MainWindowAccessibility.h"

#include "windows/MainWindow.h"

#include <QAccessibleWidget>

namespace ostrel {

namespace {

QAccessibleInterface* mainWindowFactory(const QString& className, QObject* object)
{
    // The name stays QAccessibleWidget's: the window title.
    if (className == QLatin1String(MainWindow::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    // Any other class is left to the remaining factories, and then to Qt's lookup by base class.
    return nullptr;
}

} // namespace

// Affects interfaces made from now on, not one Qt already holds.
void installMainWindowAccessibility()
{
    QAccessible::installFactory(mainWindowFactory);
}

} // namespace ostrel
