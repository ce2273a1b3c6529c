#pragma once

#include "game/RoundTimer.h"

namespace ostrel {

// The three timers that pace a round: the pause before the show, the moment
// a tile lights and the moment it goes dark. All start disabled.
struct RoundTimers {
    explicit RoundTimers(Scheduler& scheduler)
        : waitStarting(scheduler, Millis{1000})
        , startShow(scheduler, Millis{300})
        , stopShow(scheduler, Millis{600})
    {
    }

    RoundTimer waitStarting;
    RoundTimer startShow;
    RoundTimer stopShow;
};

} // namespace ostrel
