#pragma once

namespace ostrel {

// Whether the player wants sound, kept in the user's settings
// ($XDG_CONFIG_HOME/ostrel2/ostrel2.conf). A missing or unreadable file, or a
// value the game did not write, reads as the default: sound on. A file with
// some unreadable lines keeps the settings on the lines it can read.
bool loadSoundEnabled();
// Returns whether the choice reached the disk. Before rewriting a file with
// unreadable lines, keeps a copy of it beside it (ostrel2.conf.unreadable).
bool saveSoundEnabled(bool enabled);

} // namespace ostrel
