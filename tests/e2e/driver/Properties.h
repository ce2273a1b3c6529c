#pragma once

#include "tests/e2e/driver/Connection.h"

#include <optional>
#include <string>
#include <vector>

namespace ostrel::xdriver {

// Raw window properties, read whole. Shared by the window lookup and the
// window-manager helpers; tests normally use those instead.

// 8-bit property as bytes (any type when `type` is AnyPropertyType);
// nothing when the window or the property is missing.
std::optional<std::string> readBytesProperty(const Connection& display, WindowId window, AtomId property,
                                             AtomId type, AtomId* actualType = nullptr);

// 32-bit property (WINDOW, CARDINAL, ATOM lists) as longs, as Xlib hands them.
std::optional<std::vector<unsigned long>> readLongProperty(const Connection& display, WindowId window,
                                                           AtomId property, AtomId type);

} // namespace ostrel::xdriver
