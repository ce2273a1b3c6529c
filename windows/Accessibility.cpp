/*
 * Supplies Qt with accessible interfaces for the game's own widgets. Qt hands the factory a class
 * name and an object; the first matching name decides both the cast and the interface built around
 * the widget.
 */
#include "windows/Accessibility.h"

#include "windows/MainWindow.h"
#include "windows/ScreenReaderAnnouncer.h"
#include "windows/board/AccessibleTile.h"
#include "windows/board/TileButton.h"
#include "windows/dialogs/DecorativeText.h"
#include "windows/dialogs/DialogAccessibility.h"
#include "windows/dialogs/WebLink.h"

namespace ostrel {

namespace {

// Named as its title bar reads: the skin paints "II" after the title.
class AccessibleMainWindow final : public QAccessibleWidget {
public:
    explicit AccessibleMainWindow(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    QString text(QAccessible::Text t) const override
    {
        // A window titled "Ostrel" is named "Ostrel II"; other kinds of text, such as the
        // description, come from the base class.
        return t == QAccessible::Name ? widget()->windowTitle() + QStringLiteral(" II") : QAccessibleWidget::text(t);
    }
};

// The meta-object's name carries the namespace, just as the name Qt passes does, so the two
// compare equal.
template <typename Widget>
bool is(const QString& className)
{
    return className == QLatin1String(Widget::staticMetaObject.className());
}

QAccessibleInterface* gameWidgetFactory(const QString& className, QObject* object)
{
    // Qt asks with the object's own class name first, then with its bases' names, so a match means
    // the cast below is valid.
    if (is<MainWindow>(className))
        return new AccessibleMainWindow(static_cast<QWidget*>(object));
    if (is<ScreenReaderAnnouncer>(className))
        return new AccessibleAnnouncement(static_cast<ScreenReaderAnnouncer*>(object));
    if (is<TileButton>(className))
        return new AccessibleTile(static_cast<TileButton*>(object));
    if (is<WebLink>(className))
        return new AccessibleLink(static_cast<WebLink*>(object));
    if (is<DecorativeText>(className))
        return new AccessibleDecoration(static_cast<DecorativeText*>(object));
    // Null sends Qt on to other factories, then to the base class's name.
    return nullptr;
}

} // namespace

void installAccessibility()
{
    // Qt keeps one copy of each factory.
    QAccessible::installFactory(gameWidgetFactory);
}

} // namespace ostrel
