#pragma once

namespace ostrel::audio {

// What the player is to hear next.
struct Cue {
    enum class Kind {
        TileHeld,  // a tile lit in the show: sounds until released
        TilePress, // a press that counted: a short strike of the tile's tone
        Error,     // the wrong press that ends a game
        Fanfare,   // the longest round answered in full
    };
    Kind kind = Kind::TileHeld;
    int tile = 0; // 1..6 for the tile kinds, else 0

    friend bool operator==(const Cue&, const Cue&) = default;
};

} // namespace ostrel::audio
