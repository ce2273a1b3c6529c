/*
 * Turns the game's phases into texts to speak, gathering a show's colours from Pause until Input.
 */
#include "windows/board/GameNarration.h"

#include "windows/board/TileButton.h"

namespace ostrel {

void GameNarration::setShowInterval(Millis showInterval)
{
    // Three intervals make one tile's period: 334 ms gives 1002 and names each tile, 333 gives 999
    // and leaves the names to the turn.
    namesEachTile_ = 3 * showInterval >= kLongestNameTime;
}

QString GameNarration::onPhase(Phase phase, int tile)
{
    switch (phase) {
    case Phase::Pause:
        shown_.clear();
        return QStringLiteral("Смотрите");
    case Phase::ShowLit:
        shown_.append(tileColourName(tile));
        return namesEachTile_ ? shown_.last() : QString();
    case Phase::Input:
        return namesEachTile_ ? QStringLiteral("Ваш ход") : QStringLiteral("Ваш ход: ") + shown_.join(QStringLiteral(", "));
    case Phase::Over:
        return QStringLiteral("Игра окончена");
    case Phase::ShowDark:
    case Phase::Idle:
        break;
    }
    return {};
}

} // namespace ostrel
