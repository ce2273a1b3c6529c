#pragma once

#include "game/Phase.h"
#include "game/Scheduler.h"

#include <QString>
#include <QStringList>

namespace ostrel {

// What a player who cannot see the board hears of a game: when to watch,
// the tiles of the show, when to answer, and the end.
//
// Where a tile's colour can be said before the next tile lights, each tile
// is named as it lights. Where the tiles come faster, names said one by one
// would fall ever further behind the show and its tones, so the show is
// watched in silence and the turn names the round's tiles once, in order.
class GameNarration {
public:
    // The longest colour name takes 0.92 s at the speech engine's normal
    // rate; a name said within a tile's period leaves a little room.
    static constexpr Millis kLongestNameTime{1000};

    // For the next game: tiles lit every `showInterval` plus the time they
    // stay lit (two intervals).
    void setShowInterval(Millis showInterval);

    // What to say when the game enters `phase` (`tile` as the game reports
    // it), or an empty string for nothing.
    QString onPhase(Phase phase, int tile);

private:
    bool namesEachTile_ = true;
    QStringList shown_;
};

} // namespace ostrel
