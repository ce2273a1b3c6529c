/*
 * Presents two dialog widgets to assistive technology, one as a pressable link and the other as a
 * plain graphic. What they don't override is answered by QAccessibleWidget.
 */
#include "windows/dialogs/DialogAccessibility.h"

#include "windows/dialogs/DecorativeText.h"
#include "windows/dialogs/WebLink.h"

namespace ostrel {

AccessibleLink::AccessibleLink(WebLink* link) : QAccessibleWidget(link, QAccessible::Link)
{
}

QAccessible::State AccessibleLink::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.linked = true;
    return state;
}

QStringList AccessibleLink::actionNames() const
{
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void AccessibleLink::doAction(const QString& actionName)
{
    // The cast holds because the constructor accepts only a WebLink. click() emits the same
    // signals as a mouse click and does nothing while the link is disabled.
    if (actionName == pressAction())
        static_cast<WebLink*>(widget())->click();
    else
        QAccessibleWidget::doAction(actionName);
}

AccessibleDecoration::AccessibleDecoration(DecorativeText* text) : QAccessibleWidget(text, QAccessible::Graphic)
{
}

} // namespace ostrel
