#pragma once

#include <QString>

namespace ostrel {

// The rules of play in Russian, for the "Справка" menu item.
QString helpText();

} // namespace ostrel
