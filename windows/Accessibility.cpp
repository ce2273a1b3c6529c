#include "windows/Accessibility.h"

#include "windows/MainWindow.h"
#include "windows/board/AccessibleTile.h"
#include "windows/board/TileButton.h"
#include "windows/dialogs/DecorativeText.h"
#include "windows/dialogs/DialogAccessibility.h"
#include "windows/dialogs/WebLink.h"

namespace ostrel {

namespace {

template <typename Widget>
bool is(const QString& className)
{
    return className == QLatin1String(Widget::staticMetaObject.className());
}

QAccessibleInterface* gameWidgetFactory(const QString& className, QObject* object)
{
    // The main window's name stays QAccessibleWidget's: the window title.
    if (is<MainWindow>(className))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (is<TileButton>(className))
        return new AccessibleTile(static_cast<TileButton*>(object));
    if (is<WebLink>(className))
        return new AccessibleLink(static_cast<WebLink*>(object));
    if (is<DecorativeText>(className))
        return new AccessibleDecoration(static_cast<DecorativeText*>(object));
    return nullptr;
}

} // namespace

void installAccessibility()
{
    // Qt keeps one copy of each factory.
    QAccessible::installFactory(gameWidgetFactory);
}

} // namespace ostrel
