#pragma once

#include "windows/skin/SkinState.h"

class QPainter;
class QRect;

namespace ostrel::paint {

// The two looks of a tile. Input says "your turn": warm, raised and glowing.
// Passive is the look for watching: flat, cool and dim, so the lit orbs of
// the show stand out against it and the change to Input is unmistakable.
enum class TileLook { Passive, Input };

// A tile's body, without its orb picture.
void tile(QPainter& painter, const QRect& rect, TileLook look, SkinState state);
// The recessed stage the six tiles sit on.
void board(QPainter& painter, const QRect& rect);

} // namespace ostrel::paint
