#include "windows/dialogs/DialogAccessibility.h"

#include "windows/dialogs/DecorativeText.h"
#include "windows/dialogs/WebLink.h"

#include <QAccessibleWidget>

namespace ostrel {

namespace {

// A link: focusable by Tab, opened by its press action as by a click.
class AccessibleLink final : public QAccessibleWidget {
public:
    explicit AccessibleLink(WebLink* link) : QAccessibleWidget(link, QAccessible::Link) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction())
            static_cast<WebLink*>(widget())->click();
        else
            QAccessibleWidget::doAction(actionName);
    }
};

// Read as its name alone: a screen reader would otherwise spell out some
// eight hundred digits that are there only to be looked at.
class AccessibleDecoration final : public QAccessibleWidget {
public:
    explicit AccessibleDecoration(DecorativeText* text) : QAccessibleWidget(text, QAccessible::Graphic) {}

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

QAccessibleInterface* dialogFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(WebLink::staticMetaObject.className()))
        return new AccessibleLink(static_cast<WebLink*>(object));
    if (className == QLatin1String(DecorativeText::staticMetaObject.className()))
        return new AccessibleDecoration(static_cast<DecorativeText*>(object));
    return nullptr;
}

} // namespace

void installDialogAccessibility()
{
    QAccessible::installFactory(dialogFactory);
}

} // namespace ostrel
