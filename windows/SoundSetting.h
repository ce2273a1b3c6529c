#pragma once

namespace ostrel {

// Whether the player wants sound, kept in the user's settings
// ($XDG_CONFIG_HOME/ostrel2/ostrel2.conf). A missing, unreadable or garbled
// setting reads as the default: sound on.
bool loadSoundEnabled();
// Returns whether the choice reached the disk.
bool saveSoundEnabled(bool enabled);

} // namespace ostrel
