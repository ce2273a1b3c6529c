#pragma once

namespace ostrel {

// Makes the main window read as a frame named by its title, as a desktop's
// own windows do, rather than as a nameless part of some other window. Any
// number of calls install it once.
void installMainWindowAccessibility();

} // namespace ostrel
