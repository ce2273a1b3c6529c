#pragma once

namespace ostrel {

// Whether the player wants sound, kept in the user's settings
// ($XDG_CONFIG_HOME/ostrel2/ostrel2.conf). A missing or unreadable file, or a
// value the game did not write, reads as the default: sound on. A file with
// some unreadable lines keeps the settings on the lines it can read.
class SoundSetting {
public:
    bool load();
    // Returns whether the choice reached the disk. Before rewriting a file
    // with unreadable lines, keeps a copy of it beside it
    // (ostrel2.conf.unreadable).
    bool save(bool enabled);

private:
    // Whether the file read had lines the parser could not read. Remembered
    // from the load because Qt keeps every file it has parsed in a cache for
    // the process and, while the file is unchanged on disk, gives later
    // readers its settings without its error.
    bool unreadableLines_ = false;
};

} // namespace ostrel
