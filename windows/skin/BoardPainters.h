#pragma once

#include "game/BoardLook.h"
#include "windows/skin/SkinState.h"

class QPainter;
class QRect;

namespace ostrel::paint {

// A tile's body, without its orb picture. The input look says "your turn":
// warm, raised and glowing. The passive look is the one for watching: flat,
// cool and dim, so the lit orbs of the show stand out against it and the
// change to the input look is unmistakable.
void tile(QPainter& painter, const QRect& rect, TileLook look, SkinState state);
// The recessed stage the six tiles sit on.
void board(QPainter& painter, const QRect& rect);

} // namespace ostrel::paint
