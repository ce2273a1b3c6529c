#pragma once

namespace ostrel {

inline constexpr int kTileCount = 6;

// How the tiles are drawn: the input look tells the player it is their turn;
// the passive look is worn at every other moment.
enum class TileLook { Passive, Input };

// What the six tiles, numbered 1 to 6 (top row left to right, then the
// bottom row), show at one moment of a game.
struct BoardLook {
    int litTile = 0; // 0 while every tile is dark
    TileLook look = TileLook::Passive;
    bool enabled = false; // whether presses on the tiles reach the game

    bool operator==(const BoardLook&) const = default;
};

} // namespace ostrel
