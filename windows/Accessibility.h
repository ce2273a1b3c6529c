#pragma once

namespace ostrel {

// Gives the game's own widgets the interfaces assistive technology reads
// them by: the main window a frame named by its title, as a desktop's own
// windows are, rather than a nameless part of some other window; each tile
// a button with its colour, key and lit state; the About box's link a link;
// its decorative text one short name. Qt keeps the interface it first makes
// for a widget, so this comes before any of them is built. Any number of
// calls install it once.
void installAccessibility();

} // namespace ostrel
