#pragma once

#include "game/GameListener.h"

#include <functional>

namespace ostrel {

class BoardPanel;
class GameNarration;
class ResultDialog;
class ScreenReaderAnnouncer;

namespace audio {
class SoundCues;
}

// Hears the game core and passes each moment on in the one order the player
// meets it: the board drawn, then its sound, then what assistive technology
// is told, then the Result. All of it runs in the tick that made the moment.
class GameRelay final : public GameListener {
public:
    // What a screen reader's user hears, and how it reaches the screen reader.
    struct Speech {
        GameNarration& narration;
        ScreenReaderAnnouncer& announcer;
    };

    // The Result is asked for only when a game ends, so its owner may build
    // it late.
    using ResultSource = std::function<ResultDialog&()>;

    GameRelay(BoardPanel& board, audio::SoundCues& sound, Speech speech, ResultSource result);

    void phaseChanged(Phase phase, int tile, const BoardLook& board) override;
    void pressCounted(int tile) override;
    void gameOver(const GameResult& result) override;

private:
    BoardPanel& board_;
    audio::SoundCues& sound_;
    Speech speech_;
    ResultSource result_;
};

} // namespace ostrel
