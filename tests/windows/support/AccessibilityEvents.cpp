#include "support/AccessibilityEvents.h"

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

namespace ostrel::testing {

void hearAccessibilityEvents(QAccessible::UpdateHandler handler)
{
    QAccessible::installUpdateHandler(handler);
    // Only the platform's own switch makes QAccessible pass events on.
    if (QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
        platform->setActive(true);
}

} // namespace ostrel::testing
