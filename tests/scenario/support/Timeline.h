#pragma once

#include "support/Scenario.h"

#include <chrono>
#include <string>

namespace ostrel::testing {

// Checks of a stretch of a scenario's timeline, from `from` to its end.
// Each reports failures like QVERIFY, with the stretch, and returns.

// Every tile the show lit was, in the same tick, held in sound and the one
// tile read as checked, while the board read "Смотрите", and then looked lit
// on screen; in the tick it went dark, `litFor` later, its tone was released
// and no tile read as checked or looked lit,
// and the board read "Ваш ход" once the player's turn began. Nothing else
// was held.
void expectShowSeenAndHeard(const Scenario& scenario, std::size_t from, Millis litFor);

// Whether anything in the stretch matches.
bool heard(const Scenario& scenario, std::size_t from, const std::string& sound);

} // namespace ostrel::testing
