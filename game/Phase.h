#pragma once

namespace ostrel {

// Where a game stands. Exactly one round timer runs in Pause, ShowDark and
// ShowLit, none in the others.
enum class Phase {
    Idle,     // before the first game
    Pause,    // the one-second wait before a round's show
    ShowLit,  // a tile of the show is lit
    ShowDark, // the dark gap before each shown tile
    Input,    // the player's turn
    Over,     // a game has just ended; the result is showing or was closed
};

} // namespace ostrel
