#pragma once

#include "game/Difficulty.h"

#include <QString>

namespace ostrel {

// The name the player knows a difficulty by, in Russian; empty for one that
// is not among those offered.
QString difficultyName(const Difficulty& difficulty);

} // namespace ostrel
