#pragma once

#include <QAccessible>

namespace ostrel::testing {

// Turns accessibility on as a screen reader's arrival would, with every
// event going to `handler` instead of the platform. The offscreen platform
// otherwise drops every event unsent.
void hearAccessibilityEvents(QAccessible::UpdateHandler handler);

} // namespace ostrel::testing
