#pragma once

namespace ostrel {

// Gives the game's own widgets the interfaces assistive technology reads
// them by: the main window a frame named as its title bar reads, as a
// desktop's own windows are, rather than a nameless part of some other
// window; the screen reader's announcer a notification; each tile
// a button with its colour, key and lit state; the About box's link a link;
// its decorative text one short name. Qt keeps the interface it first makes
// for a widget, so this comes before any of them is built. Any number of
// calls install it once.
void installAccessibility();

} // namespace ostrel
